#pragma once
// Where the UI framework reaches subsystems that are written elsewhere (player data, quests,
// screen helpers, resources, input). Each hook has a harmless default until its owner plugs in.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/BigInteger.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
struct SkeletonDataAsset;
}
}  // namespace engine

struct UiSeams {
    // PlayerDataMgr.CheckGold / CheckJewel: can the player pay this (without spending)?
    // Unset: the gateway's own checks (yes while no save is loaded).
    static inline std::function<bool(const engine::BigInteger&)> CheckGold;
    static inline std::function<bool(int)> CheckJewel;

    // TaskManager.taskTipsByteStr (read) and taskTipsType = None (write), for the quest hint
    // the panel manager resets after showing another panel. Unset: no hint.
    static inline std::function<std::string()> GetTaskTipsByteStr;
    static inline std::function<void()> ClearTaskTipsType;

    // GlobalMethod.GetStatusBarHeight (canvas units; it also sets hasNotch) and hasNotch.
    // Unset: no status bar, no notch.
    static inline std::function<float()> GetStatusBarHeight;
    static inline std::function<bool()> HasNotch;
    // GlobalMethod.SetScreenPos: places a rectangle over a world position's screen point.
    static inline std::function<void(engine::RectTransform*, engine::Vector3)> SetScreenPos;

    // The main camera's rotation (LookAtCamera). Unset: engine::Camera::main().
    static inline std::function<std::optional<engine::Quaternion>()> MainCameraRotation;

    // ResMgr.LoadAsset of skeleton data (bundle, asset name); none when missing.
    static inline std::function<std::shared_ptr<const engine::ui::SkeletonDataAsset>(const std::string&,
                                                                                       const std::string&)>
        LoadSkeletonDataAsset;
    // GameConfig.GameSetting.assetLoadMode != 0. Unset: bundle mode (the resource manager ensures it).
    static inline std::function<bool()> IsBundleLoadMode;

    // Plays a clip on an object (AutoRandAnimat). Unset: the object's engine::Animation.
    static inline std::function<void(engine::GameObject*, const std::string&)> PlayClip;

    // Whether the A key went down this frame (Test_MQ). Unset: engine::Input::GetKeyDown("a").
    static inline std::function<bool()> KeyADown;

    static void ResetAll() {
        CheckGold = nullptr;
        CheckJewel = nullptr;
        GetTaskTipsByteStr = nullptr;
        ClearTaskTipsType = nullptr;
        GetStatusBarHeight = nullptr;
        HasNotch = nullptr;
        SetScreenPos = nullptr;
        MainCameraRotation = nullptr;
        LoadSkeletonDataAsset = nullptr;
        IsBundleLoadMode = nullptr;
        PlayClip = nullptr;
        KeyADown = nullptr;
    }
};
