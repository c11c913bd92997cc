/*
 * Runs a reward box from the offer to the payout. OnShow presents the box and its chances, and
 * OnOpen or OnTicket settles how it is paid for and calls OpenBox, which rolls the awards and
 * books them as pending in the player data before the first card appears. ShowNextCard and
 * OnCardShown then alternate until the cards run out or the player skips, and SummaryStep lays out
 * the closing view. OnHide pays whatever is still pending, so leaving at any stage loses nothing.
 * Delayed callbacks carry the generation_ they started under and stop when it has moved on.
 */
#include "ui/store/box/OpenBoxPanel.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/audio/AudioMgr.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/ComButton.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/RankingSave.h"
#include "services/AnalyticsMgrs.h"
#include "services/RewardedAdMgr.h"
#include "tables/Box.h"
#include "tables/Worker.h"
#include "ui/PanelScreens.h"
#include "ui/store/StorePanel.h"
#include "ui/store/box/CardItem.h"
#include "ui/PanelHelpers.h"

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Text;
using Vantor::PlayerDataMgr;

using namespace PanelUi;

namespace {

// Grows a short list to three entries, so a caller may index it with any valid box kind. Null
// means there is no player data. The pointer reaches into that data, so writes through it change
// the real counts.
std::vector<int32_t>* BoxCounts() {
    Vantor::PlayerData* d = Mgr()->data.get();
    if (!d) return nullptr;
    if (d->openBoxNum.size() < 3) d->openBoxNum.resize(3, 0);
    return &d->openBoxNum;
}
int32_t* TicketCount(int kind) {
    auto r = Mgr()->GetRankingSave();
    if (!r) return nullptr;
    // The fields run against the box kinds: kind 0 uses boxAward_6, kind 2 uses boxAward_4.
    return kind == 0 ? &r->boxAward_6 : kind == 1 ? &r->boxAward_5 : kind == 2 ? &r->boxAward_4 : nullptr;
}
// Indexed by box kind for the box and by grade minus 1 for the card, so both have to stay within 0
// to 2.
const char* const kSkins[] = {"01", "02", "03"};

}  // namespace

std::vector<Vantor::WidgetDecl> OpenBoxPanel::Widgets() {
    using namespace Vantor;
    using engine::ui::Image;
    using engine::ui::SkeletonGraphic;
    std::vector<WidgetDecl> w = {
        Widget<Text>("name_Text"),        Widget<Text>("title_Text"),        Node("counterFrame_obj"),
        Widget<Text>("counterFrame_obj/counter_Text"), Widget<Button>("ticket_btn"), Widget<Text>("ticket_btn/ticket_Text"),
        Widget<ComButton>("open_btn"),    Widget<Text>("open_btn/open_Text"), Node("open_btn/ads_obj"),
        Node("open_btn/jewel_obj"),       Widget<Text>("clickHint_Text"),    Widget<Text>("revealHint_Text"),
        Node("bg2_obj"),                  Node("clipEffect_obj"),            Node("light_obj"),
        Widget<SkeletonGraphic>("boxAnim"), Widget<SkeletonGraphic>("cardAnim"), Widget<Button>("next_btn"),
        Widget<Button>("showAll_btn"),    Widget<Button>("summaryClose_btn"), Widget<Text>("summaryClose_btn/summaryClose_Text"),
        Widget<Button>("close_btn"),      Widget<Button>("bgClose_btn"),     List<CardItem>("summary_trans", 10),
        Widget<CardItem>("cardItem"),     Nodes("boxIcons", 3),              Nodes("probs", 4),
    };
    for (int t = 1; t <= 4; ++t) {
        w.push_back(Widget<Text>(engine::Format("probs/prob{0}/num_Text", t)));
        w.push_back(Widget<Text>(engine::Format("probs/prob{0}/chance_Text", t)));
    }
    // The reveal card's widgets are declared from here too, under its path, while the ten summary
    // cards are declared as a list.
    for (auto& d : Under("cardItem", CardItem::Widgets())) w.push_back(d);
    return w;
}

