/*
 * Decides between region 1 and region 2 from a geolocation reply or, failing that, the system
 * language. StartGeoLocation runs the routine, which fetches the reply, passes it through
 * ParseResponse and RegionOf, and writes the region to the player's save. GetMainLand reads that
 * saved value only after isInit is set, so a look-up that fails leaves the language to decide.
 */
#include "services/PhoneLocation.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Log.h"
#include "player/ModuleRequest.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "services/DeviceMgrs.h"
#include "services/HttpGet.h"
#include "services/ServiceSettings.h"

namespace {

std::string Lower(std::string s) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes of non-ASCII text can be.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Field(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end()) throw std::runtime_error(std::string("缺少字段 ") + name);
    if (!it->is_string()) throw std::runtime_error(std::string("字段类型错误 ") + name);
    return it->get<std::string>();
}

}  // namespace

bool PhoneLocation::IsMainLandLanguae() {
    return DeviceFacts::systemLanguage == SystemLanguage::Chinese ||
           DeviceFacts::systemLanguage == SystemLanguage::ChineseSimplified;
}

int PhoneLocation::GetMainLand() {
    if (isInit) {
        Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
        // A stored 0 is taken as no answer and falls through to the language, which keeps the
        // result at 1 or 2.
        if (mgr && mgr->data && mgr->data->moduleRequest && mgr->data->moduleRequest->countryState != 0)
            return mgr->data->moduleRequest->countryState;
    }
    return IsMainLandLanguae() ? 1 : 2;
}

std::optional<PhoneLocation::ResponseParm> PhoneLocation::ParseResponse(const std::string& body) {
    bool blank = true;
    for (unsigned char c : body)
        if (!std::isspace(c)) blank = false;
    if (blank) return std::nullopt;
    nlohmann::json j;
    try {
        // Parser errors are rethrown as std::runtime_error, the same type Field throws, so callers
        // see one kind of failure.
        j = nlohmann::json::parse(body);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(e.what());
    }
    // The text "null" is valid JSON but no record, so it is treated like a blank body.
    if (j.is_null()) return std::nullopt;
    if (!j.is_object()) throw std::runtime_error("回复不是一个对象");
    return ResponseParm{Field(j, "country"), Field(j, "country_iso")};
}

// Any one sign is enough for 1, and case is ignored: "China" or "CN" gives 1. The language is
// asked last, so "Germany" with "DE" gives 1 on a device set to Chinese and 2 on others.
int PhoneLocation::RegionOf(const ResponseParm& reply) {
    const std::string country = Lower(reply.country);
    const std::string iso = Lower(reply.country_iso);
    if (country == "china") return 1;
    if (iso == "cn" || iso == "chn" || iso == "156") return 1;
    if (IsMainLandLanguae()) return 1;
    return 2;
}

bool PhoneLocation::StartGeoLocation() {
    if (lookingUp_) return false;
    StartCoroutine(GetGeoLocation());
    return true;
}

engine::Routine PhoneLocation::GetGeoLocation() {
    lookingUp_ = true;
    const ServiceSettings& s = ServiceSettings::Get();
    // A copy, because trailing slashes are trimmed so that adding "/json" gives exactly one.
    std::string endpoint = s.geoLocationEndpoint;
    while (!endpoint.empty() && endpoint.back() == '/') endpoint.pop_back();
    HttpGet::Options options;
    options.timeoutSeconds = s.geoLocationTimeoutSeconds;
    // Released when the routine ends, also when it is stopped with its component.
    auto request = std::make_unique<HttpGet>(endpoint + "/json", options);
    // The answer is taken in on a later frame, however fast it comes.
    co_await engine::NextFrame{};
    // The raw pointer stays valid during the wait, since the request is owned by this routine's
    // own frame.
    co_await engine::WaitUntil([r = request.get()] { return r->Done(); });
    lookingUp_ = false;

    if (request->result() != HttpGet::Result::Success) {
        engine::Log::Error("Error fetching IP: " + request->error());
        co_return;
    }
    std::optional<ResponseParm> reply;
    try {
        reply = ParseResponse(request->body());
        if (!reply) co_return;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("解析IP失败：") + e.what());
        co_return;
    }
    engine::Log::Info("Country: " + reply->country);
    const int region = RegionOf(*reply);
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr || !mgr->data || !mgr->data->moduleRequest) {
        engine::Log::Error("没有玩家数据，地区未保存");
        co_return;
    }
    // Saved before isInit is raised; every earlier exit leaves both the save and the flag as they
    // were.
    mgr->data->moduleRequest->countryState = region;
    isInit = true;
}
