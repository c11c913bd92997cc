#pragma once
// Record of the saved graph (`PlayerData.moduleRequest`): the save's version text, the
// current mall that every per-chapter table reads, and a few start-up flags.
#include <cstdint>
#include <string>

#include "engine/Application.h"
#include "engine/serial/Describe.h"

class ModuleRequest {
public:
    std::string gameVersion;
    bool forceClearData = false;
    bool loadFromCloud = false;
    int32_t curChapterID = 1;
    bool isNewUser = true;
    int32_t countryState = 0;

    // A record read from a file runs no constructor: its fields start at zero.
    ModuleRequest() = default;
    // A new record in play; the id is not stored.
    explicit ModuleRequest(int id) : gameVersion(engine::Application::Version()) { (void)id; }

    static const engine::serial::ClassDesc<ModuleRequest>& Describe() {
        using engine::serial::Field;
        static const engine::serial::ClassDesc<ModuleRequest> d(
            "ModuleRequest", {
                                 Field("gameVersion", &ModuleRequest::gameVersion),
                                 Field("forceClearData", &ModuleRequest::forceClearData),
                                 Field("loadFromCloud", &ModuleRequest::loadFromCloud),
                                 Field("curChapterID", &ModuleRequest::curChapterID),
                                 Field("isNewUser", &ModuleRequest::isNewUser),
                                 Field("countryState", &ModuleRequest::countryState),
                             });
        return d;
    }
};
