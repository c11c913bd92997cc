#pragma once
// Local stand-in of the maker's Android bridge classes (analytics, the social SDK, the device
// utilities), reached as on the device by class path and method name. It records every call, with
// secret arguments masked, and answers as a device would: the analytics class appends each event
// to the analytics file, the utility class gives the device's country and language. Tests make a
// class or its instance missing, or a method throw, to drive the callers' failure paths.
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct BridgeArg {
    std::variant<std::string, double, bool> value;
    bool secret = false;  // recorded as "***"

    BridgeArg(std::string v, bool isSecret = false) : value(std::move(v)), secret(isSecret) {}
    BridgeArg(const char* v) : value(std::string(v)) {}
    BridgeArg(double v) : value(v) {}
    BridgeArg(bool v) : value(v) {}
};

// What a failing bridge method throws (the device's Java exception).
struct BridgeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class AndroidBridge {
public:
    static constexpr const char* kAnalyticsClass = "com.tessora.firebase.Analytics";
    static constexpr const char* kFacebookEventClass = "com.tessora.facebook.facebookEvent";
    static constexpr const char* kFacebookShareClass = "com.tessora.facebook.facebookShare";
    static constexpr const char* kUtilsClass = "com.tessora.utils.sdk";

    static AndroidBridge& Get();

    bool HasClass(const std::string& classPath) const;
    // The class's static "GetInstance": whether it gives an instance.
    bool GetInstance(const std::string& classPath);
    // A static call, or a call on the class's instance; the text answer of the methods that
    // give one. Throws BridgeError for a method made to fail.
    std::optional<std::string> CallStatic(const std::string& classPath, const std::string& method,
                                          const std::vector<BridgeArg>& args = {});
    std::optional<std::string> Call(const std::string& classPath, const std::string& method,
                                    const std::vector<BridgeArg>& args = {});

    // "class.method(args)" of every call, in order.
    std::vector<std::string> calls;
    std::set<std::string> missingClasses;
    std::set<std::string> missingInstances;
    std::set<std::string> failingMethods;  // "class.method"

    // The device's country and language codes, as the utility class reports them.
    std::string countryCode = "US";
    std::string languageCode = "en";

    size_t CountCalls(const std::string& classAndMethod) const;
    void Reset();

private:
    std::optional<std::string> Dispatch(const std::string& classPath, const std::string& method,
                                        const std::vector<BridgeArg>& args);
};
