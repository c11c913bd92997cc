/*
 * Plays short clips that turn a child object and reads the resulting angle after a given number of
 * frames. The fixture gives the player two half-second clips, Open from 0 to -30 degrees and Weak
 * from -6 to -30, whose different first poses show which clip set the angle. Tests start a clip
 * with Play or Backwards, step with Frames at 60 to the second, then compare Angle.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/WorldFixture.h"
#include "engine/world/ClipPlayer.h"

using namespace engine;

namespace {

class ClipPlayerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameObject* head = GameObject::Create("Head");
        finger = GameObject::Create("Finger", head->transform());
        player = head->AddComponent<ClipPlayer>();
        player->clips = {Clip("Open", 0, -30), Clip("Weak", -6, -30)};
    }
    static AnimationClip Clip(const std::string& name, float from, float to) {
        ClipCurve c;
        // The path is relative to the object that holds the ClipPlayer, so it has to match the
        // name of the child made in SetUp.
        c.path = "Finger";
        c.property = ClipCurve::Property::LocalEulerX;
        c.keys = {{0.0f, from}, {0.5f, to}};
        return AnimationClip{name, 0.5f, {c}};
    }
    float Angle() const {
        float x = finger->transform()->localEulerAngles().x;
        // Brings angles above 180 back to signed form, so 330 reads as -30.
        return x > 180 ? x - 360 : x;
    }
    // The controller's way of playing a clip backwards: speed -1, time at the end, cross-fade.
    void Backwards(const std::string& clip) {
        // The clip must be one of the player's own, since State returns null for an unknown name.
        ClipState* s = player->State(clip);
        s->speed = -1;
        s->time = s->length;
        player->CrossFade(clip);
    }
    GameObject* finger = nullptr;
    ClipPlayer* player = nullptr;
};

}  // namespace

TEST_F(ClipPlayerTest, AClipPlaysToItsEndAndHoldsThePose) {
    player->Play("Open");
    Frames(15);  // a quarter of a second: half way
    // The clip turns 30 degrees in 30 frames, about 1 per frame, so the tolerance is less than one
    // frame's movement.
    EXPECT_NEAR(Angle(), -15, 0.6f);
    Frames(60);
    EXPECT_NEAR(Angle(), -30, 1e-3f);
    EXPECT_TRUE(player->IsPlaying("Open"));
}

TEST_F(ClipPlayerTest, PlayedBackwardsFromItsLengthAClipEndsOnItsFirstPose) {
    player->Play("Open");
    Frames(60);
    Backwards("Open");
    Frames(60);
    EXPECT_NEAR(Angle(), 0, 1e-3f);
    // Time stops exactly at 0 instead of running on below it.
    EXPECT_EQ(player->State("Open")->time, 0);
}

TEST_F(ClipPlayerTest, ACrossFadeBlendsOverItsFadeAndStopsTheOtherClips) {
    player->Play("Open");
    Frames(60);  // open: -30
    Backwards("Weak");
    Frames(9);  // 0.15 s: half faded, each clip a little on its way
    const float mid = Angle();
    // With straight-line keys Weak is at -22.8 after 0.15 s, and an even blend with Open's -30
    // gives -26.4.
    EXPECT_LT(mid, -20);
    EXPECT_GT(mid, -30);
    Frames(30);
    EXPECT_NEAR(Angle(), -6, 1e-3f);
    EXPECT_FALSE(player->IsPlaying("Open"));
    EXPECT_EQ(player->played, (std::vector<std::string>{"Open", "Weak"}));
}

TEST_F(ClipPlayerTest, AnUnknownClipIsRefusedWithoutHarm) {
    EXPECT_EQ(player->State("Nope"), nullptr);
    EXPECT_FALSE(player->CrossFade("Nope"));
    Frames(5);
    EXPECT_NEAR(Angle(), 0, 1e-3f);
}
