/*
 * Checks the AudioMgr singleton through the play records that each AudioSource keeps, so a test
 * can compare the kind, clip, volume and loop flag of a play without hearing it. SetUp writes a
 * small bundle for each clip into a scratch data folder, resets the process state, installs a new
 * settings record and only then runs Init. The tests flip the switches in that record and call the
 * manager, which picks up the change at its next play or resume.
 */
#include "support/ProcessState.h"
#include "support/ScratchDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/BundleArchive.h"
#include "engine/Log.h"
#include "engine/assets/Asset.h"
#include "engine/core/World.h"
#include "engine/world/Audio.h"
#include "engine/world/Camera.h"
#include "framework/audio/AudioMgr.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "framework/startup/GameConfig.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"

using engine::AudioPlayRecord;
using engine::AudioSource;
using Kind = AudioPlayRecord::Kind;

namespace {

// The clips that can be loaded in these tests; any other name, such as "nope", fails. The 23
// effects need only 21 clips because click1 and creatProp each serve two of them, and the last
// three names are music.
const char* const kAllClips[] = {"click2",       "click1",    "roomUp",        "upSit",       "upTime",     "upRole",
                                 "wishhouseClip", "unlockRoom", "lottery",      "money",       "openOffec",  "goldanim",
                                 "getStar",      "creatProp", "task",          "taskTipsClip", "techClick", "battle_attack",
                                 "battle_lose",  "battle_win", "fountain",     "BG0",         "BG1",        "battle_bgm"};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        dir = test_support::FreshTestDir("audio");
        auto bundles = dir / "StreamingAssets" / "AllAssetBundles" / "Andriod";
        fs::create_directories(bundles);
        for (const char* clip : kAllClips) {
            // Only the bundle's file name is lowered; the entry inside keeps its case. So roomUp
            // is stored as roomUp.clip.json in roomup.ab.
            std::string lower = clip;
            // The cast to unsigned char is needed because tolower is undefined for negative values
            // other than EOF, which a plain char may hold.
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            ASSERT_TRUE(engine::BundleArchive::Write((bundles / (lower + ".ab")).string(),
                                                     Vantor::EncryptHelpTools::GetKey(),
                                                     {{std::string(clip) + ".clip.json", R"({"length": 30})"}}));
        }
        // Comes before the data path, the settings record and the manager are set up, so that the
        // reset cannot undo them.
        test_support::ResetProcessState();
        engine::Application::SetDataPath(dir.string());
        // The player's saved switches, which the tests flip.
        Vantor::PlayerDataMgr* players = Vantor::PlayerDataMgr::Inst();
        players->data = std::make_shared<Vantor::PlayerData>();
        players->data->gameSettingSave = std::make_shared<Vantor::GameSetting>(0);
        // The switches point into this settings record, so they are only good for as long as the
        // record lives.
        musicOn.target = &players->data->gameSettingSave->isMusicOn;
        effectOn.target = &players->data->gameSettingSave->isEffectOn;
        musicOn = true;
        effectOn = true;
        mgr = AudioMgr::Inst();
        mgr->Init();
    }
    void TearDown() override {
        test_support::ResetProcessState();
        std::filesystem::remove_all(dir);
    }

    AudioSource* Bg() const { return mgr->defaultBGAudioSource.get(); }
    AudioSource* Fx() const { return mgr->defaultEffectAudioSource.get(); }
    // Hands back a copy, so the result stays valid when later plays grow the list. An empty list
    // gives nullopt, which lets a test stop at ASSERT_TRUE before reading a field.
    static std::optional<AudioPlayRecord> Last(const AudioSource* s) {
        if (s->records.empty()) return std::nullopt;
        return s->records.back();
    }
    // A scene player d units along x from a main camera at the origin.
    AudioSource* ScenePlayerAt(float d) {
        // Made on the first call only, so a test that loops over cases measures all its players
        // from one camera.
        if (!engine::Camera::main()) {
            engine::GameObject* cam = engine::GameObject::Create("Main Camera");
            cam->setTag("MainCamera");
            cam->AddComponent<engine::Camera>();
        }
        engine::GameObject* room = engine::GameObject::Create("Room");
        room->transform()->setPosition({d, 0, 0});
        return room->AddComponent<AudioSource>();
    }

    std::filesystem::path dir;
    AudioMgr* mgr = nullptr;
    // A switch of the saved settings record.
    struct Switch {
        bool* target = nullptr;
        // Assigning a bool writes through to the settings record and leaves the pointer alone.
        // Assigning one Switch to another would copy the pointer instead.
        Switch& operator=(bool v) {
            *target = v;
            return *this;
        }
        operator bool() const { return *target; }
    };
    Switch musicOn, effectOn;
};

}  // namespace

