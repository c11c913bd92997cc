/*
 * Sends by-name panel calls to the running UIMgr or to StandInScreens, and reads typed values out
 * of a PanelTextData's words. The route is chosen afresh through IsReal on every show, hide or
 * query, so a panel can change sides once a manager starts running. The typed readers all fetch
 * their word through Field, return the fallback quietly when it is empty, and log it before
 * falling back when it cannot be read.
 */
#include "ui/PanelScreens.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "engine/Log.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIMgr.h"
#include "ui/StandInScreens.h"

using Vantor::UIMgr;

namespace {
// The running panel manager (none in tests without screens: the stand-in then records).
UIMgr* Mgr() { return UIMgr::Existing(); }
void Unreadable(const std::string& field, const std::string& value) {
    engine::Log::Warning("面板数据无法识别: " + field + "=" + value);
}
// The whole of `s` as a number in base 10.
bool WholeNumber(const std::string& s, long& out) {
    // strtol on an empty string stops at once on the terminator, which the last test would accept
    // as the number 0.
    if (s.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would reject
    // a good number.
    errno = 0;
    out = std::strtol(s.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}
}  // namespace

// The first match wins, and the "=" in the prefix keeps "id" from matching "idx=4". Words split at
// whitespace, so a value cannot hold a space, and "id=" reads the same as an absent field.
std::string PanelTextData::Field(const std::string& field) const {
    std::istringstream in(text);
    std::string word;
    const std::string prefix = field + "=";
    while (in >> word)
        if (word.compare(0, prefix.size(), prefix) == 0) return word.substr(prefix.size());
    return "";
}

int PanelTextData::Int(const std::string& field, int fallback) const {
    const std::string v = Field(field);
    long n = 0;
    if (v.empty()) return fallback;
    // Where long is wider than int, 3000000000 parses but would not survive the cast, so it falls
    // back instead.
    if (!WholeNumber(v, n) || n < INT32_MIN || n > INT32_MAX) {
        Unreadable(field, v);
        return fallback;
    }
    return static_cast<int>(n);
}

float PanelTextData::Float(const std::string& field, float fallback) const {
    const std::string v = Field(field);
    if (v.empty()) return fallback;
    char* end = nullptr;
    const float f = std::strtof(v.c_str(), &end);
    if (*end != '\0') {
        Unreadable(field, v);
        return fallback;
    }
    return f;
}

bool PanelTextData::Bool(const std::string& field, bool fallback) const {
    const std::string v = Field(field);
    if (v.empty()) return fallback;
    // The match is exact: "True" or "yes" is logged and gives the fallback.
    if (v == "true" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    Unreadable(field, v);
    return fallback;
}

// Names are tried before numbers. With names {a, b, c}, both "b" and "1" give 1, while "3" is out
// of range and falls back; the fallback itself is not range-checked.
int PanelTextData::Enum(const std::string& field, const std::vector<std::string_view>& names, int fallback) const {
    const std::string v = Field(field);
    if (v.empty()) return fallback;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == v) return static_cast<int>(i);
    long n = 0;
    if (WholeNumber(v, n) && n >= 0 && n < static_cast<long>(names.size())) return static_cast<int>(n);
    Unreadable(field, v);
    return fallback;
}

// A true answer also means Mgr() is not null, which lets the callers below dereference it without
// a test of their own.
bool PanelScreens::IsReal(const std::string& panel) {
    return Vantor::PanelDecls::Find(panel) != nullptr && Mgr() != nullptr;
}

void PanelScreens::ShowUI(const std::string& panel, UIDataPtr data) {
    if (!IsReal(panel)) return StandInScreens::Get().ShowUI(panel, std::move(data));
    Mgr()->ShowUIByName(panel, std::move(data));
}

void PanelScreens::HideUI(const std::string& panel) {
    if (!IsReal(panel)) return StandInScreens::Get().HideUI(panel);
    Mgr()->HideUI(panel);
}

bool PanelScreens::CheckUIisShow(const std::string& panel) {
    if (!IsReal(panel)) return StandInScreens::Get().CheckUIisShow(panel);
    return Mgr()->CheckUIisShowByName(panel);
}

bool PanelScreens::Exists(const std::string& panel) {
    if (!IsReal(panel)) return StandInScreens::Get().Exists(panel);
    return Mgr()->ExistsByName(panel);
}

void PanelScreens::Install() {
    // Static because Install is handed its address, which must stay valid after this function
    // returns.
    static PanelScreens screens;
    Vantor::Served<IScreens>::Install(&screens);
}
