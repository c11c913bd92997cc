/*
 * Shows and hides panels that scale, slide, fade or have no animation, and checks what they look
 * like at the start, on the way and at the end. The manager starts the change and the tests then
 * step a counted number of frames, so the results depend on the frame count and not on real time.
 * Two tests cut one animation short with the opposite one, where the last request has to win.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace uitest;
using engine::Vector3;

namespace {

// 30 frames of 1/60 s make the default 0.5 s.
constexpr int kHalfSecond = 30;

TEST_F(UiTest, ScaleShowAndHideStartAndEndValues) {
    mgr->ShowUI<ScalePanel>();
    auto* p = mgr->GetUIByAllUIDic<ScalePanel>();
    auto* group = p->animCanvasGroup.get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(p->transform()->localScale(), Vector3::Zero());
    EXPECT_EQ(group->alpha, 0);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    Frames(4);  // exponential ease-out: most of the way early
    // Four of 30 frames is 0.133 of the time. An exponential ease-out, 1 - 2^(-10t), is then at
    // about 0.60, where a linear one would be at 0.13.
    float early = p->transform()->localScale().x;
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(early, 1.0f);
    Frames(kHalfSecond - 4);
    EXPECT_EQ(p->transform()->localScale(), Vector3::One());
    EXPECT_EQ(group->alpha, 1);
    mgr->HideUI<ScalePanel>();
    // OnHide is journaled as soon as the hide is asked for, not when the animation is over.
    EXPECT_EQ(J().lines.back(), "ScalePanel.OnHide");
    EXPECT_TRUE(p->gameObject()->activeSelf());  // still visible while it shrinks
    // The panel is still active after 29 frames and inactive after the 30th, so deactivation
    // belongs to the very end of the animation.
    Frames(kHalfSecond - 1);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    Frames(1);
    EXPECT_EQ(p->transform()->localScale(), Vector3::Zero());
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    // Every show replays the same animation with the same sequences.
    auto seq = p->showSeq;
    mgr->ShowUI<ScalePanel>();
    Frames(kHalfSecond);
    EXPECT_EQ(p->transform()->localScale(), Vector3::One());
    EXPECT_EQ(p->showSeq, seq);
    // Hiding keeps the panel object, so a second show doesn't initialize it again.
    EXPECT_EQ(J().Count("ScalePanel.OnInit"), 1u);
}

// The offsets are the canvas size plus 2: 722 to the left for a width of 720, 1282 up for a height
// of 1280. A hide ends at the same place the show started from.
TEST_F(UiTest, SlidesStartOffScreenAndDeactivateAtTheEnd) {
    struct Case {
        bool horiz;
        engine::Vector2 off;
    } cases[] = {{true, {-722, 0}}, {false, {0, 1282}}};  // the canvas is 720 x 1280
    for (auto& c : cases) {
        SetUp();
        UIBase* p;
        if (c.horiz) {
            mgr->ShowUI<HorizPanel>();
            p = mgr->GetUIByAllUIDic<HorizPanel>();
        } else {
            mgr->ShowUI<VertPanel>();
            p = mgr->GetUIByAllUIDic<VertPanel>();
        }
        auto* rt = p->gameObject()->rectTransform();
        EXPECT_EQ(rt->anchoredPosition(), c.off) << c.horiz;
        Frames(kHalfSecond);
        EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{0, 0}));
        p->ClosePanel();
        Frames(kHalfSecond);
        EXPECT_EQ(rt->anchoredPosition(), c.off);
        EXPECT_FALSE(p->gameObject()->activeSelf());
        // The next show starts from off screen again.
        p->ClosePanel();
        if (c.horiz) mgr->ShowUI<HorizPanel>();
        else mgr->ShowUI<VertPanel>();
        EXPECT_EQ(rt->anchoredPosition(), c.off);
    }
}

TEST_F(UiTest, FadeShowsFromTransparent) {
    mgr->ShowUI<FadePanel>();
    auto* p = mgr->GetUIByAllUIDic<FadePanel>();
    EXPECT_EQ(p->animCanvasGroup->alpha, 0);
    EXPECT_EQ(p->transform()->localScale(), Vector3::One());
    Frames(kHalfSecond);
    EXPECT_EQ(p->animCanvasGroup->alpha, 1);
}

// The hide is stopped after 10 of its 30 frames. Waiting 60 frames leaves time for a hide that was
// still running to end and deactivate the panel.
TEST_F(UiTest, ShowDuringHidePausesTheHide) {
    mgr->ShowUI<ScalePanel>();
    Frames(kHalfSecond);
    mgr->HideUI<ScalePanel>();
    Frames(10);
    mgr->ShowUI<ScalePanel>();
    auto* p = mgr->GetUIByAllUIDic<ScalePanel>();
    Frames(kHalfSecond * 2);
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_EQ(p->transform()->localScale(), Vector3::One());
}

// A show that kept running beside the hide would pull the scale back up, so the end values are
// checked after a full half second.
TEST_F(UiTest, HideDuringShowStopsTheShowWhereItIs) {
    mgr->ShowUI<ScalePanel>();
    Frames(2);
    auto* p = mgr->GetUIByAllUIDic<ScalePanel>();
    mgr->HideUI<ScalePanel>();
    Frames(kHalfSecond);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(p->transform()->localScale(), Vector3::Zero());
}

TEST_F(UiTest, PanelWithoutAnimationIsImmediateAndGetsNoGroup) {
    mgr->ShowUI<PanelA>();
    auto* p = mgr->GetUIByAllUIDic<PanelA>();
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_EQ(p->gameObject()->GetComponent<engine::ui::CanvasGroup>(), nullptr);
    EXPECT_EQ(p->showSeq, nullptr);
    bool activeDuringAction = false;
    // The action runs before the panel is deactivated, and both happen before HideUI returns, as
    // no frame is stepped here.
    mgr->HideUI<PanelA>([&] { activeDuringAction = p->gameObject()->activeSelf(); });
    EXPECT_TRUE(activeDuringAction);
    EXPECT_FALSE(p->gameObject()->activeSelf());
}

}  // namespace
