#include "engine/world/Animation.h"
#include "framework/startup/GameConfig.h"
#include "framework/ui/IScreenServices.h"
// The timed visibility components, the orientation and following components, the currency
// icon, the skeleton loader and the notch offsets.
#include <gtest/gtest.h>

#include <set>

#include "UiFixture.h"
#include "engine/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/world/Camera.h"
#include "framework/ui/AutoHide.h"
#include "framework/ui/AutoHide_Alpha.h"
#include "framework/ui/AutoRandAnimat.h"
#include "framework/ui/FllowUI.h"
#include "framework/ui/GoldOrJewel.h"
#include "framework/ui/IphoneXCutRact.h"
#include "framework/ui/IphoneXSetting.h"
#include "framework/ui/LookAtCamera.h"
#include "framework/ui/RotateSelf.h"
#include "framework/ui/SpineHelp_SkeletonGraphic.h"

using namespace uitest;
using engine::GameObject;
using engine::LogCapture;
using engine::Vector3;

namespace {

class SmallWidgets : public UiTest {
protected:
    // The object gets no parent. Passing false for rect gives it a plain transform, which the
    // world objects and the no-rectangle notch check need.
    GameObject* Make(const char* name, bool rect = true) { return GameObject::Create(name, nullptr, rect); }
};

TEST_F(SmallWidgets, AutoHideCountsDownFromEachActivation) {
    auto* go = Make("Tip");
    auto* h = go->AddComponent<AutoHide>();  // 1 s
    // 59 frames stay just short of the 1 s limit and 61 are past it, so the check does not hang on
    // rounding in the exact 60th frame.
    Frames(59);
    EXPECT_TRUE(go->activeSelf());
    Frames(2);
    EXPECT_FALSE(go->activeSelf());
    // Activated again by any means: the countdown starts over.
    go->SetActive(true);
    // Half of the new second. Had the old count gone on, the object would already be hidden here.
    Frames(30);
    EXPECT_TRUE(go->activeSelf());
    h->SetHideTime(2);
    // OnShow restarts the count on an object that is already active. 30 frames have run, so
    // without a restart the next 100 would make 130 and pass the 120 of the new 2 s limit.
    h->OnShow();
    Frames(100);
    EXPECT_TRUE(go->activeSelf());
    Frames(21);
    EXPECT_FALSE(go->activeSelf());
    h->OnShow();
    // OnHide takes effect at once, with no frame between, and puts the counter back to zero.
    h->OnHide();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(h->curTime, 0);
}

TEST_F(SmallWidgets, AutoHideAlphaShowsOpaqueAndRestartsOnlyThroughOnShow) {
    auto* go = Make("Skill_Tips");
    auto* h = go->AddComponent<AutoHide_Alpha>();  // 3 s
    // Switched off first, so the activeSelf check below proves that OnShow itself activates the
    // object.
    go->SetActive(false);
    h->OnShow();
    ASSERT_TRUE(h->alpha);  // a group is added when there is none
    EXPECT_EQ(h->alpha->alpha, 1);
    EXPECT_TRUE(go->activeSelf());
    // 170 of the 180 frames in 3 s, then 11 more to reach 181.
    Frames(170);
    EXPECT_TRUE(go->activeSelf());
    Frames(11);
    EXPECT_FALSE(go->activeSelf());
    // Activation by other means does not restart the countdown, so it hides on its next frame.
    go->SetActive(true);
    Frames(1);
    EXPECT_FALSE(go->activeSelf());
    h->OnShow();
    h->OnHide();
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(SmallWidgets, RotateSelfLookAtCameraAndFllowUI) {
    auto* spin = Make("Spin", false);
    auto* r = spin->AddComponent<Vantor::RotateSelf>();
    // 90 degrees a second for 60 frames is a quarter turn about z, which carries the x axis (1, 0,
    // 0) to (0, 1, 0). The tolerance takes up the rounding of 60 small steps.
    r->DirVector3 = {0, 0, 1};
    r->RoateSpeed = 90;
    Frames(60);  // 90 degrees about the object's own z axis
    Vector3 right = spin->transform()->rotation() * Vector3{1, 0, 0};
    EXPECT_NEAR(right.x, 0, 1e-3f);
    EXPECT_NEAR(right.y, 1, 1e-3f);

    auto* camGo = Make("Main Camera", false);
    camGo->setTag("MainCamera");
    camGo->AddComponent<engine::Camera>();
    // The camera is turned before the bubble wakes. Its forward axis becomes about (0, -0.5,
    // 0.866), so a bubble left unrotated, facing (0, 0, 1), would fail the checks.
    camGo->transform()->setRotation(engine::Quaternion::AngleAxis(30, {1, 0, 0}));
    auto* face = Make("Bubble", false);
    // Inactive while the component is added, so that it starts on the later SetActive.
    face->SetActive(false);
    face->AddComponent<LookAtCamera>();
    face->SetActive(true);
    Vector3 f = face->transform()->rotation() * Vector3{0, 0, 1};
    Vector3 cf = camGo->transform()->rotation() * Vector3{0, 0, 1};
    EXPECT_NEAR(f.y, cf.y, 1e-4f);
    EXPECT_NEAR(f.z, cf.z, 1e-4f);
    // It does not follow later camera moves.
    camGo->transform()->setRotation(engine::Quaternion::Identity());
    Frames(1);
    EXPECT_NEAR((face->transform()->rotation() * Vector3{0, 0, 1}).y, cf.y, 1e-4f);

    auto* target = Make("Target");
    target->transform()->setPosition({3, 4, 0});
    auto* follower = Make("Follower");
    auto* fl = follower->AddComponent<FllowUI>();
    // With the UI type the target's position is copied straight to the follower.
    fl->SetFllowTrans(target->transform(), FllowType::UI);
    Frames(1);
    EXPECT_EQ(follower->transform()->position(), (Vector3{3, 4, 0}));
    // Takes the place of the screen services and keeps the positions handed to SetScreenPos
    // without moving anything.
    struct Placing : GlobalMethodScreenServices {
        std::vector<Vector3> placed;
        void SetScreenPos(engine::RectTransform*, Vector3 p) override { placed.push_back(p); }
    } screen;
    Vantor::Served<IScreenServices>::Install(&screen);
    std::vector<Vector3>& placed = screen.placed;
    // The same target now goes through SetScreenPos, one call for the one frame stepped.
    fl->fllowType = FllowType::sceneTrans;
    Frames(1);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], (Vector3{3, 4, 0}));
    // Destroyed at once, so the target is already gone when the next frame runs. The count staying
    // at 1 shows that no call was made for it.
    engine::World::Get().DestroyImmediate(target);
    Frames(1);  // a target that is gone is not followed
    EXPECT_EQ(placed.size(), 1u);
}

