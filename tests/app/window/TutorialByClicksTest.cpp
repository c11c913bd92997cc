// Chapter 1's tutorial played in the window by mouse clicks alone, from what the picture shows:
// the pointing hand (its yellow), the tutorial's copy of the upgrade button (its green, held down
// to repeat) and the dialog box (a click goes on). The game's state is read only to know that the
// tutorial has ended. A screenshot of each new kind of step is kept.
#include "tests/app/window/WindowFixture.h"

#include <cstdio>

#include "player/PlayerDataMgr.h"
#include "player/SaveEnums.h"
#include "tutorial/GameGuidePanel.h"

namespace {

using window_test::Picture;
using window_test::WindowGame;

// The overlay's looks (data/panels/GameGuidePanel.yaml).
constexpr uint32_t kHand = 0xffd34d, kCopy = 0x3fbf5a, kDialog = 0xfff7e6;

class TutorialByClicks : public WindowGame {};

TEST_F(TutorialByClicks, ClickingWhereTheHandIsDrawnFinishesChapterOnesTutorial) {
    Boot(false, 5);
    if (!session) return;
    auto done = [] {
        return Vantor::PlayerDataMgr::Inst()->GetCurGuideRate() >= GuideStep::guideOver && !GameGuidePanel::Shown();
    };
    // Hand and copy are at least ~60 canvas units big; the dialog box is wide.
    const int hand = static_cast<int>(60 * session->window().scale()), box = static_cast<int>(200 * session->window().scale());
    int hands = 0, holds = 0, dialogs = 0, shots = 0;
    std::string last;
    for (int i = 0; i < 900 && !done(); ++i) {
        Seconds(0.5);
        const Picture pic = Look();
        std::string kind;
        engine::Vector2 at;
        if (auto b = pic.Find(kHand, hand, hand)) kind = "hand", at = pic.ScreenCentre(*b);
        else if (auto c = pic.Find(kCopy, hand, hand / 2)) kind = "copy", at = pic.ScreenCentre(*c);
        else if (auto d = pic.Find(kDialog, box, box / 2)) kind = "dialog", at = pic.ScreenCentre(*d);
        if (kind.empty()) continue;
        if (kind != last && shots < 40) {
            char name[64];
            std::snprintf(name, sizeof name, "tutorial_%02d_%s", ++shots, kind.c_str());
            Shot(name);
        }
        last = kind;
        if (kind == "copy") {
            ++holds;
            Hold(at, 1.5);
        } else {
            (kind == "hand" ? hands : dialogs)++;
            Click(at);
        }
    }
    std::printf("tutorial by clicks: %d hands, %d dialog clicks, %d holds\n", hands, dialogs, holds);
    EXPECT_TRUE(done()) << "the tutorial ends; it stood at step "
                        << static_cast<int>(Vantor::PlayerDataMgr::Inst()->GetCurGuideRate());
    EXPECT_GT(hands, 10) << "the tutorial's hands were clicked where they were drawn";
    EXPECT_GT(holds, 0);
    Shot("tutorial_done");
}

}  // namespace
