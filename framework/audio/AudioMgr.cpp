/*
 * Plays sounds through two child players, one for music and one for effects, and through players
 * that scene objects pass in. Init has to run first, since it creates both children. Every play
 * request goes through LoadClip, which fills a cache keyed by clip name, so a clip is loaded from
 * its bundle once. Two pause flags gate new requests, while the list of effect players lets the
 * pause and resume calls reach sounds already started. The player's switches act through volume.
 */
#include "framework/audio/AudioMgr.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/assets/Asset.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/resources/ResMgr.h"
#include "framework/helpers/TransformExtension.h"

using engine::AudioSource;

namespace {

// An off switch means volume 0, not a stopped player: a track started with music off runs on
// silently and can become audible when ResumBG sets the volume again.
float SwitchVolume(bool on) { return on ? 1.0f : 0.0f; }

}  // namespace

void AudioMgr::Register() { engine::ComponentRegistry::Get().Register<AudioMgr>("AudioMgr"); }

AudioSource* AudioMgr::MakePlayer(const char* name, bool loop) {
    engine::GameObject* go = engine::GameObject::Create(name, transform());
    // The new object hangs under this manager's transform; the reset gives it no offset of its
    // own.
    TransformExtension::LocalIdentity(go->transform());
    AudioSource* src = go->AddComponent<AudioSource>();
    src->loop = loop;
    src->playOnAwake = false;
    return src;
}

void AudioMgr::Init() {
    defaultBGAudioSource = MakePlayer(kBGObjName, true);
    defaultEffectAudioSource = MakePlayer(kEffectObjName, false);
    // PauseEffect and PauseAll walk this list alone, so the shared effect player has to be in it
    // beside the scene players.
    allEffectAudioSourceList.emplace_back(defaultEffectAudioSource);
    engine::World::Get().DontDestroyOnLoad(gameObject());
}

std::shared_ptr<engine::AudioClip> AudioMgr::LoadClip(const std::string& audioName) {
    // The one name is the cache key and both arguments of LoadAsset.
    if (auto it = allMusicDictionary.find(audioName); it != allMusicDictionary.end()) return it->second;
    auto asset = ResMgr::Inst()->LoadAsset<engine::AudioClipAsset>(audioName, audioName);
    if (!asset || !asset->clip) {
        // Not remembered: the next request tries the bundle again.
        engine::Log::Error("加载音效失败：" + audioName);
        return nullptr;
    }
    allMusicDictionary.emplace(audioName, asset->clip);
    return asset->clip;
}

void AudioMgr::PreLoadClip() {
    static const char* const kPreload[] = {"click"};
    for (const char* name : kPreload) LoadClip(name);
}

void AudioMgr::PlayMusicBG(const std::string& audioName, bool loop) {
    // A request made while paused is dropped, not queued: ResumBG carries on with whatever track
    // the player had before.
    if (isPauseBG) return;
    AudioSource* bg = defaultBGAudioSource.get();
    if (!bg) {
        engine::Log::Error("找不到默认播放源！");
        return;
    }
    bg->volume = SwitchVolume(PlayerSettingsSource::IsMusicOn());
    auto clip = LoadClip(audioName);
    bg->loop = loop;
    bg->clip = clip;
    if (clip)
        bg->Play();
    else
        bg->Stop();  // a player left without a clip falls silent
}

const char* AudioMgr::EffClipName(MusicEffType type) {
    static const char* const kClips[] = {
        "click2",   "click1",     "click1",    "roomUp",    "upSit",       "upTime",        "upRole",    "wishhouseClip",
        "unlockRoom", "lottery",  "money",     "openOffec", "goldanim",    "getStar",       "creatProp", "task",
        "taskTipsClip", "techClick", "creatProp", "battle_attack", "battle_lose", "battle_win", "fountain"};
    // The enum value is the index into kClips, so the two must keep the same order: M_Up is 3 and
    // gives "roomUp". Values 14 and 18 share "creatProp". A new effect needs an entry in both
    // places.
    const int v = static_cast<int>(type);
    if (v < 0 || v >= static_cast<int>(std::size(kClips))) return nullptr;
    return kClips[v];
}

void AudioMgr::PlayMusicEff(MusicEffType type) {
    // The effect switch is applied here because the overload taking a clip name leaves the volume
    // alone.
    if (AudioSource* fx = defaultEffectAudioSource.get()) fx->volume = SwitchVolume(PlayerSettingsSource::IsEffectOn());
    if (const char* clip = EffClipName(type)) PlayMusicEff(clip, nullptr, false, 1.0f);
}

