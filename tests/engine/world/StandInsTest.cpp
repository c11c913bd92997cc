/*
 * Checks the components for sound, animation, particles and touch camera, which keep a record of
 * the calls made on them. The tests make calls and then read the public lists and counters, along
 * with the little behaviour that is modelled, such as a clip running out or a zoom limit. Only the
 * audio test steps time, and it does so by seconds through world().Step.
 */
#include <gtest/gtest.h>

#include "engine/core/WorldFixture.h"
#include "engine/world/Animation.h"
#include "engine/world/Audio.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/TouchCameraController.h"

using namespace engine;

namespace {

using StandInsTest = WorldTest;
using Kind = AudioPlayRecord::Kind;

TEST_F(StandInsTest, AudioSourceRecordsCallsAndEndsClips) {
    auto* src = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    src->Play();  // no clip: nothing
    EXPECT_TRUE(src->records.empty());
    src->clip = std::make_shared<AudioClip>(AudioClip{"bgm", 1.0f});
    src->volume = 0.5f;
    src->pitch = 2;
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    src->PlayOneShot(std::make_shared<AudioClip>(AudioClip{"coin", 0.1f}), 0.5f);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    // Play, PlayOneShot, Pause and UnPause each leave one record. The assert stops the test here
    // if any is absent, before the records are indexed.
    ASSERT_EQ(src->records.size(), 4u);
    EXPECT_EQ(src->records[0].kind, Kind::Play);
    EXPECT_EQ(src->records[0].clip, "bgm");
    EXPECT_FLOAT_EQ(src->records[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(src->records[0].pitch, 2);
    EXPECT_EQ(src->records[1].kind, Kind::PlayOneShot);
    EXPECT_EQ(src->records[1].clip, "coin");
    // The one-shot's own volume is multiplied by the source's: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(src->records[1].volume, 0.25f);
    // At pitch 2 a one-second clip is over in half a second; a looping one goes on.
    world().Step(0.3f);
    EXPECT_TRUE(src->isPlaying());
    world().Step(0.3f);
    EXPECT_FALSE(src->isPlaying());
    src->loop = true;
    src->Play();
    world().Step(0.7f);
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->records.back().kind, Kind::Stop);
    // The record keeps the source's loop setting at the time of the call.
    EXPECT_TRUE(src->records.back().loop);
}

TEST_F(StandInsTest, AnimatorsAndParticlesRecord) {
    GameObject* go = GameObject::Create("Npc");
    auto* anim = go->AddComponent<Animator>();
    anim->Play("walk");
    anim->CrossFade("idle", 0.2f);
    anim->SetTrigger("wave");
    anim->SetBool("happy", true);
    EXPECT_EQ(anim->currentState, "idle");
    // Play and CrossFade go into the same list, in call order.
    EXPECT_EQ(anim->played, (std::vector<std::string>{"walk", "idle"}));
    EXPECT_EQ(anim->triggers, std::vector<std::string>{"wave"});
    EXPECT_TRUE(anim->GetBool("happy"));
    EXPECT_FALSE(anim->GetBool("sad"));

    auto* clips = go->AddComponent<Animation>();
    clips->clips = {"open", "close"};
    EXPECT_TRUE(clips->Play("open"));
    EXPECT_FALSE(clips->Play("jump"));
    // The refused "jump" did not interrupt the clip that was already playing.
    EXPECT_TRUE(clips->IsPlaying("open"));

    GameObject* fx = GameObject::Create("Fx");
    // Made inactive before the component is added, so that the automatic start waits for the
    // activation below.
    fx->SetActive(false);
    auto* ps = fx->AddComponent<ParticleSystem>();
    EXPECT_FALSE(ps->isPlaying());
    fx->SetActive(true);  // plays on awake
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    // The automatic start counts as the first play and the explicit call as the second.
    EXPECT_EQ(ps->playCount, 2);
}

TEST_F(StandInsTest, TouchCameraControllerRecordsAndClampsZoom) {
    GameObject* go = GameObject::Create("Cam");
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 10;
    auto* ctl = go->AddComponent<TouchCameraController>();
    ctl->Pan({100, 0});
    ctl->Zoom(4);
    ctl->Zoom(100);
    EXPECT_EQ(ctl->pans.size(), 1u);
    // The list keeps the amounts as they were asked for; the limit applies to the camera's size
    // alone.
    EXPECT_EQ(ctl->zooms, (std::vector<float>{4, 100}));
    // A positive zoom shrinks the orthographic size, and 100 is far more than the 10 it began
    // with, so it stops at zoomMin.
    EXPECT_FLOAT_EQ(cam->orthographicSize, ctl->zoomMin);
    // Panning right moves the camera left, so the scene appears to follow the finger.
    EXPECT_LT(go->transform()->position().x, 0);
}

}  // namespace
