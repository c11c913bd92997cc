#pragma once
// Types shared by the advertising SDK, its manager, the rewarded-video manager and the front end.
#include <cstdint>
#include <string>

// What a rewarded-advert request ended with.
enum class EADShowResult : int32_t { NotLoad = 0, Success = 1, Fail = 2 };
const char* EADShowResultName(EADShowResult r);

// What the SDK tells about an advert (for the attribution service).
struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
    std::string placement;
    double revenue = 0;
    std::string revenuePrecision;
};

enum class AdErrorCode : int32_t { Unspecified = -1, NoFill = 204, NetworkError = -1009, NetworkTimeout = -1001 };
const char* AdErrorCodeName(AdErrorCode code);

struct AdErrorInfo {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};