// The card and chance lists are appended to, so this has to run once per panel; a second run would
// double their entries and the button listeners.
void OpenBoxPanel::OnInit() {
    using engine::ui::SkeletonGraphic;
    Vantor::PanelBinder bind(*this, Widgets());
    name_Text = bind.Get<Text>("name_Text");
    title_Text = bind.Get<Text>("title_Text");
    counterFrame_obj = bind.Object("counterFrame_obj");
    counter_Text = bind.Get<Text>("counterFrame_obj/counter_Text");
    ticket_btn = bind.Get<Button>("ticket_btn");
    ticket_Text = bind.Get<Text>("ticket_btn/ticket_Text");
    open_btn = bind.Get<ComButton>("open_btn");
    open_Text = bind.Get<Text>("open_btn/open_Text");
    ads_obj = bind.Object("open_btn/ads_obj");
    jewel_obj = bind.Object("open_btn/jewel_obj");
    clickHint_Text = bind.Get<Text>("clickHint_Text");
    revealHint_Text = bind.Get<Text>("revealHint_Text");
    bg2_obj = bind.Object("bg2_obj");
    clipEffect_obj = bind.Object("clipEffect_obj");
    light_obj = bind.Object("light_obj");
    boxAnim = bind.Get<SkeletonGraphic>("boxAnim");
    cardAnim = bind.Get<SkeletonGraphic>("cardAnim");
    next_btn = bind.Get<Button>("next_btn");
    showAll_btn = bind.Get<Button>("showAll_btn");
    summaryClose_btn = bind.Get<Button>("summaryClose_btn");
    summaryClose_Text = bind.Get<Text>("summaryClose_btn/summaryClose_Text");
    close_btn = bind.Get<Button>("close_btn");
    bgClose_btn = bind.Get<Button>("bgClose_btn");
    cardItem = bind.Get<CardItem>("cardItem");
    if (cardItem) cardItem->Bind(this);
    for (CardItem* c : bind.Children<CardItem>("summary_trans")) {
        c->Bind(this);
        c->gameObject()->SetActive(false);
        cardItemList.push_back(c);
    }
    boxIcons = bind.ChildObjects("boxIcons");
    probRows = bind.ChildObjects("probs");
    // Entry t - 1 belongs to tier t in both lists and in probRows, which OnShow walks with the
    // same index. A text the layout lacks is kept as null to hold its place.
    for (int t = 1; t <= 4; ++t) {
        probNum.push_back(bind.Get<Text>(engine::Format("probs/prob{0}/num_Text", t)));
        probChance.push_back(bind.Get<Text>(engine::Format("probs/prob{0}/chance_Text", t)));
    }
    SetLang(clickHint_Text, 72, 6);
    SetLang(revealHint_Text, 72, 7);
    SetLang(summaryClose_Text, 33, 3);
    if (open_btn) open_btn->onClick().AddListener([this] { OnOpen(); });
    if (ticket_btn) ticket_btn->onClick().AddListener([this] { OnTicket(); });
    if (next_btn) next_btn->onClick().AddListener([this] { OnNext(); });
    if (showAll_btn) showAll_btn->onClick().AddListener([this] {
            ShowCardAllItem();
            Sound(MusicEffType::M_Click);
        });
    // Both close buttons just leave the panel; the summary's button also brings the player back to
    // the store.
    if (close_btn) close_btn->onClick().AddListener([this] { CloseBox(false); });
    if (bgClose_btn) bgClose_btn->onClick().AddListener([this] { CloseBox(false); });
    if (summaryClose_btn) summaryClose_btn->onClick().AddListener([this] { CloseBox(true); });
}

int OpenBoxPanel::Tickets() const {
    const int32_t* t = TicketCount(boxIndex);
    return t ? *t : 0;
}

std::shared_ptr<OpenBoxPanelData> OpenBoxPanelData::FromText(const PanelTextData& text) {
    return std::make_shared<OpenBoxPanelData>(text.Int("boxIndex", 0));
}

