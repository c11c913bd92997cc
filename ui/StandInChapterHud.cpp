/*
 * Turns the three chapter HUD requests into by-name ShowUI calls, without data, on whichever
 * IScreens is served at that moment; the button passed to ShowChoice3PackPanel is ignored.
 */
#include "ui/IChapterHud.h"
#include "ui/IScreens.h"

namespace {
class StandInChapterHud : public IChapterHud {
public:
    void ShowTopmostPanel() override { Vantor::Served<IScreens>::Get().ShowUI("TopmostPanel"); }
    void ShowMainMenuPanel() override { Vantor::Served<IScreens>::Get().ShowUI("MainMenuPanel"); }
    void ShowChoice3PackPanel(WishHouseOpenBtn*) override { Vantor::Served<IScreens>::Get().ShowUI("Choice3PackPanel"); }
};
}  // namespace

IChapterHud& ChapterHudStandIn() {
    static StandInChapterHud s;
    return s;
}
