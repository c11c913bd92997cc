#pragma once
// The game's sounds: one looping background track on the music player and any number of
// one-shot effects on the effect player (or on a scene object's own player). Clips are loaded
// from their bundles on first use and kept. The player's music and sound switches decide the
// volumes; the settings screen pauses and resumes through PauseBG / ResumBG / PauseEffect /
// ResumEffect.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/Audio.h"
#include "engine/world/Camera.h"
#include "framework/startup/Singleton.h"

// The named effects; each plays one clip (EffClipName).
enum class MusicEffType : int {
    M_Click = 0,
    M_panelClick = 1,
    M_Return = 2,
    M_Up = 3,
    M_upSit = 4,
    M_upTime = 5,
    M_upRole = 6,
    M_wishhouse = 7,
    M_unlockRoom = 8,
    M_lottery = 9,
    M_money = 10,
    M_openOffec = 11,
    M_goldanim = 12,
    M_getStar = 13,
    M_roomAdvanced = 14,
    M_taskFinish = 15,
    M_taskTips = 16,
    M_techClick = 17,
    M_creatProp = 18,
    battle_attack = 19,
    battle_lose = 20,
    battle_win = 21,
    fountain = 22,
};

class AudioMgr : public Vantor::Singleton<AudioMgr> {
public:
    AudioMgr() { SetFrameHooks(false, false, false); }

    void Init();

    std::shared_ptr<engine::AudioClip> LoadClip(const std::string& audioName);
    void PreLoadClip();

    void PlayMusicBG(const std::string& audioName, bool loop);
    void PlayMusicEff(MusicEffType type);
    void PlayMusicEff(const std::string& audioName, engine::AudioSource* otherAudioSource, bool loop, float pitch);
    // A scene player's effect, louder the nearer it is to the main camera; silent from 50 units.
    void PlayMusicEff3D(const std::string& audioName, engine::AudioSource* otherAudioSource);

    void PauseBG();
    void ResumBG();
    void PauseEffect();
    void ResumEffect();
    void PauseAll();
    void ResumAll();
    void RestartMusic();

    engine::Camera* mainCam();
    bool IsPauseBG() const { return isPauseBG; }
    void SetIsPauseBG(bool v) { isPauseBG = v; }

    // The clip an effect plays, or null for a value outside 0..22.
    static const char* EffClipName(MusicEffType type);
    // The volume of a distance effect at d units from the camera; negative: not played.
    static float DistanceVolume(float d);

    static constexpr const char* kBGObjName = "DefaultBG_Audio";
    static constexpr const char* kEffectObjName = "DefaultEffect_Audio";

    engine::Handle<engine::AudioSource> defaultBGAudioSource;
    engine::Handle<engine::AudioSource> defaultEffectAudioSource;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> allMusicDictionary;
    std::vector<engine::Handle<engine::AudioSource>> allEffectAudioSourceList;
    bool isPauseEffect = false;

    static void Register();

private:
    engine::AudioSource* MakePlayer(const char* name, bool loop);

    engine::Handle<engine::Camera> _mainCam;
    bool isPauseBG = false;
};
