/*
 * Sets the engine's log switch from the settings and, in debug mode, hangs the debug console under
 * this manager's own object. A forced value changes the switch alone; the mode still decides
 * whether Init loads the panel.
 */
#include "framework/startup/LogMgr.h"

#include "engine/Resources.h"
#include "engine/core/SceneLoader.h"
#include "framework/startup/GameConfig.h"
#include "debug/IDebugTools.h"
#include "framework/helpers/TransformExtension.h"

namespace TessoraFramework {

void LogMgr::Init() {
    engine::World::Get().DontDestroyOnLoad(gameObject());
    const std::optional<bool> forced = Vantor::GameConfig::ForcedLogging();
    if (!Vantor::GameConfig::IsDebugModel()) {
        engine::Log::SetEnabled(forced.value_or(false));
        return;
    }
    engine::Log::SetEnabled(forced.value_or(true));
    LoadDebugPanel();
}

void LogMgr::LoadDebugPanel() {
    auto text = engine::Resources::LoadText(kDebugPanelPath);
    engine::Template tmpl;
    if (text) tmpl = engine::SceneLoader::ParseTemplate(*text, kDebugPanelPath);
    // The template stays empty when there was no text, so one check covers both a missing resource
    // and a failed parse.
    if (!tmpl) {
        engine::Log::Error("找不到调试面板预制体");
        return;
    }
    engine::GameObject* panel = engine::SceneLoader::Instantiate(tmpl, transform());
    if (!panel) return;
    TransformExtension::Identity(panel->transform());
    Vantor::Served<IDebugConsole>::Get().Init(panel);
}

}  // namespace TessoraFramework
