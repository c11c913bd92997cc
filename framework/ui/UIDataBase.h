#pragma once
// The record of arguments of one panel show. Every ...PanelData record derives from it; the
// panel's OnShow casts it back (std::dynamic_pointer_cast) to its own record.
#include <memory>
#include <string>

class UIDataBase {
public:
    virtual ~UIDataBase() = default;
    // The record in the words its panel's text parser reads ("storeType=S_Gift1"): what the
    // console's `open` takes and the recording stand-ins write. Empty for a record without data.
    virtual std::string ToText() const { return {}; }
};

using UIDataPtr = std::shared_ptr<UIDataBase>;