TEST_F(SmallWidgets, GoldOrJewelShowsGoldAtCreationAndSkipsMissingSprites) {
    auto* go = Make("Price_Icon");
    auto* img = go->AddComponent<engine::ui::Image>();
    // The component is added while the object is off, which leaves time to set its sprites before
    // it wakes. The star sprite is left unset on purpose for the Setstart check.
    go->SetActive(false);
    auto* icon = go->AddComponent<GoldOrJewel>();
    icon->gold_icon = engine::ui::Sprite("gold", "common");
    icon->jewel_icon = engine::ui::Sprite("gem", "common");
    go->SetActive(true);  // created (woken) now: takes the image, shows gold
    EXPECT_EQ(img->sprite.name, "gold");
    icon->SetJewel();
    EXPECT_EQ(img->sprite.name, "gem");
    icon->Setstart();  // no star sprite: unchanged
    EXPECT_EQ(img->sprite.name, "gem");
}

TEST_F(SmallWidgets, AutoRandAnimatPlaysTheFirstClipThenRandomOnesEveryFiveToNineSeconds) {
    // A fixed seed makes the clip choices and pauses the same on every run.
    engine::Random::Seed(7);
    std::vector<std::pair<int64_t, std::string>> played;
    auto* go = Make("Npc", false);
    auto* anim = go->AddComponent<engine::Animation>();
    auto* a = go->AddComponent<AutoRandAnimat>();
    a->clipName = {"idle", "wave", "jump"};
    // What the object's animation was asked to play, frame by frame.
    for (int f = 0; f < 60 * 100; ++f) {
        Frames(1);
        // Copies whatever was added since the last frame and stamps it with the current frame
        // number. The sizes of the two lists serve as the read position.
        while (played.size() < anim->played.size())
            played.emplace_back(engine::Time::frameCount(), anim->played[played.size()]);
    }
    // 6000 frames are 100 s. With pauses of at most 9.05 s at least 11 more clips fit in after the
    // first, which makes 12.
    ASSERT_GE(played.size(), 12u);
    EXPECT_EQ(played[0].second, "idle");
    std::set<std::string> names;
    // Starts at 1 because the first clip has no earlier one to measure from, and so that names
    // holds the random picks alone.
    for (size_t i = 1; i < played.size(); ++i) {
        names.insert(played[i].second);
        const double gap = static_cast<double>(played[i].first - played[i - 1].first) / 60.0;
        EXPECT_GE(gap, 5.0) << i;
        // The extra 0.05 s is three frames of slack, as a pause can end only on a whole frame.
        EXPECT_LE(gap, 9.05) << i;
    }
    // All three clips turn up among the later picks, so "idle" can be drawn again after its
    // opening play.
    EXPECT_EQ(names.size(), 3u);
}

