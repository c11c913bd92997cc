// The main tutorial: chapter 1's first arrival (door, car park, first customers), its first shop
// upgrade, quests and double income with the room to level 10, and chapter 2's introduction. Each
// script is called once per sub-step; a sub-step shows something and hands the engine the script
// itself as its continuation.
#include <memory>

#include "agents/AIGenerator.h"
#include "agents/AiBase_Col.h"
#include "agents/AiBubble.h"
#include "agents/Ai_Move.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiDriver.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/ComButton.h"
#include "mall/events/TouchAdMgr.h"
#include "mall/paths/RoadPathMgr.h"
#include "player/ChapterData.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"
#include "tutorial/GameGuidePanel.h"
#include "tutorial/GuideBegin.h"
#include "tutorial/GuideScripts.h"
#include "ui/hud/MainMenuPanel.h"
#include "ui/hud/TopmostPanel.h"
#include "ui/rewards/boost/DualIncomePanel.h"
#include "ui/rewards/flow/ParkingLotPanel.h"
#include "ui/rewards/quest/QuestPanel.h"
#include "ui/rooms/StoreRoomPanel.h"

using SubStep = GuideBegin::SubStep;
using Vantor::PlayerDataMgr;
using Vantor::UIMgr;
using TessoraOPS::ParkingLotPanel;
using TessoraOPS::ParkingLotPanelData;

