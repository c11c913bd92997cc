/*
 * Shows three small prompts and records the player's answers. Buttons are wired once in OnInit
 * through Wire, while texts that depend on the moment are set in OnShow. The two rating prompts
 * leave their answers as marks in the player data, which may be absent. The cloud prompt goes
 * further: it writes the cloud copy to a file and ends the game.
 */
#include "ui/hud/prompts/ReviewPrompts.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/files/BinarySerializHelp.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/CoroutineManager.h"
#include "framework/language/LanguageMgr.h"
#include "player/BattleRecords.h"
#include "player/ModuleRequest.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "services/DeviceMgrs.h"
#include "ui/PanelHelpers.h"

using namespace PanelUi;

namespace {
using engine::ui::Button;
using engine::ui::Text;
// f is a plain function pointer, so handlers cannot capture and receive the panel as their
// argument. The handle is tested at each click, which makes a click after the panel's end do
// nothing; a button that is not found is skipped.
template <class P>
void Wire(Vantor::PanelBinder& b, P* panel, const char* name, void (*f)(P&)) {
    engine::Handle<P> self(panel);
    if (auto* btn = b.Get<Button>(name))
        btn->onClick().AddListener([self, f] {
            if (self) f(*self);
        });
}
// Returns null when there is no player data, so callers must test the result. Otherwise the record
// is created on first use and stays owned by the player data; use the pointer at once and do not
// keep it.
PlayerInappReviewData* Review() {
    auto d = Mgr()->data;
    if (!d) return nullptr;
    if (!d->playerInappReviewData) d->playerInappReviewData = std::make_shared<PlayerInappReviewData>(0);
    return d->playerInappReviewData.get();
}
}  // namespace

std::vector<Vantor::WidgetDecl> GoogleAppraisalPanel::Widgets() {
    return {Vantor::Widget<Text>("Title_Text"), Vantor::Widget<Text>("Confirm_Btn/ConfirmText_Text"),
            Vantor::Widget<Text>("Cancle_Btn/CancleText_Text"), Vantor::Widget<Button>("Confirm_Btn"),
            Vantor::Widget<Button>("Cancle_Btn")};
}
void GoogleAppraisalPanel::OnInit() {
    Vantor::PanelBinder b(*this, Widgets());
    Wire<GoogleAppraisalPanel>(b, this, "Confirm_Btn", [](GoogleAppraisalPanel& p) { p.Confirm(); });
    Wire<GoogleAppraisalPanel>(b, this, "Cancle_Btn", [](GoogleAppraisalPanel& p) { p.Cancel(); });
}
void GoogleAppraisalPanel::OnShow(UIDataPtr) {
    Vantor::PanelBinder b(*this, Widgets());
    LanguageMgr::SetTranstionStr(b.Get<Text>("Title_Text"), 69, 1);
    LanguageMgr::SetTranstionStr(b.Get<Text>("Confirm_Btn/ConfirmText_Text"), 69, 2);
    LanguageMgr::SetTranstionStr(b.Get<Text>("Cancle_Btn/CancleText_Text"), 69, 3);
}
void GoogleAppraisalPanel::Confirm() {
    // Set before the review call, so the mark says that the player pressed confirm, not how the
    // review ended.
    if (auto* r = Review()) r->isReviewed = true;
    TessoraSDKUtilsMgr::Inst()->InAppReview();
}
// Counts every refusal besides marking it, so a second cancel raises cancleTime again while
// isCancle just stays true. The panel closes even when there is no player data to write to.
void GoogleAppraisalPanel::Cancel() {
    if (auto* r = Review()) {
        r->isCancle = true;
        ++r->cancleTime;
    }
    ClosePanel();
}

