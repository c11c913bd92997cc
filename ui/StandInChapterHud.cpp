#include "ui/IChapterHud.h"
#include "ui/StandInScreens.h"

namespace {
class StandInChapterHud : public IChapterHud {
public:
    void ShowTopmostPanel() override { StandInScreens::ShowUI("TopmostPanel"); }
    void ShowMainMenuPanel() override { StandInScreens::ShowUI("MainMenuPanel"); }
    void ShowChoice3PackPanel(WishHouseOpenBtn*) override { StandInScreens::ShowUI("Choice3PackPanel"); }
};
}  // namespace

IChapterHud& ChapterHudStandIn() {
    static StandInChapterHud s;
    return s;
}
