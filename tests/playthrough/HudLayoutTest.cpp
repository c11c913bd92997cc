// Where the HUD's pieces lie on the screen as a player sees them: the top bar (gold, stars,
// jewels, the gold box's revenue read-out) and the button bar beneath it are two panels laid
// over each other, so nothing keeps their pieces apart but their layouts.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDriver.h"
#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

struct Piece {
    std::string name;
    engine::ui::ScreenRect rect;
};

// The shown top-level pieces of a shown panel that take room on the screen.
std::vector<Piece> Pieces(const std::string& panel) {
    std::vector<Piece> out;
    engine::GameObject* root = engine::ui::UiDriver::FindPanel(panel);
    if (!root) return out;
    for (auto& child : root->children()) {
        engine::GameObject* g = child.get();
        auto* rt = g->activeInHierarchy() ? g->rectTransform() : nullptr;
        auto r = rt ? engine::ui::EventSystem::GetScreenRect(rt) : std::nullopt;
        if (r && r->size().x >= 1 && r->size().y >= 1) out.push_back({panel + "/" + g->name(), *r});
    }
    return out;
}

bool Overlap(const engine::ui::ScreenRect& a, const engine::ui::ScreenRect& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

TEST_F(PlayThrough, TheTopBarsPiecesAndTheButtonBarBeneathLieApartWithTheGoldBoxsReadOutShown) {
    LoadFixture("ten_shops");
    ASSERT_TRUE(IsShown("TopmostPanel") && IsShown("MainMenuPanel")) << Panels();
    // The gold box tapped: its revenue read-out drops beneath it.
    Press("TopmostPanel", "GoldBG_btn");
    const std::vector<Piece> top = Pieces("TopmostPanel"), bar = Pieces("MainMenuPanel");
    bool readOut = false, doubleIncome = false;
    for (const Piece& t : top) readOut = readOut || t.name == "TopmostPanel/Revenue_obj";
    for (const Piece& b : bar) doubleIncome = doubleIncome || b.name == "MainMenuPanel/DoubleIncome_Btn";
    ASSERT_TRUE(readOut && doubleIncome) << "the read-out and the x2 income button are both on the screen";
    for (const Piece& t : top)
        for (const Piece& b : bar)
            EXPECT_FALSE(Overlap(t.rect, b.rect)) << t.name << " [" << t.rect.xMin << "," << t.rect.yMin << " - " << t.rect.xMax
                                                  << "," << t.rect.yMax << "] lies over " << b.name << " [" << b.rect.xMin
                                                  << "," << b.rect.yMin << " - " << b.rect.xMax << "," << b.rect.yMax << "]";
}

}  // namespace