std::vector<Vantor::WidgetDecl> GoogleEvaluatePanel::Widgets() {
    return {Vantor::Widget<Text>("title_text"),       Vantor::Widget<Text>("name_text"),    Vantor::Widget<Text>("profit1_Text"),
            Vantor::Widget<Text>("profit2_Text"),     Vantor::Widget<Text>("profit1Time_Text"), Vantor::Widget<Text>("Desc_text"),
            Vantor::Widget<Text>("award_Text"),       Vantor::Widget<Text>("Yes_Nbtn/Yes_Text"), Vantor::Widget<Text>("No_Nbtn/No_Text"),
            Vantor::Widget<Button>("Yes_Nbtn"),       Vantor::Widget<Button>("No_Nbtn")};
}
void GoogleEvaluatePanel::OnInit() {
    Vantor::PanelBinder b(*this, Widgets());
    // Its own group: the shop details hold group 38, and one text cannot serve both.
    const std::pair<const char*, std::pair<int, int>> texts[] = {
        {"title_text", {78, 1}}, {"name_text", {78, 2}},  {"profit1_Text", {78, 3}},       {"profit2_Text", {78, 3}},
        {"Desc_text", {78, 4}},  {"award_Text", {78, 5}}, {"Yes_Nbtn/Yes_Text", {78, 6}}, {"No_Nbtn/No_Text", {78, 7}}};
    // These texts are fixed, so they are set once here; the revenue figure changes and is left to
    // OnShow. Both profit labels share entry 3 of the group.
    for (const auto& [path, gl] : texts) LanguageMgr::SetTranstionStr(b.Get<Text>(path), gl.first, gl.second);
    Wire<GoogleEvaluatePanel>(b, this, "Yes_Nbtn", [](GoogleEvaluatePanel& p) {
        engine::Log::Info("跳转到Google评价界面");
        // Without player data the answer is not recorded, but the panel still closes.
        if (Mgr()->data) Mgr()->data->GoogleEvaluate = true;
        p.ClosePanel();
    });
    Wire<GoogleEvaluatePanel>(b, this, "No_Nbtn", [](GoogleEvaluatePanel& p) { p.ClosePanel(); });
}
void GoogleEvaluatePanel::OnShow(UIDataPtr) {
    Vantor::PanelBinder b(*this, Widgets());
    // Reads the revenue of the current chapter anew on each show. If NumberExtension gives "250",
    // the label reads "(250/min)".
    if (Text* t = b.Get<Text>("profit1Time_Text"))
        t->text = "(" + GlobalMethod::Inst()->NumberExtension(Mgr()->GetShoppingMallRevenue(Mgr()->GetGameChaperId())) + "/min)";
}

std::vector<Vantor::WidgetDecl> GameplayLogin::Widgets() {
    return {Vantor::Widget<Text>("Title_Text"),           Vantor::Widget<Text>("Warning_Text"),
            Vantor::Widget<Text>("Cancle_Btn/CancleBtn_Text"), Vantor::Widget<Text>("Comfirm_Btn/ComfirmBtn_Text"),
            Vantor::Widget<Button>("Close_Btn"),          Vantor::Widget<Button>("Cancle_Btn"),
            Vantor::Widget<Button>("Comfirm_Btn")};
}
void GameplayLogin::OnInit() {
    Vantor::PanelBinder b(*this, Widgets());
    // Close and cancel are the same answer: nothing is written and the game goes on.
    Wire<GameplayLogin>(b, this, "Close_Btn", [](GameplayLogin& p) { p.ClosePanel(); });
    Wire<GameplayLogin>(b, this, "Cancle_Btn", [](GameplayLogin& p) { p.ClosePanel(); });
    Wire<GameplayLogin>(b, this, "Comfirm_Btn", [](GameplayLogin& p) { p.Confirm(); });
}
void GameplayLogin::OnShow(UIDataPtr uiDataBase) {
    // A null or differently typed argument leaves data_ as the last show set it. With no data at
    // all, ask is false and the texts of the restore form appear.
    if (auto d = std::dynamic_pointer_cast<GameplayLoginData>(uiDataBase)) data_ = d;
    const bool ask = data_ && data_->m_askAuthenticate;
    Vantor::PanelBinder b(*this, Widgets());
    LanguageMgr::SetTranstionStr(b.Get<Text>("Title_Text"), 13, ask ? 14 : 19);
    LanguageMgr::SetTranstionStr(b.Get<Text>("Warning_Text"), 13, ask ? 15 : 21);
    LanguageMgr::SetTranstionStr(b.Get<Text>("Cancle_Btn/CancleBtn_Text"), 1, 12);
    LanguageMgr::SetTranstionStr(b.Get<Text>("Comfirm_Btn/ComfirmBtn_Text"), 1, 11);
}
// Only the restore form does more than close: it needs data_ with m_askAuthenticate false and a
// cloud copy. When the copy is null the panel closes and the game keeps running.
void GameplayLogin::Confirm() {
    if (data_ && !data_->m_askAuthenticate) {
        engine::Log::Info("退出APP");
        if (auto cloud = data_->m_playerCloudData) {
            // Has to precede the write, because the mark must be part of the saved copy.
            if (cloud->moduleRequest) cloud->moduleRequest->loadFromCloud = true;
            BinarySerializHelp::SerializeObjByThread(engine::Application::PersistentDataPath() + "/" + kCloudFile, cloud.get());
            GlobalMethod::Inst()->FireBaseSendEvent("CloudLoadSucc");
            // The game quits only once the copy is on disk.
            CoroutineManager::Inst()->DelayToDo(3, [] {
                // The delay alone does not prove that the writing thread is done; quitting without
                // this wait could leave the file incomplete. The callback captures nothing, so it
                // does not depend on the panel, which is closed by then.
                BinarySerializHelp::WaitForPendingWrites();
                engine::Application::Quit();
            });
        }
    }
    ClosePanel();
}