void AudioMgr::PlayMusicEff(const std::string& audioName, AudioSource* otherAudioSource, bool loop, float pitch) {
    if (isPauseEffect) return;
    auto clip = LoadClip(audioName);
    // Without a player from the caller, the sound goes to the shared effect player.
    if (!otherAudioSource) {
        if (!clip) engine::Log::Error(audioName);
        AudioSource* fx = defaultEffectAudioSource.get();
        if (!fx) {
            engine::Log::Error("找不到默认播放源！");
            return;
        }
        fx->clip = clip;
        fx->loop = loop;
        fx->pitch = pitch;
        fx->PlayOneShot(clip);
        return;
    }
    otherAudioSource->clip = clip;
    otherAudioSource->loop = loop;
    otherAudioSource->pitch = pitch;
    otherAudioSource->PlayOneShot(clip);
    engine::Handle<AudioSource> h(otherAudioSource);
    // Each scene player is listed once, however often it plays, so the list does not grow with
    // every sound.
    if (std::find(allEffectAudioSourceList.begin(), allEffectAudioSourceList.end(), h) == allEffectAudioSourceList.end())
        allEffectAudioSourceList.push_back(h);
}

// Volume falls in steps, and each upper bound belongs to the next band: 9.9 gives 1.0, 10 gives
// 0.5, 49.9 gives 0.2 and 50 gives -1. NaN fails every comparison and so reaches the last line.
float AudioMgr::DistanceVolume(float d) {
    if (d < 10) return 1.0f;
    if (d < 20) return 0.5f;
    if (d < 30) return 0.4f;
    if (d < 40) return 0.3f;
    if (d < 50) return 0.2f;
    return -1.0f;  // also NaN
}

void AudioMgr::PlayMusicEff3D(const std::string& audioName, AudioSource* otherAudioSource) {
    // Gated by the music switch, not the sound switch, as the settings screen has always worked.
    if (!PlayerSettingsSource::IsMusicOn()) return;
    engine::Camera* cam = mainCam();
    if (!otherAudioSource || !cam) return;  // no player or no camera: no distance, nothing heard
    // The distance is taken once, when the sound starts; moving the player or camera later does
    // not change the volume.
    const float d = engine::Vector3::Distance(otherAudioSource->transform()->position(), cam->transform()->position());
    const float volume = DistanceVolume(d);
    // Leaving before the assignment keeps the player's volume as it was when the sound is out of
    // range.
    if (volume < 0) return;
    otherAudioSource->volume = volume;
    PlayMusicEff(audioName, otherAudioSource, false, 1.0f);
}

void AudioMgr::PauseBG() {
    if (AudioSource* bg = defaultBGAudioSource.get()) bg->Pause();
    // Set even when there is no player, so PlayMusicBG refuses new tracks either way.
    isPauseBG = true;
}

void AudioMgr::ResumBG() {
    if (AudioSource* bg = defaultBGAudioSource.get()) {
        // The switch is read again because it may have changed during the pause.
        bg->volume = SwitchVolume(PlayerSettingsSource::IsMusicOn());
        bg->UnPause();
    }
    isPauseBG = false;
}

void AudioMgr::PauseEffect() {
    for (auto& h : allEffectAudioSourceList)
        if (AudioSource* s = h.get()) s->Pause();
    isPauseEffect = true;
}

void AudioMgr::ResumEffect() {
    const float volume = SwitchVolume(PlayerSettingsSource::IsEffectOn());
    if (AudioSource* fx = defaultEffectAudioSource.get()) fx->volume = volume;
    for (auto& h : allEffectAudioSourceList) {
        if (AudioSource* s = h.get()) {
            s->UnPause();
            s->volume = volume;
        }
    }
    isPauseEffect = false;
}

void AudioMgr::PauseAll() {
    for (auto& h : allEffectAudioSourceList)
        if (AudioSource* s = h.get()) s->Pause();
    if (AudioSource* bg = defaultBGAudioSource.get()) bg->Pause();
    isPauseBG = true;
    isPauseEffect = true;
}

// Pauses are not counted: this clears both flags and resumes both kinds of sound, even if PauseBG
// or PauseEffect had been called separately before PauseAll.
void AudioMgr::ResumAll() {
    if (AudioSource* bg = defaultBGAudioSource.get()) {
        bg->volume = SwitchVolume(PlayerSettingsSource::IsMusicOn());
        bg->UnPause();
    }
    const float volume = SwitchVolume(PlayerSettingsSource::IsEffectOn());
    for (auto& h : allEffectAudioSourceList) {
        if (AudioSource* s = h.get()) {
            s->UnPause();
            s->volume = volume;
        }
    }
    isPauseBG = false;
    isPauseEffect = false;
}

void AudioMgr::RestartMusic() { allEffectAudioSourceList.clear(); }

engine::Camera* AudioMgr::mainCam() {
    // Looked up again whenever the kept handle tests empty, otherwise reused.
    if (!_mainCam) _mainCam = engine::Camera::main();
    return _mainCam.get();
}