TEST_F(AudioTest, InitMakesTwoPlayersUnderTheManager) {
    ASSERT_NE(Bg(), nullptr);
    ASSERT_NE(Fx(), nullptr);
    EXPECT_EQ(Bg()->gameObject()->name(), "DefaultBG_Audio");
    EXPECT_EQ(Fx()->gameObject()->name(), "DefaultEffect_Audio");
    EXPECT_EQ(Bg()->transform()->parent(), mgr->transform());
    EXPECT_TRUE(Bg()->loop);
    EXPECT_FALSE(Fx()->loop);
    EXPECT_FALSE(Bg()->playOnAwake || Fx()->playOnAwake);
    // The effect list starts with the default effect player and leaves the music player out; scene
    // players join it when they are played.
    ASSERT_EQ(mgr->allEffectAudioSourceList.size(), 1u);
    EXPECT_EQ(mgr->allEffectAudioSourceList[0].get(), Fx());
}

TEST_F(AudioTest, EveryEffectPlaysItsClip) {
    // Indexed by the numeric value of MusicEffType, so reordering that enum breaks the test.
    // Values 1 and 2 share click1, and 14 and 18 share creatProp.
    const char* const expected[] = {"click2",    "click1",        "click1",    "roomUp",        "upSit",
                                    "upTime",    "upRole",        "wishhouseClip", "unlockRoom", "lottery",
                                    "money",     "openOffec",     "goldanim",  "getStar",       "creatProp",
                                    "task",      "taskTipsClip",  "techClick", "creatProp",     "battle_attack",
                                    "battle_lose", "battle_win",  "fountain"};
    for (int v = 0; v < 23; ++v) {
        SCOPED_TRACE(v);
        const auto type = static_cast<MusicEffType>(v);
        ASSERT_NE(AudioMgr::EffClipName(type), nullptr);
        EXPECT_STREQ(AudioMgr::EffClipName(type), expected[v]);
        mgr->PlayMusicEff(type);
        auto rec = Last(Fx());
        ASSERT_TRUE(rec);
        EXPECT_EQ(rec->kind, Kind::PlayOneShot);
        EXPECT_EQ(rec->clip, expected[v]);
        EXPECT_FLOAT_EQ(rec->volume, 1.0f);
        EXPECT_FALSE(rec->loop);
    }
    const size_t played = Fx()->records.size();
    // 23 is the first value past the end of the table. Values outside it have no clip name, and
    // playing them must leave no record.
    for (int v : {23, -1, 100}) {
        EXPECT_EQ(AudioMgr::EffClipName(static_cast<MusicEffType>(v)), nullptr);
        mgr->PlayMusicEff(static_cast<MusicEffType>(v));
    }
    EXPECT_EQ(Fx()->records.size(), played);
}

TEST_F(AudioTest, EffectsAreSilentWithTheSoundSwitchOff) {
    effectOn = false;
    mgr->PlayMusicEff(MusicEffType::M_Click);
    // A muted effect is still played, at volume 0, so a record has to exist.
    ASSERT_TRUE(Last(Fx()));
    EXPECT_FLOAT_EQ(Last(Fx())->volume, 0.0f);
}

