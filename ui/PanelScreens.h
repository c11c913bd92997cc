#pragma once
// The panel manager behind IScreens: a panel whose type is registered (it has a layout
// declaration) is shown, hidden and asked about through UIMgr; a panel not built yet still goes
// to the recording stand-in, so callers need not know which screens exist.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/UIDataBase.h"
#include "ui/IScreens.h"

// The words of a by-name show from text ("Field=value" pairs separated by spaces): the console's
// `open`. Callers in the game pass the panel's typed record; a panel that accepts text turns
// these words into that record with its record's one parser (`FromText`), which reads the
// record's field names and its enums by name or number.
class PanelTextData : public UIDataBase {
public:
    explicit PanelTextData(std::string t) : text(std::move(t)) {}
    std::string text;
    std::string ToText() const override { return text; }
    // The value of `field` in text ("" when absent).
    std::string Field(const std::string& field) const;
    // `field` as a whole number, a decimal number, true/false (or 1/0); `fallback` when absent
    // or unreadable (logged).
    int Int(const std::string& field, int fallback) const;
    float Float(const std::string& field, float fallback) const;
    bool Bool(const std::string& field, bool fallback) const;
    // `field` as an enum value: one of `names` (value = position), or its number; `fallback`
    // when absent or unknown (logged).
    int Enum(const std::string& field, const std::vector<std::string_view>& names, int fallback) const;
};

// A panel's typed record from a show's data: the record itself, the record its parser reads from
// the words of a by-name show (R::FromText), or none.
template <class R>
std::shared_ptr<R> PanelRecord(const UIDataPtr& data) {
    if (auto r = std::dynamic_pointer_cast<R>(data)) return r;
    if (auto* t = dynamic_cast<const PanelTextData*>(data.get())) return R::FromText(*t);
    return nullptr;
}

class PanelScreens : public IScreens {
public:
    void ShowUI(const std::string& panel, UIDataPtr data = nullptr) override;
    void HideUI(const std::string& panel) override;
    bool CheckUIisShow(const std::string& panel) override;
    bool Exists(const std::string& panel) override;

    // True when `panel` is a registered panel type and a panel manager is running.
    static bool IsReal(const std::string& panel);
    // Installs the one instance as the server of IScreens.
    static void Install();
};