void OpenBoxPanel::OnShow(UIDataPtr data) {
    // Outdates callbacks from an earlier showing, such as an advert that ends after the panel was
    // closed and opened again.
    ++generation_;
    Sound(MusicEffType::M_Click);
    boxIndex = 0;
    if (auto d = PanelRecord<OpenBoxPanelData>(data)) boxIndex = d->boxIndex;
    // The index goes straight into the skin and count arrays later on, so a bad one is replaced by
    // box 0 here.
    if (boxIndex < 0 || boxIndex > 2) {
        engine::Log::Error("宝箱序号错误：" + std::to_string(boxIndex));
        boxIndex = 0;
    }
    curAward.clear();
    Active(clipEffect_obj, false);
    Active(bg2_obj, false);
    Active(cardItem, false);
    Active(light_obj, false);
    Active(summaryClose_btn, false);
    Active(next_btn, false);
    Active(showAll_btn, false);
    Active(boxAnim, false);
    Active(cardAnim, false);
    Active(revealHint_Text, false);
    Active(clickHint_Text, true);
    // Stays locked until OnCardShown has put a card on screen.
    if (next_btn) next_btn->setInteractable(false);
    transform()->SetAsLastSibling();
    for (size_t i = 0; i < boxIcons.size(); ++i) Active(boxIcons[i], static_cast<int>(i) == boxIndex);
    const Box_PropertyBase& box = Box_DataGetter::GetDataByIndex(boxIndex);
    if (name_Text && box.name.size() >= 2) LanguageMgr::SetTranstionStr(name_Text, box.name[0], box.name[1]);
    SetLang(title_Text, 54, 8 + boxIndex);
    Active(counterFrame_obj, true);
    if (counter_Text) counter_Text->text = "";
    Active(ticket_btn, Tickets() > 0);
    if (ticket_Text) ticket_Text->text = "x" + std::to_string(Tickets());
    // The chances: one row per slot group's tier.
    for (size_t t = 0; t < probRows.size(); ++t) {
        Active(probRows[t], false);
        if (probNum[t]) probNum[t]->text = "";
        if (probChance[t]) probChance[t]->text = "";
    }
    const size_t groups = std::min(box.MustId.size(), box.recruitNum.size());
    for (size_t i = 0; i < groups; ++i) {
        const int tier = box.MustId[i];
        // A tier without a row in the layout is left out of the display, though the box can still
        // roll it.
        if (tier < 1 || tier > static_cast<int>(probRows.size())) continue;
        const size_t t = static_cast<size_t>(tier - 1);
        Active(probRows[t], true);
        if (probNum[t]) probNum[t]->text = std::to_string(box.recruitNum[i]);
        // A percentage appears for tier 3 and up, and just for the tier MustProb names: {4, 30}
        // writes "30%" in the fourth row and leaves the third blank.
        if (tier >= 3 && probChance[t])
            probChance[t]->text = box.MustProb.size() >= 2 && box.MustProb[0] == tier ? std::to_string(box.MustProb[1]) + "%" : "";
    }
    Active(open_btn, true);
    RefreshOpenButton();
}

// Chooses the label by the same order of tests as OnOpen, and the two have to change together or
// the button would offer something other than what a tap does. For box 0 a count of 0 is free,
// then an advert is asked for unless the player has advert freedom, and with that freedom a count
// of 1 is free as well. What remains costs gems.
void OpenBoxPanel::RefreshOpenButton() {
    std::vector<int32_t>* counts = BoxCounts();
    const int first = counts ? (*counts)[0] : 0;
    const Box_PropertyBase& box = Box_DataGetter::GetDataByIndex(boxIndex);
    Active(ads_obj, false);
    Active(jewel_obj, false);
    if (boxIndex == 0 && first == 0) {
        SetLang(open_Text, 1, 19);
    } else if (boxIndex == 0 && !Mgr()->GetFreeOfAds()) {
        Active(ads_obj, true);
        SetLang(open_Text, 72, 4);
    } else if (boxIndex == 0 && first == 1) {
        SetLang(open_Text, 1, 19);
    } else {
        Active(jewel_obj, true);
        if (open_Text) open_Text->text = std::to_string(box.price);
        if (open_btn) {
            if (Mgr()->GetJewel() >= box.price) open_btn->SetYellowBtn();
            else open_btn->SetGray();
        }
    }
}

