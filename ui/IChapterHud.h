#pragma once
// The HUD panels the chapter set-up shows (UIMgr.ShowUI of TopmostPanel, then MainMenuPanel, no
// panel data) and the wish house's pack panel. Served by a stand-in that goes through StandInScreens until the panels exist.
#include "framework/startup/StandIns.h"

class WishHouseOpenBtn;

struct IChapterHud {
    virtual ~IChapterHud() = default;
    virtual void ShowTopmostPanel() = 0;
    virtual void ShowMainMenuPanel() = 0;
    // UIMgr.ShowUI of Choice3PackPanel (no panel data), then its button reference nw = `nw`.
    virtual void ShowChoice3PackPanel(WishHouseOpenBtn* nw) = 0;
};

IChapterHud& ChapterHudStandIn();
template <>
inline IChapterHud& Vantor::Served<IChapterHud>::StandIn() { return ChapterHudStandIn(); }
template <>
inline const char* Vantor::Served<IChapterHud>::Name() { return "IChapterHud"; }
