/*
 * Runs the team editor: a row of team slots above a list of owned managers, strongest first.
 * OnInit binds the widgets and wires the slots once, while OnShow refills the slots from
 * battle::Data() and builds the owned cards anew. A tap on a card changes the team list and then
 * calls OnMgrGetIn or OnMgrGetOff here to bring slots, masks and totals into line. Slot i of
 * curBattleMgrList stands for entry i of the team list throughout, and OnHide destroys the owned
 * cards and has the team order settled.
 */
#include "battle/Battle_TeamUp_Panel.h"

#include "engine/ui/WidgetCopy.h"

#include <algorithm>

#include "battle/BattleState.h"
#include "battle/BattleTables.h"
#include "battle/Battle_Main_Panel.h"
#include "battle/Battle_MgrLayout_Item.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/BattleRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"

namespace {
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;

// A copy of the template card's widgets (the looks, texts and buttons the card binds).
void CopyInto(engine::GameObject* from, engine::GameObject* to) {
    engine::ui::CopyWidgets(from, to, [](engine::GameObject* f, engine::GameObject* t) {
        // The copy needs the template's panleType: a new card starts as type 1, and Init would
        // wire it as a slot of the main screen.
        if (auto* item = f->GetComponent<Battle_MgrLayout_Item>()) t->AddComponent<Battle_MgrLayout_Item>()->panleType = item->panleType;
    });
}

Battle_Main_Panel* MainPanel() {
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    return ui ? ui->GetUIByAllUIDic<Battle_Main_Panel>() : nullptr;
}
}  // namespace

std::vector<Vantor::WidgetDecl> Battle_TeamUp_Panel::Widgets() {
    using Vantor::Node;
    using Vantor::Widget;
    // The 5 declared for SlotLayout equals the number of used entries at which ClickOn refuses
    // another manager, and the 4 for PropertyLayout equals the limit in FlashProperty; change them
    // together.
    return {Widget<Text>("Title_Text"), Widget<Button>("Close_Btn"), Widget<Text>("FirePowerTitle_Text"),
            Widget<Text>("FirePower_Text"), Widget<Text>("Team_Text"), Vantor::List<Battle_MgrLayout_Item>("SlotLayout", 5),
            Widget<Battle_Mgr_Drag>("SlotLayout/Slot0"), Node("SlotLayout/Slot0/bg_on"), Node("SlotLayout/Slot0/bg_off"),
            Widget<Text>("SlotLayout/Slot0/bg_on/firePowerText"), Vantor::Nodes("PropertyLayout", 4),
            Widget<Text>("PropertyLayout/Property1/propertyText"), Widget<Text>("Owned_Text"), Node("OwnedLayout"),
            Widget<Battle_MgrLayout_Item>("OwnedLayout/Owned"), Widget<Button>("OwnedLayout/Owned/bg_on"),
            Node("OwnedLayout/Owned/selectMaskObj"), Widget<Text>("OwnedLayout/Owned/bg_on/skillCountText4"),
            Widget<Button>("Confirm_Btn"), Widget<Text>("Confirm_Btn/Confirm_Text")};
}

