#pragma once
// Local stand-ins of the maker's device utility SDK, the location service and the
// attribution SDK.
#include <string>

#include "framework/language/PhoneLanguageMgr.h"  // PhoneLanguage
#include "framework/startup/Singleton.h"

class TessoraSDKUtilsMgr : public Vantor::SDKSingleton<TessoraSDKUtilsMgr> {
public:
    TessoraSDKUtilsMgr() { SetFrameHooks(false, false, false); }
    bool isInit = false;
    void Init();
    // The device's language code ("en", "zh-CN" ...); settable for tests and the console.
    static std::string deviceLanguageCode;
    int GetPhoneLanguage() const;
};

class PhoneLocation : public Vantor::SDKSingleton<PhoneLocation> {
public:
    PhoneLocation() { SetFrameHooks(false, false, false); }
    void Init() {}
};

class SolarMgr : public Vantor::SDKSingleton<SolarMgr> {
public:
    SolarMgr() { SetFrameHooks(false, false, false); }
    void Init() {}
};