TEST_F(AudioTest, DistanceBands) {
    struct Case {
        float d;
        float volume;  // negative: not played
    };
    // The lower edge of a band belongs to the farther, quieter band: 9.99 plays at full volume and
    // 10 at 0.5. Volume falls to 0.2 between 40 and 50, and from 50 on nothing is played.
    const Case cases[] = {{0, 1}, {9.99f, 1}, {10, 0.5f}, {19.99f, 0.5f}, {20, 0.4f},
                          {30, 0.3f}, {40, 0.2f}, {49.9f, 0.2f}, {50, -1}, {120, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        // Each case gets a new player, so one record means one play.
        AudioSource* src = ScenePlayerAt(c.d);
        // 0.77 matches none of the bands, so it shows whether the manager wrote the volume at all.
        src->volume = 0.77f;
        mgr->PlayMusicEff3D("money", src);
        if (c.volume < 0) {
            EXPECT_TRUE(src->records.empty());
            EXPECT_FLOAT_EQ(src->volume, 0.77f);  // untouched
        } else {
            ASSERT_EQ(src->records.size(), 1u);
            EXPECT_EQ(src->records[0].kind, Kind::PlayOneShot);
            EXPECT_EQ(src->records[0].clip, "money");
            EXPECT_FLOAT_EQ(src->records[0].volume, c.volume);
        }
    }
}

TEST_F(AudioTest, DistanceEffectFollowsTheMusicSwitchAndTheEffectPause) {
    struct Case {
        bool music, effect, pausedEffects, played;
    };
    // The second and third rows tell the two switches apart: with music off the distance effect is
    // dropped although effects are on, and with music on it plays although effects are off. The
    // last row shows that the effect pause blocks it whatever the switches say.
    const Case cases[] = {{true, true, false, true},
                          {false, true, false, false},
                          {true, false, false, true},
                          {true, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.music << c.effect << c.pausedEffects);
        musicOn = c.music;
        effectOn = c.effect;
        if (c.pausedEffects) mgr->PauseEffect();
        AudioSource* src = ScenePlayerAt(5);
        mgr->PlayMusicEff3D("money", src);
        EXPECT_EQ(!src->records.empty(), c.played);
        // Clears the pause flag so that a paused case cannot silence the one after it.
        mgr->ResumEffect();
    }
}

TEST_F(AudioTest, AScenePlayerIsListedOnceAndResumeResetsItsVolume) {
    AudioSource* src = ScenePlayerAt(25);
    mgr->PlayMusicEff3D("money", src);
    mgr->PlayMusicEff3D("money", src);
    // Two entries are the default effect player and this one, which was played twice but added
    // once. Its distance of 25 falls in the 0.4 band.
    EXPECT_EQ(mgr->allEffectAudioSourceList.size(), 2u);
    EXPECT_FLOAT_EQ(src->volume, 0.4f);

    mgr->PauseEffect();
    EXPECT_EQ(src->records.back().kind, Kind::Pause);
    // Switched off during the pause, so the zero volumes below show that resuming reads the switch
    // afresh and applies it to every listed player.
    effectOn = false;
    mgr->ResumEffect();
    EXPECT_EQ(src->records.back().kind, Kind::UnPause);
    EXPECT_FLOAT_EQ(src->volume, 0.0f);  // the distance volume is gone until its next play
    EXPECT_FLOAT_EQ(Fx()->volume, 0.0f);
    EXPECT_FALSE(mgr->isPauseEffect);

    // A destroyed scene player is skipped.
    engine::World::Get().DestroyImmediate(src->gameObject());
    mgr->PauseEffect();
    mgr->ResumEffect();
}

TEST_F(AudioTest, PausedMusicDropsRequestsAndResumesTheOldTrack) {
    mgr->PlayMusicBG("BG0", true);
    ASSERT_TRUE(Bg()->isPlaying());
    mgr->PauseBG();
    EXPECT_TRUE(mgr->IsPauseBG());
    EXPECT_FALSE(Bg()->isPlaying());

    // A request made while the music is paused is dropped, not queued: the clip stays BG0, and
    // resuming carries on with it.
    mgr->PlayMusicBG("battle_bgm", true);
    EXPECT_EQ(Bg()->clip->name, "BG0");
    mgr->ResumBG();
    EXPECT_FALSE(mgr->IsPauseBG());
    EXPECT_TRUE(Bg()->isPlaying());
    EXPECT_EQ(Bg()->clip->name, "BG0");
    // UnPause as the last record means that the track went on from where it stood and was not
    // started again.
    EXPECT_EQ(Last(Bg())->kind, Kind::UnPause);
}

TEST_F(AudioTest, MusicSwitchedOffPlaysSilentlyUntilSwitchedOn) {
    musicOn = false;
    mgr->PlayMusicBG("BG1", true);
    ASSERT_TRUE(Last(Bg()));
    // With the switch off the track still starts, at volume 0, so switching on later only has to
    // raise the volume.
    EXPECT_EQ(Last(Bg())->kind, Kind::Play);
    EXPECT_FLOAT_EQ(Last(Bg())->volume, 0.0f);
    EXPECT_TRUE(Last(Bg())->loop);

    musicOn = true;
    // No pause came before this call; it is used here to make the manager read the switch again.
    mgr->ResumBG();
    EXPECT_FLOAT_EQ(Bg()->volume, 1.0f);
    EXPECT_TRUE(Bg()->isPlaying());
    size_t plays = 0;
    for (auto& r : Bg()->records) plays += r.kind == Kind::Play;
    EXPECT_EQ(plays, 1u);  // not restarted
}

TEST_F(AudioTest, MissingClipIsLoggedAndTriedAgain) {
    engine::LogCapture log;
    mgr->PlayMusicEff("nope", nullptr, false, 1);
    mgr->PlayMusicEff("nope", nullptr, false, 1);
    // A failed load is not kept in the dictionary, so the second request tries again and logs a
    // second time.
    EXPECT_EQ(log.Count("加载音效失败：nope"), 2u);
    EXPECT_EQ(mgr->allMusicDictionary.count("nope"), 0u);
    EXPECT_TRUE(Fx()->records.empty());

    // The music player is left without a clip and falls silent.
    mgr->PlayMusicBG("BG0", true);
    mgr->PlayMusicBG("nope", true);
    EXPECT_EQ(Bg()->clip, nullptr);
    EXPECT_FALSE(Bg()->isPlaying());
}

TEST_F(AudioTest, ClipsAreLoadedOnceAndKept) {
    auto first = mgr->LoadClip("click1");
    ASSERT_NE(first, nullptr);
    // The same clip object must come back, not an equal one loaded anew.
    EXPECT_EQ(mgr->LoadClip("click1"), first);
    EXPECT_EQ(mgr->allMusicDictionary.size(), 1u);
}

TEST_F(AudioTest, MusicPlayerGoneIsLogged) {
    engine::World::Get().DestroyImmediate(Bg()->gameObject());
    // Opened after the player is destroyed, so that the message can only come from the music
    // request.
    engine::LogCapture log;
    mgr->PlayMusicBG("BG0", true);
    EXPECT_TRUE(log.Contains("找不到默认播放源！"));
}

TEST_F(AudioTest, PauseAllAndResumAll) {
    mgr->PlayMusicBG("BG0", true);
    mgr->PauseAll();
    EXPECT_TRUE(mgr->IsPauseBG());
    EXPECT_TRUE(mgr->isPauseEffect);
    mgr->PlayMusicEff(MusicEffType::M_Up);
    // PauseAll has already left a record on the effect player, which is why Last can be read
    // without a check. The request itself must add no one-shot.
    EXPECT_NE(Last(Fx())->kind, Kind::PlayOneShot);
    effectOn = false;
    mgr->ResumAll();
    EXPECT_FALSE(mgr->IsPauseBG() || mgr->isPauseEffect);
    EXPECT_TRUE(Bg()->isPlaying());
    EXPECT_FLOAT_EQ(Fx()->volume, 0.0f);
    mgr->RestartMusic();
    // The restart empties the whole list, the default effect player included.
    EXPECT_TRUE(mgr->allEffectAudioSourceList.empty());
}

// The switches come from the saved graph's GameSetting record.
TEST_F(AudioTest, SwitchesOfTheSavedSettings) {
    Vantor::PlayerDataMgr::Inst()->data.reset();
    // No save loaded yet: a new player's switches, both on.
    EXPECT_TRUE(PlayerSettingsSource::IsMusicOn());
    EXPECT_TRUE(PlayerSettingsSource::IsEffectOn());

    Vantor::PlayerDataMgr* players = Vantor::PlayerDataMgr::Inst();
    players->data = std::make_shared<Vantor::PlayerData>();
    // The fixture's switches still point into the record replaced here, so this test sets the
    // flags on the new record directly.
    players->data->gameSettingSave = std::make_shared<Vantor::GameSetting>(0);
    players->data->gameSettingSave->isMusicOn = false;
    mgr->PlayMusicBG("BG0", true);
    EXPECT_EQ(Bg()->volume, 0.0f);
    mgr->PlayMusicEff(MusicEffType::M_Click);
    // The music switch does not mute plain effects, unlike those played by distance.
    EXPECT_EQ(Fx()->volume, 1.0f);

    players->data->gameSettingSave->isMusicOn = true;
    players->data->gameSettingSave->isEffectOn = false;
    mgr->ResumBG();
    EXPECT_EQ(Bg()->volume, 1.0f);
    // The effect volume is set from the switch at each play, so the same player goes from 1 to 0
    // here.
    mgr->PlayMusicEff(MusicEffType::M_Click);
    EXPECT_EQ(Fx()->volume, 0.0f);

    // A save without the record reads as a new player's: both on.
    players->data->gameSettingSave.reset();
    EXPECT_TRUE(PlayerSettingsSource::IsMusicOn());
    EXPECT_TRUE(PlayerSettingsSource::IsEffectOn());
    players->data.reset();
}
