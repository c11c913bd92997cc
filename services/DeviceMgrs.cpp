/*
 * Works out the player's phone language, asks the store for a review and opens feedback mail.
 * TessoraSDKUtilsMgr is the entry point: it tries the device's system language first and goes
 * through the Android bridge when that gives no match. Mail does not need the bridge; its address
 * is built here and handed to DeviceFacts::OpenURL, which records it and calls the launcher if one
 * is set. Bridge calls depend on Init having bound the Java class, and until then they return
 * quiet fallbacks.
 */
#include "services/DeviceMgrs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "services/AnalyticsMgrs.h"
#include "services/AndroidBridge.h"
#include "services/ServiceSettings.h"

// ---- the device ------------------------------------------------------------------------------

SystemLanguage DeviceFacts::FromLocale(const std::string& locale) {
    // language[_territory][.codeset][@modifier], or a tag such as "zh-Hant-TW".
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    size_t start = 0;
    // "<=" lets an empty name run once and push an empty part, so parts.front() below always has
    // an element. "zh_CN" gives "zh" and "cn"; "en_" gives "en" and an empty part.
    while (start <= name.size()) {
        const size_t end = name.find_first_of("_-", start);
        std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // tolower is undefined for negative values, hence the cast through unsigned char.
        for (char& c : part) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        parts.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const std::string& lang = parts.front();
    if (lang.empty() || lang == "c" || lang == "posix") return SystemLanguage::Unknown;
    if (lang == "zh") {
        // The first part that matches decides, so in "zh-Hant-TW" the script "hant" answers before
        // the region is looked at. Unknown parts are skipped.
        for (size_t i = 1; i < parts.size(); ++i) {
            const std::string& p = parts[i];
            if (p == "hans" || p == "cn" || p == "sg" || p == "my") return SystemLanguage::ChineseSimplified;
            if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::Chinese;
    }
    // Several codes may share a language: "in" is the old code for Indonesian "id", and "nb" and
    // "nn" are the two written forms of Norwegian.
    static const std::pair<const char*, SystemLanguage> kLanguages[] = {
        {"ar", SystemLanguage::Arabic},     {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
        {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},  {"no", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},    {"vi", SystemLanguage::Vietnamese},
    };
    for (const auto& [code, language] : kLanguages)
        if (lang == code) return language;
    return SystemLanguage::Other;
}

extern char** environ;

// ---- the local device ---------------------------------------------------------------------------

void DeviceFacts::OpenURL(const std::string& url) {
    // Recorded before the launch is tried, so the list also holds URLs that nothing could open. It
    // grows until Reset.
    openedUrls.push_back(url);
    std::string how;
    // The launcher fills "how" while the condition is evaluated, before either message reads it.
    // With no launcher set, "how" stays empty and the log leaves out the brackets.
    if (launcher && launcher(url, how)) engine::Log::Info("opened " + url + " with " + how);
    else engine::Log::Info("nothing on this device opens " + url + (how.empty() ? "" : " (" + how + ")"));
}

bool DeviceFacts::DesktopOpen(const std::string& url, std::string& how) {
    // Either variable is enough, for X11 or Wayland; a variable set to an empty text still counts
    // as present.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        how = "no desktop";
        return false;
    }
    std::string opener;
    if (const char* path = std::getenv("PATH")) {
        const std::string p = path;
        // Walks the PATH entries in order and stops at the first executable match. For
        // "/usr/bin::/bin", b and e are 0 and 8, then 9 and 9 (an empty entry, skipped by e > b),
        // then 10 and 14; b becomes 15, past the size of 14, and the loop ends.
        for (size_t b = 0; b <= p.size();) {
            const size_t e = p.find(':', b) == std::string::npos ? p.size() : p.find(':', b);
            const std::filesystem::path candidate = std::filesystem::path(p.substr(b, e - b)) / "xdg-open";
            if (e > b && ::access(candidate.c_str(), X_OK) == 0) {
                opener = candidate.string();
                break;
            }
            b = e + 1;
        }
    }
    if (opener.empty()) {
        how = "no xdg-open on the PATH";
        return false;
    }
    // The opener runs on its own behind a shell that returns at once: the game does not wait
    // for the mail program, nor leave a finished child behind.
    const char* argv[] = {"/bin/sh", "-c", "\"$0\" \"$1\" >/dev/null 2>&1 &", opener.c_str(), url.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno, so anything but 0 is a
    // failure. Passing environ gives the opener the display variables checked above.
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        how = "the shell could not start";
        return false;
    }
    // This waits for the shell alone. Its exit status of 0 means the background job was started,
    // not that xdg-open found a handler for the URL.
    int status = 0;
    ::waitpid(pid, &status, 0);
    how = "the desktop's handler (xdg-open)";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// ---- Android form -----------------------------------------------------------------------------

void TessoraSDKUtils_Android::Init() {
    AndroidBridge& bridge = AndroidBridge::Get();
    // A missing class and a missing instance both become a BridgeError, so the one handler below
    // logs, reports and rethrows every failure. The manager's Init catches what is rethrown.
    try {
        if (!bridge.HasClass(kClassName)) throw BridgeError(std::string("no class ") + kClassName);
        if (!bridge.GetInstance(kClassName)) throw BridgeError(std::string("no instance of ") + kClassName);
        bound_ = true;
    } catch (const std::exception& e) {
        bound_ = false;
        engine::Log::Error(std::string("初始化通用工具失败：") + e.what());
        EventAnalyticsMgr::SendEvent("common_utils_fail", "EmptyKey", "EmptyValue");
        throw;
    }
}

// Does nothing while unbound. A bridge failure ends here in the log, so callers need no handler of
// their own.
void TessoraSDKUtils_Android::InAppReview() {
    if (!bound_) return;
    try {
        AndroidBridge::Get().CallStatic(kClassName, "InAppReview");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("InAppReview失败：") + e.what());
    }
}

// Lets bridge exceptions through; GetPhoneLanguage and the manager's method of this name each
// catch them.
std::optional<std::string> TessoraSDKUtils_Android::GetCountryAndLanguage() {
    if (!bound_) return std::nullopt;
    return AndroidBridge::Get().CallStatic(kClassName, "GetCountryAndLanguage");
}

// An unbound class, a bridge failure and a text that cannot be split all leave the part empty,
// which falls through to English. So does a language not tested here: "BR-pt" gives "pt" and then
// English.
PhoneLanguage TessoraSDKUtils_Android::GetPhoneLanguage() {
    std::string part;
    try {
        if (auto text = GetCountryAndLanguage()) part = TessoraSDKUtilsMgr::LanguagePart(*text);
    } catch (const std::exception&) {
        engine::Log::Error("Android端获取语言失败");
        part.clear();
    }
    if (part == "hi" || part == "in") return PhoneLanguage::India;
    if (part == "ms") return PhoneLanguage::Malaysia;
    return PhoneLanguage::English;
}

void TessoraSDKUtils_Android::EmailFeed(const std::string& email) {
    // The bridge's own wording; the manager's mail is the one the game sends.
    const ServiceSettings& s = ServiceSettings::Get();
    const std::string body = "\n\n\n\n\nThanks For Your Feedback\n" + s.productName + "\nApp Version:" +
                             engine::Application::Version();
    DeviceFacts::OpenURL("mailto:" + email + "?subject=" + TessoraSDKUtilsMgr::EscapeURL(s.productName + " Feedback") +
                         "&body=" + TessoraSDKUtilsMgr::EscapeURL(body));
}

// ---- stand-alone form ---------------------------------------------------------------------------

void TessoraSDKUtils_Standaralone::InAppReview() { engine::Log::Info("Not Use"); }
// Writes a log line and opens nothing, so DeviceFacts::openedUrls does not change.
void TessoraSDKUtils_Standaralone::EmailFeed(const std::string&) { engine::Log::Info("SendEmail"); }

// ---- manager ----------------------------------------------------------------------------------

TessoraSDKUtils_Interface* TessoraSDKUtilsMgr::Utils() {
    // A call before Init gets a fresh, unbound object, whose bridge methods do nothing or return
    // no value. The manager keeps ownership, and Init replaces the object, so do not hold this
    // pointer across Init.
    if (!utils) utils = std::make_unique<TessoraSDKUtils_Android>();
    return utils.get();
}

void TessoraSDKUtilsMgr::Init() {
    if (isInit) return;
    // Set before the attempt, so a failed start is not tried again by later calls.
    isInit = true;
    utils = std::make_unique<TessoraSDKUtils_Android>();
    engine::Log::Info("SDK通用工具开始初始化");
    try {
        utils->Init();
        engine::Log::Info("SDK通用工具 初始化成功");
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Format("SDK通用工具 初始化失败:{0}", std::string(e.what())));
    }
}

void TessoraSDKUtilsMgr::InAppReview() { Utils()->InAppReview(); }

// A bridge failure and a missing value look the same to the caller; the log line tells them apart.
std::optional<std::string> TessoraSDKUtilsMgr::GetCountryAndLanguage() {
    try {
        return Utils()->GetCountryAndLanguage();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("获取国家和语言失败：") + e.what());
        return std::nullopt;
    }
}

