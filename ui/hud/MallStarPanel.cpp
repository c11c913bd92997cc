/*
 * Shows the mall's stars against the number the next chapter requires, with the progress as a
 * percentage. OnInit sets the fixed texts, wires both closing buttons and keeps handles to the two
 * changing labels. OnShow then fills those labels from the player's data each time the panel is
 * shown.
 */
#include "ui/hud/MallStarPanel.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/language/LanguageMgr.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"

std::vector<Vantor::WidgetDecl> MallStarPanel::Widgets() {
    return {Vantor::Widget<engine::ui::Text>("Title_Text"), Vantor::Widget<engine::ui::Text>("Dec_Text"),
            Vantor::Widget<engine::ui::Text>("score_Text"), Vantor::Widget<engine::ui::Text>("rewardDec_Text"),
            Vantor::Widget<engine::ui::Button>("Bg_Btn"), Vantor::Widget<engine::ui::Button>("CloseBtn_Btn")};
}

void MallStarPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    LanguageMgr::SetTranstionStr(bind.Get<engine::ui::Text>("Title_Text"), 68, 1);
    LanguageMgr::SetTranstionStr(bind.Get<engine::ui::Text>("Dec_Text"), 68, 2);
    score_Text = engine::Handle<engine::ui::Text>(bind.Get<engine::ui::Text>("score_Text"));
    rewardDec_Text = engine::Handle<engine::ui::Text>(bind.Get<engine::ui::Text>("rewardDec_Text"));
    // The listeners outlive this call, so they hold a handle and do nothing once the panel is
    // gone.
    engine::Handle<MallStarPanel> self(this);
    for (const char* b : {"Bg_Btn", "CloseBtn_Btn"})
        if (auto* btn = bind.Get<engine::ui::Button>(b))
            btn->onClick().AddListener([self] {
                if (!self) return;
                AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
                self->ClosePanel();
            });
}

// The division is done in double and the result cut to a whole number: 150 of 200 stars gives 75%,
// and 1 of 3 gives 33%.
void MallStarPanel::OnShow(UIDataPtr) {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_panelClick);
    auto* mgr = Vantor::PlayerDataMgr::Inst();
    const int s = mgr->GetMallStar(-1);
    // The requirement is taken from the row whose id follows the current chapter's.
    const int r = ChapterMap_DataGetter::GetDataByID(mgr->GetGameChaperId() + 1).ChapterStarRequire;
    // A next chapter that asks for no stars is reached already.
    int pct = r > 0 ? static_cast<int>(static_cast<double>(s) / r * 100) : 100;
    if (pct < 0) pct = 0;
    if (auto* t = score_Text.get()) t->text = std::to_string(s) + "<color=#FFFFFF>/" + std::to_string(r) + "</color>";
    if (auto* t = rewardDec_Text.get())
        t->text = LanguageMgr::GetTranstionStr(68, 3) + "  <color=#34ff42>" + std::to_string(pct) + "%</color>";
}
