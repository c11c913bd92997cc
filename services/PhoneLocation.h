#pragma once
// Whether the player is in mainland China: from an IP-geolocation look-up kept in the save, or,
// before any look-up in this run, from the device's system language. The look-up runs as a
// routine across frames; its request runs off the main thread and its result is taken in here,
// on the main thread. Nothing in the game starts it yet; the endpoint is a setting.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/startup/Singleton.h"

class PhoneLocation : public Vantor::SDKSingleton<PhoneLocation> {
public:
    struct ResponseParm {
        std::string country;
        std::string country_iso;
    };

    PhoneLocation() { SetFrameHooks(false, false, false); }
    bool isInit = false;

    void Init() {}
    static bool IsMainLandLanguae();
    // 1 mainland, 2 elsewhere; never 0.
    int GetMainLand();
    engine::Routine GetGeoLocation();
    // Starts GetGeoLocation on this component; false (nothing started) while one runs.
    bool StartGeoLocation();
    bool IsLookingUp() const { return lookingUp_; }

    // The reply body as a record; none when it yields none (empty or null). Throws
    // std::runtime_error with a description for text that does not parse or lacks a field.
    static std::optional<ResponseParm> ParseResponse(const std::string& body);
    static int RegionOf(const ResponseParm& reply);

private:
    bool lookingUp_ = false;
};
