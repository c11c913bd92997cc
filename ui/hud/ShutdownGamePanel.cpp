/*
 * Puts up an idle screen that holds game time almost still, saves as it opens and, on closing,
 * restores the speed and leads on to the offline earnings. ShutdownGameScreen is the front for
 * callers: it opens and queries the panel by name and turns player input into the panel's Close.
 * Both ways out clear GlobalMethod::isOpenHangPanel, the flag that decides whether input matters
 * here.
 */
#include "ui/hud/ShutdownGamePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "mall/scene/WishHouseOpenBtn.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveDataMgr.h"

ShutdownGamePanel::ShutdownGamePanel() {
    uiLevel = Vantor::UILevel::Front;
    SetFrameHooks(true, false, false);
}

std::vector<Vantor::WidgetDecl> ShutdownGamePanel::Widgets() {
    return {Vantor::Widget<engine::ui::Button>("CloseBtn_Btn"), Vantor::Widget<engine::ui::Text>("Desc1_Text"),
            Vantor::Widget<engine::ui::Text>("Click_Text")};
}

void ShutdownGamePanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    LanguageMgr::SetTranstionStr(bind.Get<engine::ui::Text>("Desc1_Text"), 41, 1);
    LanguageMgr::SetTranstionStr(bind.Get<engine::ui::Text>("Click_Text"), 41, 2);
    engine::Handle<ShutdownGamePanel> self(this);
    if (auto* b = bind.Get<engine::ui::Button>("CloseBtn_Btn"))
        b->onClick().AddListener([self] {
            if (self) self->Close();
        });
}

void ShutdownGamePanel::OnShow(UIDataPtr) {
    auto* mgr = Vantor::PlayerDataMgr::Inst();
    // Set before SaveData so that the save already contains it.
    mgr->SetOfflineTime(mgr->GetGameChaperId());
    mgr->SaveData();
    transform()->SetAsLastSibling();
}

// Pulls any scale of 0.1 or more down to 0.01, which also slows the game when the panel first
// updates. The panel's own 0.01 is below the limit and left alone.
void ShutdownGamePanel::Update() {
    // Another screen restoring the speed while this one is up is undone.
    if (engine::Time::timeScale() >= 0.1f) engine::Time::setTimeScale(kTimeScale);
}

// The speed reset and the hiding belong together: were Update still running, it would take the
// scale of 1 back to 0.01.
void ShutdownGamePanel::Close() {
    engine::Time::setTimeScale(1);
    Vantor::UIMgr::Inst()->HideUI<ShutdownGamePanel>();
    GlobalMethod::isOpenHangPanel = false;
    if (auto* wish = WishHouseOpenBtn::Existing()) wish->ComputeTime();
    SaveDataMgr::Inst()->ShowOfflinePanel();
}

// By name through the screens' seam, so that without a panel manager the request is recorded.
void ShutdownGameScreen::Show() { Vantor::Served<IScreens>::Get().ShowUI("ShutdownGamePanel"); }

bool ShutdownGameScreen::IsShow() { return Vantor::Served<IScreens>::Get().CheckUIisShow("ShutdownGamePanel"); }

// Does nothing unless the hang-up flag is set. A shown panel goes through its own Close, so the
// wish-house time and the offline screen follow; the fallback below skips those two.
void ShutdownGameScreen::PlayerActed() {
    if (!GlobalMethod::isOpenHangPanel) return;
    Vantor::UIMgr* mgr = Vantor::UIMgr::Existing();
    if (auto* p = mgr ? mgr->GetUIByAllUIDic<ShutdownGamePanel>() : nullptr; p && IsShow()) {
        p->Close();
        return;
    }
    // No screen could be shown (no panel manager): give the game back all the same.
    engine::Time::setTimeScale(1);
    GlobalMethod::isOpenHangPanel = false;
    Vantor::Served<IScreens>::Get().HideUI("ShutdownGamePanel");
}

namespace Vantor {
template <> IShutdownGamePanel& Served<IShutdownGamePanel>::StandIn() { return ShutdownGameScreen::Get(); }
template <> const char* Served<IShutdownGamePanel>::Name() { return "IShutdownGamePanel"; }
}  // namespace Vantor

// Built at the first call and then shared, independent of whether the panel exists.
ShutdownGameScreen& ShutdownGameScreen::Get() {
    static ShutdownGameScreen s;
    return s;
}