int TessoraSDKUtilsMgr::GetPhoneLanguage() {
    // An English system returns here without touching the bridge. Vietnamese maps to Unkow, so the
    // bridge is asked; a reply of "VN-vi" then ends as English.
    const PhoneLanguage bySystem = GetLanguageBySystem(DeviceFacts::systemLanguage);
    if (bySystem != PhoneLanguage::Unkow) return static_cast<int>(bySystem);
    // Binding must come before the question, since an unbound Android object answers English
    // without calling the bridge.
    if (!isInit) Init();
    return static_cast<int>(Utils()->GetPhoneLanguage());
}

void TessoraSDKUtilsMgr::EmailFeed(const std::string& email) {
    const ServiceSettings& s = ServiceSettings::Get();
    DeviceFacts::OpenURL(FeedbackMailUrl(email, s.productName, engine::Application::Version()));
}

// Plain Chinese, with no script or region known, counts as simplified. Unknown and Other also
// reach the default, and GetPhoneLanguage takes Unkow as its signal to ask the bridge.
PhoneLanguage TessoraSDKUtilsMgr::GetLanguageBySystem(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Arabic: return PhoneLanguage::Arabic;
        case SystemLanguage::Chinese: return PhoneLanguage::ChineseSimplified;
        case SystemLanguage::ChineseSimplified: return PhoneLanguage::ChineseSimplified;
        case SystemLanguage::ChineseTraditional: return PhoneLanguage::ChineseTraditional;
        case SystemLanguage::Danish: return PhoneLanguage::Danish;
        case SystemLanguage::Dutch: return PhoneLanguage::Dutch;
        case SystemLanguage::English: return PhoneLanguage::English;
        case SystemLanguage::Finnish: return PhoneLanguage::Finnish;
        case SystemLanguage::French: return PhoneLanguage::French;
        case SystemLanguage::German: return PhoneLanguage::German;
        case SystemLanguage::Indonesian: return PhoneLanguage::Indonesian;
        case SystemLanguage::Italian: return PhoneLanguage::Italian;
        case SystemLanguage::Japanese: return PhoneLanguage::Japanese;
        case SystemLanguage::Korean: return PhoneLanguage::Korean;
        case SystemLanguage::Norwegian: return PhoneLanguage::Norwegian;
        case SystemLanguage::Polish: return PhoneLanguage::Polish;
        case SystemLanguage::Portuguese: return PhoneLanguage::Portuguese;
        case SystemLanguage::Spanish: return PhoneLanguage::Spanish;
        case SystemLanguage::Swedish: return PhoneLanguage::Swedish;
        case SystemLanguage::Thai: return PhoneLanguage::Thai;
        case SystemLanguage::Turkish: return PhoneLanguage::Turkish;
        default: return PhoneLanguage::Unkow;  // Russian and Vietnamese included
    }
}

