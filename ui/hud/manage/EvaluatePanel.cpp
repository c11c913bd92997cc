/*
 * Fills the reviews view from the saved reviews and flips the saved flag behind the dialogue
 * button. Widgets names the paths, Bind turns them into handles, and each Show(true) reads the
 * list again through OnShow, so a review that arrives while the view is open appears at the next
 * show. Bind has to run first, because OnShow indexes the row handles up to kRows. The flag itself
 * lives in the player data; the view only redraws from it.
 */
#include "ui/hud/manage/EvaluatePanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/ComButton.h"
#include "player/MallEventRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"
#include "ui/PanelHelpers.h"

using namespace PanelUi;

namespace {
using engine::ui::Image;
using engine::ui::Text;
std::string Row(int i) { return "items/item" + std::to_string(i); }
}  // namespace

std::vector<Vantor::WidgetDecl> EvaluatePanel::Widgets() {
    std::vector<Vantor::WidgetDecl> w{Vantor::Widget<Text>("Title_Text"),          Vantor::Widget<Text>("complanint_Text"),
                                      Vantor::Widget<Text>("complanintDec_text"),  Vantor::Widget<Image>("goodReviewsFill_img"),
                                      Vantor::Widget<Text>("GoodReviews_Text"),    Vantor::Widget<engine::ui::Button>("DialogueDisplay_btn"),
                                      Vantor::Node("DialogueDisplay_btn/DialogueD1_obj"), Vantor::Node("DialogueDisplay_btn/DialogueD2_obj"),
                                      Vantor::Widget<Text>("Dialogue_Text"),       Vantor::Nodes("items", kRows)};
    // Bind keeps just the row object. OnShow looks up icon, ecakuateText and CBtn by name below
    // it, so renaming a child means changing it here and there.
    for (int i = 0; i < kRows; ++i) {
        w.push_back(Vantor::Node(Row(i)));
        w.push_back(Vantor::Widget<Image>(Row(i) + "/icon"));
        w.push_back(Vantor::Widget<Text>(Row(i) + "/ecakuateText"));
        w.push_back(Vantor::Widget<ComButton>(Row(i) + "/CBtn"));
    }
    return w;
}

void EvaluatePanel::Bind(engine::Component& panel, const std::string& p) {
    auto decls = Vantor::Under(p, Widgets());
    // Widgets is relative to the view and so leaves out the view's own node, which root needs.
    decls.push_back(Vantor::Node(p));
    Vantor::PanelBinder b(panel, decls);
    root = H(b.Object(p));
    LanguageMgr::SetTranstionStr(b.Get<Text>(p + "/Title_Text"), 28, 1);
    LanguageMgr::SetTranstionStr(b.Get<Text>(p + "/complanintDec_text"), 28, 3);
    LanguageMgr::SetTranstionStr(b.Get<Text>(p + "/complanint_Text"), 28, 2);
    LanguageMgr::SetTranstionStr(b.Get<Text>(p + "/Dialogue_Text"), 28, 5);
    goodReviewsFill_img = H(b.Get<Image>(p + "/goodReviewsFill_img"));
    GoodReviews_Text = H(b.Get<Text>(p + "/GoodReviews_Text"));
    DialogueD1_obj = H(b.Object(p + "/DialogueDisplay_btn/DialogueD1_obj"));
    DialogueD2_obj = H(b.Object(p + "/DialogueDisplay_btn/DialogueD2_obj"));
    for (int i = 0; i < kRows; ++i) rows_.push_back(H(b.Object(p + "/" + Row(i))));
    // The listener holds a plain this, so it also carries a handle to the view's root and does
    // nothing once that object is gone.
    engine::Handle<engine::GameObject> owner = root;
    if (auto* btn = b.Get<engine::ui::Button>(p + "/DialogueDisplay_btn"))
        btn->onClick().AddListener([this, owner] {
            if (owner) SwitchDialogue();
        });
}