namespace GuideScripts {
namespace {

// The usual continuation of a sub-step: dialogs, camera glides and waits call it to run the
// current main script again. It does nothing when no engine exists.
void Again() {
    if (GuideBegin* g = GuideBegin::Existing()) g->RunMain();
}
void Event(const char* id) {
    if (GuideBegin* g = GuideBegin::Existing()) g->SendClick_1(id);
}
// After the last tap of a hand sequence: clear, a short wait, then the script.
void ClearAndWait() {
    GuideBegin* g = GuideBegin::Existing();
    if (!g) return;
    // Clear leaves the input blocker up, so the player cannot tap the mall during the half second
    // before the script goes on.
    Clear(g->Panel());
    g->AddWaitEvent(0.5f, Again);
}

// Dialog lines (without arguments) of one sub-step on the main layer.
void Lines(GuideBegin& e, int count, bool clear) {
    // With clear false the layer stays as the previous sub-step left it. The shared process is
    // emptied either way, or old hands and lines would be carried into this sub-step.
    if (clear) Clear(e.Panel());
    e.guideProcess->OnInit();
    e.guideProcess->AddDialogBoxGuide(count);
    e.SetDialogBoxText(e.guideProcess, Again);
}

std::shared_ptr<Vantor::ClassRoomSave> ShopRoom0() {
    return PlayerDataMgr::Inst()->GetShopRoomData_toIndex(0, Chapter());
}
// A room without a record counts as level 0, so it never passes the level 10 checks of the
// scripts.
int ShopRoom0Level() {
    auto room = ShopRoom0();
    return room ? room->roomLevel : 0;
}

void ShowUi(const std::string& panel, UIDataPtr data = nullptr) { UIMgr::Inst()->ShowUIByName(panel, std::move(data)); }
void HideUi(const std::string& panel) { UIMgr::Inst()->HideUI(panel); }

// ---- targets ------------------------------------------------------------------------------------

GuideTarget ShopRoomTarget() { return WorldTarget(ShopRoomAnchor(0)); }
GuideTarget ParkingTarget() { return WorldTarget(CamToParking(0)); }
// The member pointer lets one function serve all the panel's buttons. The panel is looked up at
// the call, so it may still be unloaded when the hand is registered.
GuideTarget ParkingButton(ComButton* (ParkingLotPanel::*get)()) {
    ParkingLotPanel* p = Loaded<ParkingLotPanel>();
    return UiTarget("ParkingLotPanel", p ? (p->*get)() : static_cast<ComButton*>(nullptr));
}
GuideTarget RoomUpgradeButton() {
    StoreRoomPanel* p = Loaded<StoreRoomPanel>();
    return UiTarget("StoreRoomPanel", p ? p->Guide_GetUI1() : nullptr);
}
GuideTarget RoomCustomersButton() {
    StoreRoomPanel* p = Loaded<StoreRoomPanel>();
    return UiTarget("StoreRoomPanel", p ? p->Guide_GetUI2() : nullptr);
}
GuideTarget QuestGoButton() {
    QuestPanel* p = Loaded<QuestPanel>();
    return UiTarget("QuestPanel", p ? p->Guide_GetUI1() : nullptr);
}
void PressRoomUpgrade() {
    if (StoreRoomPanel* p = Loaded<StoreRoomPanel>()) Press(p->Guide_GetUI1());
}
void PressQuestGo() {
    if (QuestPanel* p = Loaded<QuestPanel>()) Press(p->Guide_GetUI1());
}
void ShowRoom0() { ShowUi("StoreRoomPanel", std::make_shared<StoreRoomPanelData>(0)); }
void ShowHud() {
    ShowUi("TopmostPanel");
    ShowUi("MainMenuPanel");
}

// ---- step 1: the first arrival ------------------------------------------------------------------

// The start values of chapter 1, written into the record as they are (no gold effect): a
// player who left during this step starts it again from the starting fund.
void GrantChapterOneStart() {
    // Each record is looked up and guarded on its own, so a missing one does not keep the others
    // from being reset. The chapter is a fixed 1, whatever the current chapter is.
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    if (auto mall = mgr->GetChapterData(1)) mall->StoreGold(ChapterMap_DataGetter::GetDataByID(1).InitialFund);
    if (auto park = mgr->GetParkingLotSave(1)) park->Lv1F = 1;
    if (auto flow = mgr->GetCustomerFlowSave(1)) {
        flow->lv = 1;
        flow->curAddSpeedId = -1;
        flow->downTime = -1;
    }
}

// Any missing link gives null: the generator, its guide_ai or that customer's collider. Callers
// then leave out the bubble and carry on.
AiBase_Col* GuideCustomerCol() {
    AIGenerator* gen = AIGenerator::Existing();
    Ai_Move* ai = gen ? gen->guide_ai.get() : nullptr;
    return ai ? ai->aiBaseCol.get() : nullptr;
}

void TutorialCar() {
    if (AIGenerator* gen = AIGenerator::Existing()) gen->Guide_CreatAi(0);
}

// n is the sub-step, and each case arms a single continuation that brings the script back for the
// next one: a dialog, a hand sequence, a wait or a camera glide. Where two of these run side by
// side, only one may carry the continuation; a second would push the script a sub-step too far.
SubStep FirstSingGame(GuideBegin& e, int n) {
    GameGuidePanel* o = e.Panel();
    switch (n) {
        case 0:
            Camera(LookDoorPos(), 0.1f, Again);
            GrantChapterOneStart();
            return SubStep::Next;
        case 1: Lines(e, 1, true); return SubStep::Next;
        // Events are sent on entry to the following sub-step: "1_1" goes out here, once the line
        // shown by case 1 has been finished.
        case 2: Event("1_1"); Lines(e, 1, false); return SubStep::Next;
        case 3: Event("1_2"); Lines(e, 1, true); return SubStep::Next;
        case 4: Event("1_3"); Lines(e, 1, false); return SubStep::Next;
        case 5: {
            Event("1_4");
            Clear(o);
            // No continuation here, because the hand sequence below carries the script on while
            // the camera is still gliding.
            Camera(CamToParking(0), 0.5f, nullptr);
            auto p = e.guideProcess;
            p->OnInit();
            // The order of the hands matters: this tap opens the panel that holds the targets of
            // all the later ones. Those are passed as getters, since their buttons may not exist
            // yet while the list is being built.
            p->AddHandGuide(ParkingTarget, [] {
                Event("1_5");
                ShowUi("ParkingLotPanel", std::make_shared<ParkingLotPanelData>(ParkingLotPanelData::View::Parking));
            }, 0.5f, true);
            p->AddHandGuide([] { return ParkingButton(&ParkingLotPanel::GetUpgradeParkingButton); }, [] {
                Event("1_6");
                auto* lot = Loaded<ParkingLotPanel>();
                if (!lot) return;
                Press(lot->GetUpgradeParkingButton());
                // The flow upgrade and the speed-up the next hands point at stand in the panel's
                // publicity view: the script turns to it, the player is not asked to.
                if (auto* w = engine::ui::UiDriver::FindWidget(lot->gameObject(), "PublicityTab_btn"))
                    Press(w->GetComponent<engine::ui::Button>());
            }, 0.5f, false);
            p->AddHandGuide([] { return ParkingButton(&ParkingLotPanel::GetUpgradeFlowButton); }, [] {
                Event("1_7");
                if (auto* lot = Loaded<ParkingLotPanel>()) Press(lot->GetUpgradeFlowButton());
            }, 0.5f, false);
            p->AddHandGuide([] { return ParkingButton(&ParkingLotPanel::GetBoostButton); }, [] {
                Event("1_8");
                if (auto* lot = Loaded<ParkingLotPanel>()) Press(lot->GetBoostButton());
            }, 0.5f, false);
            // The last hand points at an object the panel itself names, and its tap closes the
            // panel. If there is none, the target carries only a name and no transform.
            p->AddHandGuide([] {
                ParkingLotPanel* lot = Loaded<ParkingLotPanel>();
                engine::GameObject* g = lot ? lot->GetGuideTarget() : nullptr;
                return UiTarget("ParkingLotPanel", g ? g->transform() : nullptr);
            }, [] {
                Event("1_9");
                HideUi("ParkingLotPanel");
                Click();
            }, 0.5f, false);
            // Runs after the fifth hand: the layer is cleared and, half a second later, case 6
            // begins.
            e.SetHandPosAndEvent(p, ClearAndWait);
            return SubStep::Next;
        }
        case 6: Event("1_10"); Lines(e, 1, false); return SubStep::Next;
        case 7:
            Event("1_11");
            Clear(o);
            // The glide and the wait below both last 0.5 s, so the script goes on at about the
            // time the camera arrives; only the wait carries it.
            Camera(LookFountainPos(), 0.5f, nullptr, 20);
            TutorialCar();
            // Asked for after TutorialCar, because the bubble goes to whichever customer guide_ai
            // holds at this moment.
            if (AiBase_Col* col = GuideCustomerCol()) col->ShowBubble_Guide(LanguageMgr::GetTranstionStr(39, 10));
            e.AddWaitEvent(0.5f, [] {
                Event("1_12");
                Again();
            });
            return SubStep::Next;
        case 8:
            // The script runs first, so the next wait is already running when the car comes.
            Camera(LookFountainPos(), 0.5f, [] {
                Again();
                TutorialCar();
            }, 20);
            return SubStep::Next;
        case 9:
            e.AddWaitEvent(0.5f, [] {
                // The customer is looked up when the wait ends, not when it is armed, so the
                // bubble belongs to whoever is the guide customer by then. Without a customer or a
                // bubble the car and the script still go on.
                if (AiBase_Col* col = GuideCustomerCol())
                    if (AiBubble* b = col->existingBubble()) b->Guide_ShowUI();
                TutorialCar();
                Again();
            });
            return SubStep::Next;
        case 10:
            // The step ends only when this long glide is over: 0.5 s of waiting plus 9 s of
            // camera, so the default case runs about 9.5 s later.
            e.AddWaitEvent(0.5f, [] { Camera(LookShopRoomPos(0), 9.f, Again, 20); });
            return SubStep::Next;
        default:
            e.GuideOver(GuideStep::FirstSigninGame);
            return SubStep::Ended;
    }
}

// ---- step 3: the first upgrade ------------------------------------------------------------------

SubStep UpdateShopRoom(GuideBegin& e, int n) {
    switch (n) {
        case 0:
            // A room already at level 10 has nothing left to learn here, so the step ends without
            // showing anything; at level 9 the lesson still runs.
            if (ShopRoom0Level() > 9) {
                Event("2_6");
                e.GuideOver(GuideStep::UpdateShopRoom);
                return SubStep::Ended;
            }
            Lines(e, 1, true);
            return SubStep::Next;
        case 1:
            Event("2_1");
            Clear(e.Panel());
            // The hands are set up in the camera's continuation, so the first one appears when the
            // glide to the room is over. The engine is fetched again there because the callback
            // runs after this call has returned.
            Camera(ShopRoomAnchor(0), 0.5f, [] {
                GuideBegin* g = GuideBegin::Existing();
                if (!g) return;
                auto p = g->guideProcess;
                p->OnInit();
                p->AddHandGuide(ShopRoomTarget, [] {
                    Event("2_2");
                    ShowRoom0();
                }, 0.5f, true);
                // This button and the next belong to the room panel opened by the first hand's
                // tap, so these entries must stay behind it.
                p->AddHandGuide(RoomUpgradeButton, PressRoomUpgrade, 0.5f, false);
                p->AddHandGuide(RoomCustomersButton, [] {
                    if (StoreRoomPanel* s = Loaded<StoreRoomPanel>()) Press(s->Guide_GetUI2());
                }, 0.5f, false);
                // Points at the room in the mall once more, but this time the tap closes the panel
                // instead of opening it.
                p->AddHandGuide(ShopRoomTarget, [] {
                    Event("2_3");
                    HideUi("StoreRoomPanel");
                    Click();
                }, 0.5f, true);
                // Unlike ClearAndWait, this goes on without a pause, straight into the default
                // case that ends the step.
                g->SetHandPosAndEvent(p, [] {
                    if (GuideBegin* b = GuideBegin::Existing()) Clear(b->Panel());
                    Again();
                });
            });
            return SubStep::Next;
        default:
            e.GuideOver(GuideStep::UpdateShopRoom);
            return SubStep::Ended;
    }
}

// ---- step 4: quests, double income, the room to level 10 -----------------------------------------

void QuestHands(GuideProcess& p, const char* showId, const char* goId) {
    // Appends two hands and empties nothing, so the caller must call OnInit first and may add more
    // hands behind them. The ids are kept as bare pointers until the tap, long after this returns:
    // pass string literals, not a temporary buffer.
    p.AddHandGuide(UiNamed("MainMenuPanel", "Task_btn"), [showId] {
        Event(showId);
        ShowUi("QuestPanel");
    }, 0.5f, false);
    p.AddHandGuide(QuestGoButton, [goId] {
        Event(goId);
        PressQuestGo();
    }, 0.5f, false);
}

// Sends three walkers to the school door 1.5 s apart, at about 0, 1.5 and 3 s. The generator and
// the roads are looked up anew each round, since they may be gone after a wait; a round without
// them is skipped but still takes its 1.5 s.
engine::Routine ThreeWalkers() {
    for (int i = 0; i < 3; ++i) {
        AIGenerator* gen = AIGenerator::Existing();
        Ai_Move* ai = gen ? gen->GeneratorAI(false, nullptr) : nullptr;
        if (ai)
            if (RoadPathMgr* roads = RoadPathMgr::Existing()) roads->WalkToSchoolDoor(ai);
        co_await engine::WaitForSeconds(1.5f);
    }
}

// Alternates dialog lines with hand sequences on the HUD, the quest panel and the first shop room.
// Case 7 is the exception: it arms nothing until the room has reached level 10 and relies on the
// player's taps to be called again.
SubStep GuideTask(GuideBegin& e, int n) {
    GameGuidePanel* o = e.Panel();
    auto p = e.guideProcess;
    switch (n) {
        case 0:
            Lines(e, 1, true);
            ShowHud();
            // From here on the first mall's tutorial counts as over, even if the game is left.
            if (auto* mgr = PlayerDataMgr::Inst(); mgr->data) mgr->data->CurGameGuide = 5;
            return SubStep::Next;
        case 1: Event("3_1"); Lines(e, 1, false); return SubStep::Next;
        case 2:
            Event("3_2");
            Clear(o);
            Camera(ShopRoomAnchor(0), 0.5f, [] {
                GuideBegin* g = GuideBegin::Existing();
                if (!g) return;
                // The process is emptied here, right before it is filled, because QuestHands only
                // appends.
                g->guideProcess->OnInit();
                QuestHands(*g->guideProcess, "3_3", "3_4");
                g->SetHandPosAndEvent(g->guideProcess, ClearAndWait);
            });
            return SubStep::Next;
        case 3:
            // The hands of case 2 open the quest panel and press its button; the panel is put away
            // here, before the next line shows.
            HideUi("QuestPanel");
            Lines(e, 1, true);
            return SubStep::Next;
        case 4:
            Clear(o);
            p->OnInit();
            p->AddHandGuide(UiNamed("MainMenuPanel", "DoubleIncome_Btn"), [] {
                Event("3_5");
                // The getter hands over only a transform, so the tap finds the button again and
                // raises its own click, just as a real tap on the HUD would. The next hand then
                // looks for its target on the double income panel.
                if (auto* hud = Loaded<MainMenuPanel>())
                    if (auto* w = engine::ui::UiDriver::FindWidget(hud->gameObject(), "DoubleIncome_Btn"))
                        Press(w->GetComponent<engine::ui::Button>());
            }, 0.5f, false);
            p->AddHandGuide([] {
                DualIncomePanel* d = Loaded<DualIncomePanel>();
                return UiTarget("DualIncomePanel", d ? d->GetAdButton() : nullptr);
            }, [] {
                Event("3_6");
                if (auto* d = Loaded<DualIncomePanel>()) Press(d->GetAdButton());
            }, 0.5f, false);
            e.SetHandPosAndEvent(p, ClearAndWait);
            return SubStep::Next;
        case 5: Lines(e, 1, true); return SubStep::Next;
        case 6:
            HideUi("DualIncomePanel");
            Event("3_7");
            Clear(o);
            p->OnInit();
            // Two hands come from here and two are added below, in the order of the taps: quest
            // button, go button, room, upgrade button. The upgrade button can be found only after
            // the room's tap has opened its panel.
            QuestHands(*p, "3_8", "3_9");
            p->AddHandGuide(ShopRoomTarget, [] {
                Event("3_10");
                ShowRoom0();
            }, 1.0f, true);
            p->AddHandGuide(RoomUpgradeButton, [] {
                Event("3_11");
                PressRoomUpgrade();
            }, 0.5f, false);
            e.SetHandPosAndEvent(p, [] {
                GuideBegin* g = GuideBegin::Existing();
                if (!g) return;
                Clear(g->Panel());
                g->AddWaitEvent(0.5f, [] {
                    GuideBegin* b = GuideBegin::Existing();
                    if (!b) return;
                    // The overlay's upgrade button is shown before the script runs. If the room is
                    // already at level 10, case 7 goes through at once and hides it; in the
                    // reverse order it would be left standing.
                    if (GameGuidePanel* panel = b->Panel()) panel->UpRoomLevel(true);
                    b->RunMain();
                });
            });
            return SubStep::Next;
        case 7:
            // The player upgrades with the overlay's copy of the upgrade button; each tap runs
            // this check again.
            if (ShopRoom0Level() < 10) return SubStep::Hold;
            Event("2_12");
            Clear(o);
            // Balances the UpRoomLevel(true) at the end of case 6; the button must be gone before
            // the next hand points at the room.
            if (o) o->UpRoomLevel(false);
            p->OnInit();
            p->AddHandGuide(ShopRoomTarget, [] {
                Event("2_13");
                HideUi("StoreRoomPanel");
                Click();
            }, 0.5f, true);
            e.SetHandPosAndEvent(p, ClearAndWait);
            return SubStep::Next;
        case 8:
            Clear(o);
            p->OnInit();
            QuestHands(*p, "3_14", "3_15");
            e.SetHandPosAndEvent(p, ClearAndWait);
            return SubStep::Next;
        case 9: Lines(e, 1, true); return SubStep::Next;
        default:
            Event("3_16");
            e.GuideOver(GuideStep::GuideTask);
            Vantor::TouchAdMgr::Inst()->Init();
            // Started on the engine, since this call returns at once while the walkers need
            // several seconds; they arrive after the step has ended.
            e.StartCoroutine(ThreeWalkers());
            return SubStep::Ended;
    }
}

// ---- step 10: the second mall -------------------------------------------------------------------

SubStep FirstSigninGame_2(GuideBegin& e, int n) {
    // Only two sub-steps: the first call shows the lines, any later one brings up the HUD and ends
    // the step.
    if (n == 0) {
        PlayerDataMgr* mgr = PlayerDataMgr::Inst();
        mgr->CheckGuideRate(GuideStep::FirstSigninGame_2);
        // The step is marked as done before its first line shows, so the mark is in the player
        // data even if the player leaves during the dialog. The dictionary is keyed by the step's
        // integer value.
        Vantor::DictSet(mgr->GetGuideRateDic(), static_cast<int32_t>(GuideStep::FirstSigninGame_2), true);
        Clear(e.Panel());
        e.SendClick_2("1_1");
        // No clearing here, as the layer was cleared two lines earlier. The three lines share one
        // process and therefore one continuation.
        Lines(e, 3, false);
        return SubStep::Next;
    }
    ShowHud();
    e.GuideOver(GuideStep::FirstSigninGame_2);
    return SubStep::Ended;
}

}  // namespace

// Binds each main step to its script; a step's script is called with the sub-step number and
// reports whether to advance, hold or end.
void InstallMain(GuideBegin& e) {
    e.SetScript(GuideStep::FirstSigninGame, FirstSingGame);
    // This step shows nothing and is over on its first call, so the sub-step number is ignored.
    e.SetScript(GuideStep::upCashcheck, [](GuideBegin& g, int) {
        g.GuideOver(GuideStep::upCashcheck);
        return SubStep::Ended;
    });
    e.SetScript(GuideStep::UpdateShopRoom, UpdateShopRoom);
    e.SetScript(GuideStep::GuideTask, GuideTask);
    e.SetScript(GuideStep::FirstSigninGame_2, FirstSigninGame_2);
}

}  // namespace GuideScripts