std::string TessoraSDKUtilsMgr::LanguagePart(const std::string& countryAndLanguage) {
    std::string lower = countryAndLanguage;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t dash = lower.find('-');
    // Exactly one dash is accepted: "en" and "a-b-c" are both logged and give an empty text.
    if (dash == std::string::npos || lower.find('-', dash + 1) != std::string::npos) {
        engine::Log::Error("获取语言失败: " + countryAndLanguage);
        return "";
    }
    const std::string first = lower.substr(0, dash);
    const std::string second = lower.substr(dash + 1);
    // The country picks the script for Chinese: "CN-zh" gives "zh-cn", while "TW-zh" and every
    // other country give "zh-hant". Other languages pass through, so "US-en" gives "en".
    if (second == "zh") return first == "cn" ? "zh-cn" : "zh-hant";
    return second;
}

std::string TessoraSDKUtilsMgr::EscapeURL(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    // Works on bytes, so a UTF-8 character of several bytes becomes several escapes. The loop
    // variable must be unsigned: a negative char would index outside kHex.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";  // "+" in form escaping; mail clients want %20
        } else {
            out += '%';
            // High half first, then low: a line break is 0x0A, so 0 and 10 give "%0A".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string TessoraSDKUtilsMgr::FeedbackMailUrl(const std::string& email, const std::string& productName,
                                                const std::string& version) {
    const std::string body = "\n\n\n\nYour feedback is important to us\nThanks a lot.\nApp Name:" + productName +
                             "\nApp Version:" + version;
    // The address goes in as given; the subject and body are escaped, so an "&" in the product
    // name becomes "%26" and cannot start a new field.
    return "mailto:" + email + "?subject=" + EscapeURL(productName + " Feedback") + "&body=" + EscapeURL(body);
}

// Joins a fixed name to the application's data path without checking that anything exists there.
std::string SDK_FilePath::GetSDKFilePaht1() { return engine::Application::DataPath() + "/Resources/Path1"; }
std::string SDK_FilePath::GetSDKFilePaht2() { return engine::Application::DataPath() + "/Resources/Path2"; }