void Battle_TeamUp_Panel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    battle::SetText(bind.Get<Text>("Title_Text"), battle::Lang(74, 3));
    battle::SetText(bind.Get<Text>("FirePowerTitle_Text"), battle::Lang(74, 25));
    battle::SetText(bind.Get<Text>("Team_Text"), battle::Lang(74, 2));
    battle::SetText(bind.Get<Text>("Owned_Text"), battle::Lang(74, 26));
    battle::SetText(bind.Get<Text>("Confirm_Btn/Confirm_Text"), battle::Lang(1, 11));
    FirePower_Text = bind.Get<Text>("FirePower_Text");
    Confirm_Btn = bind.Get<Button>("Confirm_Btn");
    battle::OnClick(bind.Get<Button>("Close_Btn"), [this] { ClosePanel(); });
    battle::OnClick(Confirm_Btn.get(), [this] { ClosePanel(); });
    BattleData* b = battle::Data();
    for (Battle_MgrLayout_Item* slot : bind.Children<Battle_MgrLayout_Item>("SlotLayout")) {
        const size_t i = curBattleMgrList.size();
        // Init matters here mainly for wiring the tap and drag callbacks; OnShow sets the manager
        // again each time the panel opens.
        slot->Init(b && i < b->mgrList.size() && b->mgrList[i] ? b->mgrList[i]->mgrID : 0);
        curBattleMgrList.push_back(slot);
    }
    // Table rows are looked up from 1 but worker values from 0, so the first child pairs the name
    // of row 1 with the total of property 0.
    int k = 1;
    for (engine::GameObject* g : bind.ChildObjects("PropertyLayout")) {
        engine::Transform* t = g->transform()->Find("propertyText");
        // A missing text still takes its place as an empty handle, so the later ones keep their
        // property index.
        propertyTexts_.emplace_back(t ? t->gameObject()->GetComponent<Text>() : nullptr);
        if (const BossProperty_PropertyBase* row = battle::FindRow<BossProperty_DataGetter>(k))
            if (engine::Transform* n = g->transform()->Find("properyNameText"))
                battle::SetText(n->gameObject()->GetComponent<Text>(), LanguageMgr::GetTranstionStr(row->LanguageID));
        ++k;
    }
    ownedLayout_ = bind.Object("OwnedLayout");
    template_ = bind.Object("OwnedLayout/Owned");
    // The template stays hidden and serves only as the source for CopyInto.
    battle::Active(template_.get(), false);
}

void Battle_TeamUp_Panel::FlashFirePower() {
    GlobalMethod* gm = GlobalMethod::Existing();
    battle::SetText(FirePower_Text.get(), std::to_string(gm ? gm->GetAllSelectedFirePower() : 0));
}

void Battle_TeamUp_Panel::FlashProperty() {
    BattleData* b = battle::Data();
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    for (size_t k = 0; k < propertyTexts_.size() && k < 4; ++k) {
        int sum = 0;
        // Only used entries count, so with values 10 and 25 in two used entries and three free
        // ones the total is 35. Without team data or player data the total shown is 0.
        if (b && mgr)
            for (const auto& e : b->mgrList)
                if (e && e->used) sum += mgr->GetWorkerValue(e->mgrID, static_cast<int>(k));
        battle::SetText(propertyTexts_[k].get(), std::to_string(sum));
    }
}

// The list holds raw pointers, so it is emptied together with the destruction of its cards.
void Battle_TeamUp_Panel::ClearOwned() {
    for (Battle_MgrLayout_Item* c : battleMgrList)
        if (c) engine::World::Get().DestroyImmediate(c->gameObject());
    battleMgrList.clear();
}

