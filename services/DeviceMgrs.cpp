#include "services/DeviceMgrs.h"

std::string TessoraSDKUtilsMgr::deviceLanguageCode = "en";

void TessoraSDKUtilsMgr::Init() {
    if (isInit) return;
    isInit = true;
    engine::Log::Info("SDK通用工具开始初始化");
    engine::Log::Info("SDK通用工具 初始化成功");
}

int TessoraSDKUtilsMgr::GetPhoneLanguage() const {
    // The device gives no system language here: the fallback rule on the language code.
    const std::string& c = deviceLanguageCode;
    if (c == "hi" || c == "in") return static_cast<int>(PhoneLanguage::India);
    if (c == "ms") return static_cast<int>(PhoneLanguage::Malaysia);
    return static_cast<int>(PhoneLanguage::English);
}