void EvaluatePanel::Show(bool on) {
    if (auto* r = root.get()) r->SetActive(on);
    if (on) OnShow();
}

float EvaluatePanel::CheckGoodReviewsProp() const {
    const auto& list = Mgr()->GetEvaluationSaveList(-1);
    // Without this test an empty list would divide 0 by 0. A null entry counts in the total but
    // not as good: 3 good, 1 bad and 1 null give 3/5 = 0.6.
    if (list.empty()) return 0;
    int good = 0;
    for (auto& e : list)
        if (e && e->goodReview) ++good;
    return static_cast<float>(good) / static_cast<float>(list.size());
}

// Exactly one of the two objects is active. Without player data the flag reads as off, so
// DialogueD2_obj shows.
void EvaluatePanel::ShowDialogueState() {
    const bool on = Mgr()->data && Mgr()->data->DialogueDisplay;
    if (auto* o = DialogueD1_obj.get()) o->SetActive(on);
    if (auto* o = DialogueD2_obj.get()) o->SetActive(!on);
}

void EvaluatePanel::SwitchDialogue() {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    // The flag has to flip before ShowDialogueState, which reads it back from the player data.
    if (Mgr()->data) Mgr()->data->DialogueDisplay = !Mgr()->data->DialogueDisplay;
    ShowDialogueState();
}

void EvaluatePanel::OnShow() {
    const float fill = CheckGoodReviewsProp();
    if (Image* i = goodReviewsFill_img.get()) i->setFillAmount(fill);
    // Rounded, not cut off: 2 good of 3 is 66.67 and reads 67%.
    if (Text* t = GoodReviews_Text.get())
        t->text = "(" + LanguageMgr::GetTranstionStr(28, 4) + std::to_string(static_cast<int>(std::lround(fill * 100))) + "%)";
    ShowDialogueState();
    const auto& list = Mgr()->GetEvaluationSaveList(-1);
    const int count = static_cast<int>(list.size());
    const int chapter = Mgr()->GetGameChaperId();
    // All rows are visited even for a short list, so rows filled by an earlier, longer show are
    // hidden again.
    for (int k = 0; k < kRows; ++k) {
        engine::GameObject* row = rows_[static_cast<size_t>(k)].get();
        if (!row) continue;
        row->SetActive(k < count);
        if (k >= count) continue;
        // Reads the list from its end: with 3 reviews, row 0 takes list[2] and row 2 takes
        // list[0]. Should the list outgrow the rows, the entries at its front are the ones left
        // out.
        const auto& e = list[static_cast<size_t>(count - 1 - k)];
        if (!e) continue;
        if (auto* icon = row->transform()->Find("icon"))
            icon->gameObject()->GetComponent<Image>()->sprite =
                ResMgr::Inst()->LoadTexture("RoleIcon", Customer_DataGetter::GetDataByID(e->roleId).icon);
        const auto& bubble = BubbleSystem_DataGetter::GetDataByID(e->id);
        const std::vector<int32_t>* pair = e->ContentIndex == 1   ? &bubble.CommentText1
                                           : e->ContentIndex == 2 ? &bubble.CommentText2
                                           : e->ContentIndex == 3 ? &bubble.CommentText3
                                                                  : nullptr;
        Text* text = row->transform()->Find("ecakuateText")->gameObject()->GetComponent<Text>();
        if (pair) {
            // The texts of ids 1 and 2 take the shop's name as an argument, looked up from the
            // review's room in the current chapter.
            if (e->id == 1 || e->id == 2)
                LanguageMgr::SetTranstionStr(text, pair, {LanguageArg(StoreAreaBasic_DataGetter::GetDataByID(e->roomId, chapter).OutletNameID)});
            else
                LanguageMgr::SetTranstionStr(text, pair);
        }
        if (auto* c = row->transform()->Find("CBtn")->gameObject()->GetComponent<ComButton>()) {
            if (e->goodReview)
                c->SetNormal();
            else
                c->SetGray();
        }
    }
}