void OpenBoxPanel::SendBoxEvent(const std::string& key, const std::string& value) {
    EventAnalyticsMgr::SendEvent("event_box", key, value);
}

void OpenBoxPanel::OnOpen() {
    std::vector<int32_t>* counts = BoxCounts();
    if (!counts) return;
    const int first = (*counts)[0];
    if (boxIndex == 0 && first == 0) {
        OpenBox(true);
        SendBoxEvent("box_id", "box_1");
        return;
    }
    if (boxIndex == 0 && !Mgr()->GetFreeOfAds()) {
        // The advert is offered at a count of 1, the state after the first free box.
        if (first != 1) return;
        engine::Handle<OpenBoxPanel> self(this);
        const int gen = generation_;
        RewardedAdMgr::Inst()->ShowRewardedAd(
            [self, gen] {
                // The advert may end long after the tap. The panel has to be alive and in the same
                // showing, and curAward has to be empty, or a box opened by ticket in the meantime
                // would be overwritten by a second roll.
                if (!self || self->generation_ != gen || !self->curAward.empty()) return;
                self->OpenBox(true);
                // OpenBox has already raised the count from 1 to 2; this pins it there whatever it
                // was when the advert ended. The time is saved along with it.
                if (std::vector<int32_t>* c = BoxCounts()) (*c)[0] = 2;
                Mgr()->data->openBox1NextTime = DataTimeHelp::Now();
            },
            nullptr, AdPlacement::ad_box, this);
        return;
    }
    if (boxIndex == 0 && first == 1) {
        OpenBox(true);
        SendBoxEvent("box_id", "box_1");
        return;
    }
    const Box_PropertyBase& box = Box_DataGetter::GetDataByIndex(boxIndex);
    // A refused price leaves the box closed and its count unchanged.
    if (!Mgr()->CheckJewel(box.price, true)) return;
    OpenBox(true);
    SendBoxEvent("box_id", engine::Format("box_{0}", boxIndex + 1));
    Sound(MusicEffType::M_Click);
}

void OpenBoxPanel::OnTicket() {
    int32_t* t = TicketCount(boxIndex);
    if (!t || *t <= 0) return;
    // The ticket is taken before the roll. OpenBox(false) then leaves the box's count and time
    // alone, so a ticket does not use up the free box.
    --*t;
    SendBoxEvent("box2_id", engine::Format("box2_{0}", boxIndex + 1));
    OpenBox(false);
}

// Expects a valid boxIndex and payment already settled. With counted false the opening counter
// stays as it is. An empty roll is allowed: ShowNextCard then goes straight to the summary, which
// has just its close button.
void OpenBoxPanel::OpenBox(bool counted) {
    if (next_btn) next_btn->setInteractable(false);
    Active(bg2_obj, true);
    Active(next_btn, true);
    Active(showAll_btn, true);
    Active(boxAnim, true);
    Active(revealHint_Text, true);
    Active(clickHint_Text, false);
    Active(open_btn, false);
    Active(ticket_btn, false);
    curAward = BoxRoll::Roll(boxIndex);
    curShowCarNum = 0;
    if (counted) {
        if (std::vector<int32_t>* c = BoxCounts()) {
            if ((*c)[static_cast<size_t>(boxIndex)] == 0) Mgr()->data->openBox1FeeTime = DataTimeHelp::Now();
            ++(*c)[static_cast<size_t>(boxIndex)];
        }
    }
    for (CardItem* c : cardItemList) Active(c, false);
    // Added to what an earlier box may have left pending, never replacing it.
    if (Vantor::PlayerData* d = Mgr()->data.get())
        for (const BoxAward& a : curAward) {
            // With 3 of a manager pending, a roll of 2 makes 5. Two awards of the same manager in
            // one box are summed the same way.
            if (int32_t* have = Vantor::DictFind(d->tempWorkerId_OpenBox, a.id)) *have += a.num;
            else Vantor::DictSet(d->tempWorkerId_OpenBox, a.id, a.num);
        }
    ShowNextCard();
}