TEST_F(SmallWidgets, SkeletonWithoutBundleNameLogsOnceThenReturnsTheGraphicWithoutData) {
    std::vector<std::string> asked;
    Vantor::GameConfig::GameSetting()->assetLoadMode = Vantor::AssetLoadMode::AssetBundleMode;
    auto data = std::make_shared<engine::ui::SkeletonDataAsset>();
    // Notes each request as "bundle/asset" and answers with the same data object, so the test can
    // compare pointers.
    struct Source : ISkeletonDataSource {
        std::vector<std::string>* asked;
        std::shared_ptr<engine::ui::SkeletonDataAsset> data;
        std::shared_ptr<const engine::ui::SkeletonDataAsset> Load(const std::string& ab, const std::string& asset) override {
            asked->push_back(ab + "/" + asset);
            return data;
        }
    } source;
    source.asked = &asked;
    source.data = data;
    Vantor::Served<ISkeletonDataSource>::Install(&source);
    auto* go = Make("Role_Spine");
    auto* g = go->AddComponent<engine::ui::SkeletonGraphic>();
    auto* help = go->AddComponent<SpineHelp_SkeletonGraphic>();
    LogCapture log;
    EXPECT_EQ(help->GetSkeleton(), nullptr);
    EXPECT_EQ(log.Count("Role_Spine : spineAssetBundleName is empty"), 1u);
    // The graphic component is still handed out, though it has no data and the source was never
    // asked.
    EXPECT_EQ(help->SkeletonGraphic_Loadeder(), g);
    EXPECT_EQ(g->skeletonDataAsset, nullptr);
    EXPECT_TRUE(asked.empty());

    // A named skeleton loads "<name>_SkeletonData.asset" from its bundle and re-initialises.
    auto* go2 = Make("Staff_Spine");
    auto* g2 = go2->AddComponent<engine::ui::SkeletonGraphic>();
    auto* help2 = go2->AddComponent<SpineHelp_SkeletonGraphic>();
    // Only the bundle name is set. The asset name is then built from it, giving
    // "worker_1_SkeletonData.asset".
    help2->spineAssetBundleName = "worker_1";
    EXPECT_EQ(help2->GetSkeleton(), g2);
    EXPECT_EQ(g2->skeletonDataAsset, data);
    // Read beforehand, so the check counts the one new initialisation whatever came earlier.
    const int inits = g2->initializeCount();
    help2->LoadSkeletonData("worker_2", "");
    EXPECT_EQ(g2->initializeCount(), inits + 1);
    Vantor::GameConfig::GameSetting()->assetLoadMode = Vantor::AssetLoadMode::EditorMode;
    help2->LoadSkeletonData("worker_3", "w3");  // not in bundle mode: nothing
    EXPECT_EQ(asked, (std::vector<std::string>{"worker_1/worker_1_SkeletonData.asset",
                                               "worker_2/worker_2_SkeletonData.asset"}));
}

TEST_F(SmallWidgets, NotchComponentsMoveOnlyOnANotchedDevice) {
    // The status bar height is 60 in both cases, so HasNotch alone decides. With a notch the top
    // edge drops by 30 and the element goes from 100 to 70.
    struct Case {
        bool notch;
        float offsetY;  // of the top edge
        float posY;     // of the element
    } cases[] = {{false, 0, 100}, {true, -30, 70}};
    for (const Case& c : cases) {
        struct Notch : GlobalMethodScreenServices {
            bool notch = false;
            float GetStatusBarHeight() override { return 60.0f; }
            bool HasNotch() override { return notch; }
        } screen;
        screen.notch = c.notch;
        Vantor::Served<IScreenServices>::Install(&screen);
        auto* cutGo = Make("Top_Bar");
        cutGo->SetActive(false);
        auto* cutRt = cutGo->rectTransform();
        // Stretched over the parent with a zero top offset, so offsetMax.y read afterwards is the
        // shift itself.
        cutRt->anchorMin = {0, 0};
        cutRt->anchorMax = {1, 1};
        cutRt->setOffsetMax({0, 0});
        cutGo->AddComponent<IphoneXCutRact>();
        cutGo->SetActive(true);
        EXPECT_FLOAT_EQ(cutRt->offsetMax().y, c.offsetY) << c.notch;

        auto* setGo = Make("Top_Btn");
        setGo->SetActive(false);
        setGo->transform()->setLocalPosition({0, 100, 0});
        setGo->AddComponent<IphoneXSetting>();
        setGo->SetActive(true);
        EXPECT_FLOAT_EQ(setGo->transform()->localPosition().y, c.posY) << c.notch;
    }
    // Without a rectangle nothing is asked.
    struct Asked : GlobalMethodScreenServices {
        int asked = 0;
        // The comma operator counts the call first and then returns the height.
        float GetStatusBarHeight() override { return ++asked, 60.0f; }
    } screen;
    Vantor::Served<IScreenServices>::Install(&screen);
    int& asked = screen.asked;
    Make("Plain", false)->AddComponent<IphoneXCutRact>();
    EXPECT_EQ(asked, 0);
    // 2340 / 1080 is about 2.17, which counts as tall but not as extra tall.
    engine::Application::SetScreenSize(1080, 2340);
    EXPECT_TRUE(IphoneXSetting::IsTallAspectRatio());
    EXPECT_FALSE(IphoneXSetting::IsExtraTallDevice());
}

}  // namespace
