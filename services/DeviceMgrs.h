#pragma once
// The maker's device utilities: the device's country and language, the phone language, the
// store's in-app review and the feedback mail, through the Android utility class
// "com.tessora.utils.sdk" (a local stand-in, AndroidBridge). The device's system language and
// the URLs it was asked to open are the local device's facts (DeviceFacts).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/language/PhoneLanguageMgr.h"  // PhoneLanguage
#include "framework/startup/Singleton.h"
#include "services/PhoneLocation.h"

// The engine's system languages that the game tells apart.
enum class SystemLanguage : int32_t {
    Unknown = 0, Arabic, Chinese, ChineseSimplified, ChineseTraditional, Danish, Dutch, English, Finnish,
    French, German, Indonesian, Italian, Japanese, Korean, Norwegian, Polish, Portuguese, Russian, Spanish,
    Swedish, Thai, Turkish, Vietnamese, Other,
};

// The local device: its system language (the executable reads it from the environment's locale
// at start; tests set it) and the URLs it was asked to open. A URL goes to the desktop's handler
// when the game runs on a desktop that has one (`launcher`, set by the program's start); the
// console says what was opened, or that nothing could open it.
struct DeviceFacts {
    using Launcher = bool (*)(const std::string& url, std::string& how);
    static inline SystemLanguage systemLanguage = SystemLanguage::Unknown;
    // The system language a locale names: "zh_CN.UTF-8", "zh_TW", "zh-Hant", "pt_BR", "C"...
    // Chinese by script or region (Hans, CN, SG, MY: simplified; Hant, TW, HK, MO: traditional;
    // neither: Chinese); "C", "POSIX" and empty: Unknown; a language not listed: Other.
    static SystemLanguage FromLocale(const std::string& locale);
    // The device's model identifier (empty here: not an Apple device).
    static inline std::string deviceModel;
    static inline std::vector<std::string> openedUrls;
    static inline Launcher launcher = nullptr;
    static void OpenURL(const std::string& url);
    // The desktop's own opener (xdg-open) where a display and the opener are there; false with
    // the reason otherwise.
    static bool DesktopOpen(const std::string& url, std::string& how);
    static void Reset() {
        systemLanguage = SystemLanguage::Unknown;
        deviceModel.clear();
        openedUrls.clear();
        launcher = nullptr;
    }
};

class TessoraSDKUtils_Interface {
public:
    virtual ~TessoraSDKUtils_Interface() = default;
    virtual void Init() = 0;
    virtual void InAppReview() = 0;
    // Country code, "-", language code; none when the bridge gives nothing.
    virtual std::optional<std::string> GetCountryAndLanguage() = 0;
    virtual PhoneLanguage GetPhoneLanguage() = 0;
    virtual void EmailFeed(const std::string& email) = 0;
};

class TessoraSDKUtils_Android : public TessoraSDKUtils_Interface {
public:
    static constexpr const char* kClassName = "com.tessora.utils.sdk";
    void Init() override;
    void InAppReview() override;
    std::optional<std::string> GetCountryAndLanguage() override;
    PhoneLanguage GetPhoneLanguage() override;
    void EmailFeed(const std::string& email) override;
    bool IsBound() const { return bound_; }

private:
    bool bound_ = false;  // the class and its instance
};

class TessoraSDKUtils_Standaralone : public TessoraSDKUtils_Interface {
public:
    void Init() override {}
    void InAppReview() override;
    std::optional<std::string> GetCountryAndLanguage() override { return std::string("Not Use"); }
    PhoneLanguage GetPhoneLanguage() override { return PhoneLanguage::English; }
    void EmailFeed(const std::string& email) override;
};

class TessoraSDKUtilsMgr : public Vantor::SDKSingleton<TessoraSDKUtilsMgr> {
public:
    TessoraSDKUtilsMgr() { SetFrameHooks(false, false, false); }
    bool isInit = false;
    std::unique_ptr<TessoraSDKUtils_Interface> utils;

    void Init();
    void InAppReview();
    std::optional<std::string> GetCountryAndLanguage();
    // The device's language for the first language choice (as a PhoneLanguage number).
    int GetPhoneLanguage();
    void EmailFeed(const std::string& email);

    // The system language's namesake, Unkow for any other.
    static PhoneLanguage GetLanguageBySystem(SystemLanguage language);
    // The language part of a "country-language" text ("zh" becomes "zh-cn" or "zh-hant"); empty
    // (logged) when the text is not two parts.
    static std::string LanguagePart(const std::string& countryAndLanguage);
    // The feedback mail's address: "mailto:" + address + subject and body, URL-escaped.
    static std::string FeedbackMailUrl(const std::string& email, const std::string& productName, const std::string& version);
    // URL escaping with spaces as "%20".
    static std::string EscapeURL(const std::string& text);

private:
    TessoraSDKUtils_Interface* Utils();
};

// The service-parameter files' editor paths.
struct SDK_FilePath {
    static std::string GetSDKFilePaht1();
    static std::string GetSDKFilePaht2();
};
