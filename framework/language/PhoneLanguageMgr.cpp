#include "framework/language/PhoneLanguageMgr.h"

#include "engine/Log.h"
#include "engine/text/Format.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "services/DeviceMgrs.h"
#include "tables/AllTables.h"

std::string PhoneLanguageMgr::GetLoadLanguageName() {
    return LanguageConfig_DataGetter::GetDataByID(PlayerSettingsSource::PlayerGameLanguageID()).LoadName;
}

int PhoneLanguageMgr::GetDefaultLanguageID() {
    const int id = GetLanguageIDBySDK();
    engine::Log::Info(engine::Format("玩家默认语言ID：{0}", id));
    return id;
}

int PhoneLanguageMgr::GetLanguageIDBySDK() {
    const int phone = TessoraSDKUtilsMgr::Inst()->GetPhoneLanguage();
    engine::Log::Info("多语言类型：" + PhoneLanguageName(phone));
    const int id = MapPhoneLanguage(phone);
    // A language the settings list does not offer falls back to English.
    if (LanguageConfig_DataGetter::GetDataByID(id).Order == 0) return 1;
    return id;
}

int PhoneLanguageMgr::MapPhoneLanguage(int phoneLanguage) {
    namespace pl = phone_language;
    if (phoneLanguage >= pl::ChineseTraditional && phoneLanguage <= pl::Vietnamese) return phoneLanguage;
    switch (phoneLanguage) {
        case pl::Dutch: return 19;
        case pl::Polish: return 20;
        case pl::Turkish: return 18;
        case pl::Arabic: return 17;
        case pl::Swedish: return 21;
        case pl::Danish: return 22;
        case pl::Norwegian: return 23;
        case pl::Finnish: return 24;
        case pl::ChineseSimplified: return 16;
        default: return 1;
    }
}

std::string PhoneLanguageMgr::PhoneLanguageName(int phoneLanguage) {
    static const char* const kNames[] = {
        "Unkow",   "English",    "ChineseTraditional", "Japanese", "Korean",   "German",    "French",
        "Russian", "Spanish",    "Portuguese",         "Italian",  "Thai",     "India",     "Indonesian",
        "Malaysia", "Vietnamese", "Dutch",             "Polish",   "Turkish",  "Arabic",    "Swedish",
        "Danish",  "Norwegian",  "Finnish",            "ChineseSimplified"};
    if (phoneLanguage >= 0 && phoneLanguage < static_cast<int>(std::size(kNames))) return kNames[phoneLanguage];
    return std::to_string(phoneLanguage);
}
