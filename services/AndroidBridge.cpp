#include "services/AndroidBridge.h"

#include "engine/text/Format.h"
#include "services/AnalyticsFile.h"

AndroidBridge& AndroidBridge::Get() {
    static AndroidBridge bridge;
    return bridge;
}

bool AndroidBridge::HasClass(const std::string& classPath) const { return !missingClasses.count(classPath); }

bool AndroidBridge::GetInstance(const std::string& classPath) {
    calls.push_back(classPath + ".GetInstance()");
    if (failingMethods.count(classPath + ".GetInstance")) throw BridgeError(classPath + ".GetInstance failed");
    return HasClass(classPath) && !missingInstances.count(classPath);
}

std::optional<std::string> AndroidBridge::CallStatic(const std::string& classPath, const std::string& method,
                                                     const std::vector<BridgeArg>& args) {
    return Dispatch(classPath, method, args);
}

std::optional<std::string> AndroidBridge::Call(const std::string& classPath, const std::string& method,
                                               const std::vector<BridgeArg>& args) {
    return Dispatch(classPath, method, args);
}

std::optional<std::string> AndroidBridge::Dispatch(const std::string& classPath, const std::string& method,
                                                   const std::vector<BridgeArg>& args) {
    std::string text = classPath + "." + method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) text += ",";
        if (args[i].secret) {
            text += "***";
        } else if (auto* s = std::get_if<std::string>(&args[i].value)) {
            text += *s;
        } else if (auto* d = std::get_if<double>(&args[i].value)) {
            text += engine::ToString(*d);
        } else {
            text += std::get<bool>(args[i].value) ? "true" : "false";
        }
    }
    calls.push_back(text + ")");
    if (!HasClass(classPath)) throw BridgeError("no class " + classPath);
    if (failingMethods.count(classPath + "." + method)) throw BridgeError(classPath + "." + method + " failed");

    if (classPath == kAnalyticsClass && method == "FirebaseSendEvent" && args.size() == 3) {
        const std::string* name = std::get_if<std::string>(&args[0].value);
        const std::string* key = std::get_if<std::string>(&args[1].value);
        if (name && key) {
            if (auto* s = std::get_if<std::string>(&args[2].value)) AnalyticsFile::Append(*name, *key, *s);
            else if (auto* d = std::get_if<double>(&args[2].value)) AnalyticsFile::Append(*name, *key, *d);
        }
        return std::nullopt;
    }
    if (classPath == kUtilsClass && method == "GetCountryAndLanguage") return countryCode + "-" + languageCode;
    return std::nullopt;
}

size_t AndroidBridge::CountCalls(const std::string& classAndMethod) const {
    size_t n = 0;
    for (const auto& c : calls)
        if (c.rfind(classAndMethod + "(", 0) == 0) ++n;
    return n;
}

void AndroidBridge::Reset() { *this = AndroidBridge(); }