void OpenBoxPanel::ShowNextCard() {
    // Past the last card, the next tap opens the summary.
    if (curShowCarNum >= static_cast<int>(curAward.size())) {
        ShowCardAllItem();
        return;
    }
    Active(light_obj, false);
    Active(cardItem, false);
    if (next_btn) next_btn->setInteractable(false);
    Active(cardAnim, true);
    const BoxAward& a = curAward[static_cast<size_t>(curShowCarNum)];
    const int grade = a.id > 0 ? Worker_DataGetter::GetDataByID(a.id).gradeType : 0;
    if (boxAnim) boxAnim->skeleton().SetSkin(kSkins[boxIndex]);
    // Points use skin "04"; managers use "01" to "03" by grade, and a grade outside 1 to 3 falls
    // back to "01".
    if (cardAnim) cardAnim->skeleton().SetSkin(a.id <= 0 ? "04" : grade >= 1 && grade <= 3 ? kSkins[grade - 1] : "01");
    const int gen = generation_;
    engine::Handle<OpenBoxPanel> self(this);
    bool byEvent = false;
    for (engine::ui::SkeletonGraphic* s : {boxAnim, cardAnim}) {
        if (!s) continue;
        auto entry = s->animationState().SetAnimation(0, "CK", false);
        // Where the card has the "CK" animation, its "chuxian" event reveals the card, in step
        // with the picture. The timer below is then not started, so an animation that lacks the
        // event would leave the next button locked. Without the animation the timer does the
        // reveal.
        if (s == cardAnim && entry && s->IsValid() && s->skeletonDataAsset && s->skeletonDataAsset->FindAnimation("CK")) {
            byEvent = true;
            entry->Event = [self, gen](engine::ui::TrackEntry&, const std::string& name) {
                if (self && name == "chuxian") self->OnCardShown(gen);
            };
        }
    }
    // The number is raised when the card appears, so the first of five cards reads "1/5" here.
    if (counter_Text) counter_Text->text = engine::Format("{0}/{1}", curShowCarNum + 1, curAward.size());
    Sound(MusicEffType::M_wishhouse);
    if (!byEvent)
        engine::World::Get().scheduler().Delay(kRevealDelay, [self, gen] {
            if (self) self->OnCardShown(gen);
        }, this);
}

// Has to run once per card, as it moves curShowCarNum on to the next one. The generation test
// drops an event or timer that arrives after the panel was hidden or the player skipped to the
// summary.
void OpenBoxPanel::OnCardShown(int generation) {
    if (generation != generation_ || curShowCarNum >= static_cast<int>(curAward.size())) return;
    if (next_btn) next_btn->setInteractable(true);
    Active(light_obj, true);
    Active(cardItem, true);
    // Set before ShowAward, because an owned manager's card sets it again as its fragment step
    // proceeds.
    curShowCarTime = engine::Time::time();
    if (cardItem) cardItem->ShowAward(curAward[static_cast<size_t>(curShowCarNum)]);
    ++curShowCarNum;
}

void OpenBoxPanel::OnNext() {
    Sound(MusicEffType::M_Click);
    // A tap within a second of the last reveal step is ignored. The fragment step keeps renewing
    // that time, so a tap here cannot cut it off halfway.
    if (engine::Time::time() - curShowCarTime <= 1.f) return;
    ShowNextCard();
}

void OpenBoxPanel::PlayClipEffect() {
    Active(clipEffect_obj, true);
    // Hidden so that the fragments show in its place; ShowNextCard turns it on again.
    Active(cardAnim, false);
}

void OpenBoxPanel::ShowClickText(bool show) { Active(revealHint_Text, show); }

// Reached after the last card or by skipping. Fragments of cards not yet revealed are still
// pending and are paid when the panel hides, so skipping costs the player nothing.
void OpenBoxPanel::ShowCardAllItem() {
    ++generation_;  // a reveal step still waiting ends here
    Active(counterFrame_obj, false);
    Active(cardItem, false);
    Active(next_btn, false);
    Active(showAll_btn, false);
    Active(clickHint_Text, false);
    Active(revealHint_Text, false);
    Active(boxAnim, false);
    Active(light_obj, false);
    curShowCarNum = static_cast<int>(curAward.size());
    SummaryStep(0, generation_);
}