void Battle_TeamUp_Panel::OnShow(UIDataPtr) {
    FlashFirePower();
    BattleData* b = battle::Data();
    for (size_t i = 0; i < curBattleMgrList.size(); ++i) {
        Battle_MgrLayout_Item* slot = curBattleMgrList[i];
        const bool used = b && i < b->mgrList.size() && b->mgrList[i] && b->mgrList[i]->used;
        // An unused slot gets id 0, which also makes its drag handler ignore the pointer.
        slot->SetMgrID(used ? b->mgrList[i]->mgrID : 0);
        if (used) {
            slot->ShowMgr();
            slot->FlashMgr_Type2();
        } else {
            slot->HideMgr();
        }
    }
    FlashProperty();
    // Old cards and saves go before the early return below, so a failed lookup leaves an empty
    // list and not a stale one.
    ClearOwned();
    sortWorkerSaveList.clear();
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr || !template_ || !ownedLayout_) return;
    for (auto& [id, save] : mgr->GetAllWorkerSave(-1))
        if (save) sortWorkerSaveList.push_back(save);
    // Sorts by total value, highest first; managers with equal totals keep the order in which
    // GetAllWorkerSave gave them.
    std::stable_sort(sortWorkerSaveList.begin(), sortWorkerSaveList.end(), [mgr](const auto& a, const auto& b) {
        return mgr->GetWorkerAllValue(*a) > mgr->GetWorkerAllValue(*b);
    });
    for (const auto& save : sortWorkerSaveList) {
        engine::GameObject* go = engine::GameObject::Create("Owned_" + std::to_string(save->id), ownedLayout_->transform(), true);
        engine::SceneLoader::SetBuilding(go, true);
        CopyInto(template_.get(), go);
        engine::SceneLoader::Activate(go);
        go->SetActive(true);
        Battle_MgrLayout_Item* card = go->GetComponent<Battle_MgrLayout_Item>();
        if (!card) continue;
        // Init has to come first, as it stores the id by which FlashMgrDetail_Type3 reads the
        // values and restores the mask of a manager already in the team.
        card->Init(save->id);
        card->FlashMgrDetail_Type3();
        battleMgrList.push_back(card);
    }
}

void Battle_TeamUp_Panel::OnHide() {
    ClearOwned();
    // If there is no main panel to do it, the team order is sorted through GlobalMethod directly.
    if (Battle_Main_Panel* m = MainPanel()) m->FlashTeamOrder();
    else if (GlobalMethod* gm = GlobalMethod::Existing()) gm->SortTeamOrder();
}

// Expects the team entry to be written already, as ClickOn does: the slot to draw is found by the
// entry's index, and both totals are read from the same data. With managers 7 and 12 in entries 0
// and 1, adding 12 fills slot 1.
void Battle_TeamUp_Panel::OnMgrGetIn(int mgrID) {
    for (Battle_MgrLayout_Item* s : curBattleMgrList)
        if (s->mgrID == 0) {
            s->SetMgrID(mgrID);
            break;
        }
    BattleData* b = battle::Data();
    if (b)
        for (size_t i = 0; i < b->mgrList.size() && i < curBattleMgrList.size(); ++i)
            if (b->mgrList[i] && b->mgrList[i]->mgrID == mgrID) {
                curBattleMgrList[i]->SetMgrID(mgrID);
                curBattleMgrList[i]->ShowMgr();
                curBattleMgrList[i]->FlashMgr_Type2();
                break;
            }
    for (Battle_MgrLayout_Item* c : battleMgrList)
        if (c->mgrID == mgrID) c->ShowMaskObj_Type3(true);
    FlashFirePower();
    FlashProperty();
}

// Expects the team entry to be cleared already, as ClickOff does, so that the totals leave this
// manager out. The id comes by value because the slot's own mgrID is set to 0 on the way.
void Battle_TeamUp_Panel::OnMgrGetOff(int mgrID) {
    FlashFirePower();
    for (Battle_MgrLayout_Item* s : curBattleMgrList)
        if (s->mgrID == mgrID) {
            s->HideMgr();
            s->SetMgrID(0);
            break;
        }
    for (Battle_MgrLayout_Item* c : battleMgrList)
        if (c->mgrID == mgrID) c->ShowMaskObj_Type3(false);
    FlashProperty();
}

// The swap also reorders curBattleMgrList, which keeps slot and entry indexes equal after a drop.
void Battle_TeamUp_Panel::SwitchMgrPos(Battle_MgrLayout_Item* card) { battle::SwapByDrop(curBattleMgrList, card); }

// Index 0 is the owned manager with the highest total, since the cards are made in sorted order.
// The list is empty while the panel is hidden, and the result is then null.
engine::ui::Button* Battle_TeamUp_Panel::Guide_GetItemBtn1(int i) {
    if (i < 0 || static_cast<size_t>(i) >= battleMgrList.size()) return nullptr;
    return battleMgrList[static_cast<size_t>(i)]->bgOnButton();
}
