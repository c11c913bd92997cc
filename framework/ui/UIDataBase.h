#pragma once
// The record of arguments of one panel show. Every ...PanelData record derives from it; the
// panel's OnShow casts it back (std::dynamic_pointer_cast) to its own record.
#include <memory>

class UIDataBase {
public:
    virtual ~UIDataBase() = default;
};

using UIDataPtr = std::shared_ptr<UIDataBase>;