// Shows one card and schedules the next a second later. Three awards appear at 0, 1 and 2 s, and
// the close button follows at 3 s. Awards beyond the available views are not drawn but are still
// paid from the pending rewards.
void OpenBoxPanel::SummaryStep(size_t i, int generation) {
    if (generation != generation_) return;
    if (i >= curAward.size()) {
        Active(summaryClose_btn, true);
        return;
    }
    if (i >= cardItemList.size()) {
        // The layout holds the summary views; a box larger than them shows what fits.
        engine::Log::Error("宝箱汇总卡片不足：" + std::to_string(curAward.size()));
        Active(summaryClose_btn, true);
        return;
    }
    CardItem* view = cardItemList[i];
    view->gameObject()->SetActive(true);
    // The box is already hidden by now, but its position still serves as the point the cards fly
    // out from.
    const engine::Vector3 start = boxAnim ? boxAnim->transform()->position() : engine::Vector3::Zero();
    view->ShowAward2(curAward[i], start);
    engine::Handle<OpenBoxPanel> self(this);
    engine::World::Get().scheduler().Delay(1.f, [self, i, generation] {
        if (self) self->SummaryStep(i + 1, generation);
    }, this);
}

void OpenBoxPanel::CloseBox(bool toStore) {
    Sound(MusicEffType::M_Return);
    ClosePanel();
    if (!toStore) return;
    Vantor::UIMgr* ui = Vantor::UIMgr::Inst();
    StorePanel* store = ui->GetUIByAllUIDic<StorePanel>();
    // An open store changes its page in place; otherwise the panel manager shows it on the gift
    // page.
    if (store && ui->CheckUIisShow<StorePanel>()) store->ShowStoreUI(StoreType::S_Gift1);
    else ui->ShowUI<StorePanel>(std::make_shared<StorePanelData>(StoreType::S_Gift1));
}

// Called once a card has added its fragments to the save. It takes off at most what is pending: 5
// less 2 leaves 3, and 2 less 5 leaves 0. An emptied entry is removed, so GrantPending does not
// pay a zero amount. An unknown id changes nothing.
void OpenBoxPanel::TakeFromPending(int id, int amount) {
    Vantor::PlayerData* d = Mgr()->data.get();
    if (!d) return;
    int32_t* have = Vantor::DictFind(d->tempWorkerId_OpenBox, id);
    if (!have) return;
    *have -= std::min(*have, amount);
    if (*have <= 0)
        d->tempWorkerId_OpenBox.erase(std::remove_if(d->tempWorkerId_OpenBox.begin(), d->tempWorkerId_OpenBox.end(),
                                                     [id](const auto& e) { return e.first == id; }),
                                      d->tempWorkerId_OpenBox.end());
}

void OpenBoxPanel::GrantPending() {
    Vantor::PlayerData* d = Mgr()->data.get();
    if (!d || d->tempWorkerId_OpenBox.empty()) return;
    // The record is copied and emptied before paying, so a call that comes back here during a
    // grant finds nothing left to pay twice.
    const auto pending = d->tempWorkerId_OpenBox;
    d->tempWorkerId_OpenBox.clear();
    for (const auto& [id, num] : pending) {
        // Ids of 0 or less are points; the others go to AddWorker, which also covers managers the
        // reveal showed as new.
        if (id <= 0) Mgr()->SetAdvExp(num, false);
        else Mgr()->AddWorker(id, num, -1);
    }
}

void OpenBoxPanel::OnHide() {
    // Has to come before the payout. A fragment step still waiting would otherwise add its
    // fragments to the save after GrantPending had already paid them.
    ++generation_;
    for (CardItem* c : cardItemList) Active(c, false);
    // Pays leftovers from earlier boxes as well as this one, whichever button closed the panel.
    GrantPending();
    curAward.clear();
}
