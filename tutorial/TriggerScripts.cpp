// The one-off lessons a feature asks for the first time the player meets it. Most first check
// whether the lesson has become pointless (already done, or its subject gone) and then end at
// once; the thief and lazy-staff lessons check again at every sub-step and at the hand's tap, so
// they end instead of pointing at nothing.
#include <algorithm>
#include <memory>

#include "agents/AIGenerator.h"
#include "agents/AiThief.h"
#include "debug/InputTestMgr.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiDriver.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/ComButton.h"
#include "mall/events/AiLazyUI.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/rooms/shop/WaitOpen.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "player/SaveEnums.h"
#include "tables/AllTables.h"
#include "tutorial/GameGuidePanel.h"
#include "tutorial/GuideBegin.h"
#include "tutorial/GuideScripts.h"
#include "ui/hud/prompts/RenamePanel.h"
#include "ui/hud/tech/MallSkillPanel.h"
#include "ui/rewards/flow/ParkingLotPanel.h"
#include "ui/rooms/StoreManagerInfoPanel.h"
#include "ui/rooms/StoreRoomPanel.h"
#include "battle/Battle_Main_Panel.h"
#include "battle/Battle_TeamUp_Panel.h"

using SubStep = GuideBegin::SubStep;
using Vantor::PlayerDataMgr;
using Vantor::UIMgr;

namespace GuideScripts {
namespace {

// Runs the script's next sub-step. GuideBegin is looked up when the callback fires, not captured,
// so a callback that outlives it does nothing.
void Again() {
    if (GuideBegin* g = GuideBegin::Existing()) g->RunTrigger();
}
void Event(const char* id) {
    if (GuideBegin* g = GuideBegin::Existing()) g->SendClick_1(id);
}
// Can be null, since there may be no GuideBegin; callers that use the panel directly must check.
GameGuidePanel* Overlay() {
    GuideBegin* g = GuideBegin::Existing();
    return g ? g->Panel() : nullptr;
}
// Ends the running lesson.
SubStep End(GuideBegin& e) {
    // TriggerOver comes first and Ended is then handed back, so a script finishes with `return
    // End(e)` and touches nothing of the lesson afterwards.
    e.TriggerOver();
    return SubStep::Ended;
}
// The way out for tap callbacks, which hold no GuideBegin reference and have no SubStep to return.
void EndNow() {
    if (GuideBegin* g = GuideBegin::Existing()) g->TriggerOver();
}
// After the last tap of a hand sequence: clear, then the script.
void ClearAndAgain() {
    // Clearing has to come first: Again may at once put the next sub-step's dialog or hand on the
    // overlay, and a later clear would remove it.
    ClearTrg(Overlay());
    Again();
}

// Queues `count` dialog lines, with Again as the callback that moves the script on. The sub-steps
// share guideProcess_trg, so OnInit must run before new lines are added.
void Lines(GuideBegin& e, int count) {
    e.guideProcess_trg->OnInit();
    e.guideProcess_trg->AddDialogBoxGuide(count);
    e.SetDialogBoxText_trig(e.guideProcess_trg, Again);
}

// Starts the hands that the caller has already queued with OnInit and AddHandGuide. By default the
// last tap clears the overlay and runs the script. With nullptr something else must run it: the
// tap action in the thief and lazy-staff lessons, the rename panel in the ranking lesson.
void Hands(GuideBegin& e, std::function<void()> next = ClearAndAgain) {
    e.SetHandPosAndEvent_trig(e.guideProcess_trg, std::move(next), e.curTriggerStep);
}

// The tech, battle and ranking lessons call this in sub-step 0, so their entry is already true
// while the lesson is still running. The other scripts here do not set it themselves.
void MarkDone(GuideStep step) {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    mgr->CheckGuideRate(step);
    Vantor::DictSet(mgr->GetGuideRateDic(), static_cast<int32_t>(step), true);
}

void ShowUi(const std::string& panel, UIDataPtr data = nullptr) { UIMgr::Inst()->ShowUIByName(panel, std::move(data)); }
void HideUi(const std::string& panel) { UIMgr::Inst()->HideUI(panel); }

// The index counts from 0 within the current chapter, so 1 is the second shop. BuildShopRoom takes
// a null result to mean that the shop is not built yet.
std::shared_ptr<Vantor::ClassRoomSave> RoomSave(int index) {
    return PlayerDataMgr::Inst()->GetShopRoomData_toIndex(index, Chapter());
}

// UiNamed returns a finder, which is called here at once, so the widget is looked up at the moment
// of the press. If it has no transform, nothing is pressed.
void PressNamed(const std::string& panel, const std::string& widget) {
    GuideTarget t = UiNamed(panel, widget)();
    if (t.transform) Press(t.transform->gameObject()->GetComponent<engine::ui::Button>());
}

// ---- 100: build the second shop -----------------------------------------------------------------

WaitOpen* SecondBuildSign() {
    // Null covers each way the sign can be absent: no room manager, fewer than two rooms, an empty
    // entry at index 1, or a room without a sign.
    ShopRoomMgr* rooms = ShopRoomMgr::Existing();
    if (!rooms || rooms->room.size() < 2) return nullptr;
    ShopRoom* room = rooms->room[1].get();
    return room ? room->waitOpen.get() : nullptr;
}

// Dialog (0), camera to the sign (1), hand on the sign (2), finish (3). After Next the lesson
// waits for the callback set up in that sub-step, which runs the script again with n one higher.
SubStep BuildShopRoom(GuideBegin& e, int n) {
    // With the second shop already saved there is nothing to teach. The same 4_1 event is sent as
    // after a full run. This is tested only at the start, not after the player has tapped the
    // sign.
    if (n == 0 && RoomSave(1)) {
        Event("4_1");
        ClearTrg(e.Panel());
        return End(e);
    }
    switch (n) {
        case 0: Lines(e, 2); return SubStep::Next;
        case 1: {
            ClearTrg(e.Panel());
            WaitOpen* sign = SecondBuildSign();
            Camera(sign ? sign->transform() : nullptr, 0.5f, Again);
            return SubStep::Next;
        }
        case 2:
            e.guideProcess_trg->OnInit();
            // Both the target finder and the tap action look the sign up afresh instead of keeping
            // a pointer, because it may be gone by the time either runs.
            e.guideProcess_trg->AddHandGuide([] {
                WaitOpen* sign = SecondBuildSign();
                return WorldTarget(sign ? sign->transform() : nullptr);
            }, [] {
                if (WaitOpen* sign = SecondBuildSign()) sign->OnClickWaitOpen();
            }, 0.5f, true);
            // The default follow-up applies: the tap leads to ClearAndAgain, which brings n = 3
            // and so the finishing case.
            Hands(e);
            return SubStep::Next;
        default: Event("4_1"); return End(e);
    }
}

// ---- 101: the shop's manager --------------------------------------------------------------------

SubStep UnlockWorker(GuideBegin& e, int n) {
    InputTestMgr* sw = InputTestMgr::Inst();
    // Standing before the switch, this is tested at each sub-step, and the exit sends no event.
    // Without an InputTestMgr the lesson simply goes on.
    if (sw && !sw->isHaveStore) {
        ClearTrg(e.Panel());
        return End(e);
    }
    switch (n) {
        case 0: {
            auto room = RoomSave(0);
            // A shopMgrId above 0 means that the first shop already has its manager. With 0, or
            // with no save at all, the lesson runs.
            if (room && room->shopMgrId > 0) {
                Event("5_1");
                ClearTrg(e.Panel());
                return End(e);
            }
            Lines(e, 1);
            return SubStep::Next;
        }
        case 1:
            ClearTrg(e.Panel());
            // The hands are queued only when the camera's callback fires, so GuideBegin is looked
            // up again there instead of using `e`. There are four taps: the shop, a button in
            // StoreRoomPanel, GotoStore_btn, and a button in StoreManagerInfoPanel. ClearAndAgain
            // then brings n = 2, the finish.
            Camera(ShopRoomAnchor(0), 0.5f, [] {
                GuideBegin* g = GuideBegin::Existing();
                if (!g) return;
                auto p = g->guideProcess_trg;
                p->OnInit();
                p->AddHandGuide([] { return WorldTarget(ShopRoomAnchor(0)); }, [] {
                    Event("5_2");
                    ShowUi("StoreRoomPanel", std::make_shared<StoreRoomPanelData>(0));
                }, 0.5f, true);
                // The panel is looked up inside the lambdas because it is the previous tap that
                // asks for it to be shown; it may not be loaded yet when this hand is queued.
                p->AddHandGuide([] {
                    StoreRoomPanel* s = Loaded<StoreRoomPanel>();
                    return UiTarget("StoreRoomPanel", s ? s->Guide_GetUI3() : nullptr);
                }, [] {
                    if (StoreRoomPanel* s = Loaded<StoreRoomPanel>()) Press(s->Guide_GetUI3());
                }, 0.5f, false);
                p->AddHandGuide(UiNamed("StoreManagerInfoPanel", "GotoStore_btn"), [] {
                    PressNamed("StoreManagerInfoPanel", "GotoStore_btn");
                    // The lesson's one grant: enough gold bricks for the manager's first upgrade.
                    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
                    // Read after the press, so a manager assigned by it is counted. The bricks are
                    // set to the price, not raised by it: if CheckBook fails with 4 held and a
                    // price of 10, the player ends up with 10, not 14. If it passes, the balance
                    // is not written here.
                    auto room = RoomSave(0);
                    if (room && room->shopMgrId > 0)
                        if (auto worker = mgr->GetWorkerSave(room->shopMgrId); worker && mgr->data)
                            if (!mgr->CheckBook(worker->upNeedBook, false)) mgr->data->book = worker->upNeedBook;
                    ShowUi("StoreManagerInfoPanel", std::make_shared<WorkerInfoPanelData>(1, nullptr));
                }, 0.5f, false);
                p->AddHandGuide([] {
                    StoreManagerInfoPanel* s = Loaded<StoreManagerInfoPanel>();
                    return UiTarget("StoreManagerInfoPanel", s ? s->Guide_GetUI() : nullptr);
                }, [] {
                    if (StoreManagerInfoPanel* s = Loaded<StoreManagerInfoPanel>()) Press(s->Guide_GetUI());
                }, 0.5f, false);
                g->SetHandPosAndEvent_trig(p, ClearAndAgain, g->curTriggerStep);
            });
            return SubStep::Next;
        default: Event("5_1"); return End(e);
    }
}

// ---- 103: the car park --------------------------------------------------------------------------

void ParkingHands() {
    // Camera callback of sub-step 2. It queues three taps: the car park to open its panel, the
    // upgrade button, then the car park again to close the panel. ClearAndAgain afterwards brings
    // UpParking to n = 3, its finish.
    GuideBegin* g = GuideBegin::Existing();
    if (!g) return;
    ClearTrg(g->Panel());
    auto p = g->guideProcess_trg;
    p->OnInit();
    p->AddHandGuide([] { return WorldTarget(CamToParking(0)); }, [] {
        ShowUi("ParkingLotPanel", std::make_shared<TessoraOPS::ParkingLotPanelData>(TessoraOPS::ParkingLotPanelData::View::Parking));
    }, 0.5f, true);
    p->AddHandGuide([] {
        auto* lot = Loaded<TessoraOPS::ParkingLotPanel>();
        return UiTarget("ParkingLotPanel", lot ? lot->GetUpgradeParkingButton() : nullptr);
    }, [] {
        if (auto* lot = Loaded<TessoraOPS::ParkingLotPanel>()) Press(lot->GetUpgradeParkingButton());
    }, 0.5f, false);
    p->AddHandGuide([] { return WorldTarget(CamToParking(0)); }, [] {
        HideUi("ParkingLotPanel");
        Click();
    }, 0.5f, true);
    g->SetHandPosAndEvent_trig(p, ClearAndAgain, g->curTriggerStep);
}

// Camera (0), dialog (1), camera again and the hands (2), finish (3).
SubStep UpParking(GuideBegin& e, int n) {
    switch (n) {
        case 0: {
            auto park = PlayerDataMgr::Inst()->GetParkingLotSave(Chapter());
            // An Lv1F of 4 or more makes the lesson pointless; 3 still runs it, and so does a
            // missing save.
            if (park && park->Lv1F > 3) {
                Event("7_1");
                return End(e);
            }
            ClearTrg(e.Panel());
            Camera(CamToParking(0), 1.f, Again);
            return SubStep::Next;
        }
        case 1: Lines(e, 2); return SubStep::Next;
        // Here the callback is ParkingHands instead of Again: the script must not move on until
        // the hand sequence has been tapped through.
        case 2: Camera(CamToParking(0), 1.f, ParkingHands); return SubStep::Next;
        default: Event("7_1"); return End(e);
    }
}

// ---- 104: the tech tree -------------------------------------------------------------------------

SubStep UnlockTechnical(GuideBegin& e, int n) {
    // Dialog (0), hand on Science_btn (1), dialog (2), the skill's name (3), hand on the first
    // skill's button (4), finish (5).
    switch (n) {
        case 0:
            // A count above 0 ends the lesson before MarkDone is reached, so this exit leaves the
            // guide entry as it was.
            if (PlayerDataMgr::Inst()->GetSkillBonusCount(Vantor::TechType::skill1) > 0) {
                Event("9_1");
                return End(e);
            }
            MarkDone(GuideStep::unlockTechnical);
            ClearTrg(e.Panel());
            Lines(e, 1);
            return SubStep::Next;
        case 1:
            ClearTrg(e.Panel());
            e.guideProcess_trg->OnInit();
            e.guideProcess_trg->AddHandGuide(UiNamed("MainMenuPanel", "Science_btn"),
                                             [] { PressNamed("MainMenuPanel", "Science_btn"); }, 0.5f, false);
            Hands(e);
            return SubStep::Next;
        case 2: Lines(e, 1); return SubStep::Next;
        case 3: {
            const auto& row = MallSkill_DataGetter::GetDataByID(1);
            std::string name;
            // The two values select the translated text. A row with fewer than two leaves the name
            // empty, and the dialog is then queued with an empty line.
            if (row.AbilityName.size() >= 2) name = LanguageMgr::GetTranstionStr(row.AbilityName[0], row.AbilityName[1]);
            e.guideProcess_trg->OnInit();
            // This text is made at run time, so Lines, which passes only a count, does not fit
            // here.
            e.guideProcess_trg->AddDialogBoxGuide(std::vector<std::string>{name});
            e.SetDialogBoxText_trig(e.guideProcess_trg, Again);
            return SubStep::Next;
        }
        case 4:
            ClearTrg(e.Panel());
            e.guideProcess_trg->OnInit();
            // Only the first skill in the list is taught. The panel may be unloaded or its list
            // still empty, so the finder and the tap each check before reading index 0.
            e.guideProcess_trg->AddHandGuide([] {
                MallSkillPanel* s = Loaded<MallSkillPanel>();
                ComButton* b = s && !s->skillItemList.empty() ? s->skillItemList[0].GreenBtn_Btn.get() : nullptr;
                return UiTarget("MallSkillPanel", b);
            }, [] {
                MallSkillPanel* s = Loaded<MallSkillPanel>();
                if (s && !s->skillItemList.empty()) Press(s->skillItemList[0].GreenBtn_Btn.get());
            }, 0.5f, false);
            Hands(e);
            return SubStep::Next;
        default: Event("9_1"); return End(e);
    }
}

// ---- 105: battle mode ---------------------------------------------------------------------------

SubStep UnlockCombat(GuideBegin& e, int n) {
    GameGuidePanel* o = e.Panel();
    switch (n) {
        case 0:
            MarkDone(GuideStep::unlockCombat);
            if (o) {
                o->HideThisPanelTriggerUI();
                o->SetTriggerBgActive(false);
                o->UnlockCombat();  // its icon's arrival runs the script
            }
            // Again is deliberately absent from this case: the icon's arrival already runs
            // sub-step 1, and a second run would skip past its dialog.
            return SubStep::Next;
        case 1: ClearTrg(o); Lines(e, 1); return SubStep::Next;
        case 2: {
            ClearTrg(o);
            auto p = e.guideProcess_trg;
            p->OnInit();
            p->AddHandGuide(UiNamed("MainMenuPanel", "Combat_Btn"), [] { PressNamed("MainMenuPanel", "Combat_Btn"); }, 0.5f,
                            false);
            p->AddHandGuide([] {
                auto* b = Loaded<Battle_Main_Panel>();
                return UiTarget("Battle_Main_Panel", b ? b->Guide_GetMgrSlotBtn() : nullptr);
            }, [] {
                if (auto* b = Loaded<Battle_Main_Panel>()) Press(b->Guide_GetMgrSlotBtn());
            }, 0.5f, false);
            // One pick per saved manager of the chapter, three at most: 2 managers give 2 hands, 5
            // give 3, none gives none. With the four fixed taps around them the sequence has four
            // to seven. The number is settled when the hands are queued. The cast gives std::min
            // two arguments of the same type.
            const int managers =
                std::min(3, static_cast<int>(PlayerDataMgr::Inst()->GetAllWorkerSave(Chapter()).size()));
            // `j` is captured by value because the lambdas run after the loop has ended.
            for (int j = 0; j < managers; ++j)
                p->AddHandGuide([j] {
                    auto* t = Loaded<Battle_TeamUp_Panel>();
                    return UiTarget("Battle_TeamUp_Panel", t ? t->Guide_GetItemBtn1(j) : nullptr);
                }, [j] {
                    if (auto* t = Loaded<Battle_TeamUp_Panel>()) Press(t->Guide_GetItemBtn1(j));
                }, 0.5f, false);
            p->AddHandGuide([] {
                auto* t = Loaded<Battle_TeamUp_Panel>();
                return UiTarget("Battle_TeamUp_Panel", t ? t->Guide_GetItemBtn2() : nullptr);
            }, [] {
                if (auto* t = Loaded<Battle_TeamUp_Panel>()) Press(t->Guide_GetItemBtn2());
            }, 0.5f, false);
            p->AddHandGuide([] {
                auto* b = Loaded<Battle_Main_Panel>();
                return UiTarget("Battle_Main_Panel", b ? b->Guide_GetJoinBtn() : nullptr);
            }, [] {
                if (auto* b = Loaded<Battle_Main_Panel>()) Press(b->Guide_GetJoinBtn());
            }, 0.5f, false);
            Hands(e);
            return SubStep::Next;
        }
        default: Event("8_1"); return End(e);
    }
}

// ---- 106: the thief -----------------------------------------------------------------------------

AiThief* Thief() {
    // A thief that exists but is inactive in the hierarchy counts as gone, so callers need only a
    // null check.
    AIGenerator* gen = AIGenerator::Existing();
    AiThief* t = gen ? gen->aiThief.get() : nullptr;
    return t && t->gameObject()->activeInHierarchy() ? t : nullptr;
}

SubStep BeTheif(GuideBegin& e, int n) {
    // Looked up again on each run, so the cases below can use `thief` without testing it. This
    // exit sends no event.
    AiThief* thief = Thief();
    if (!thief) return End(e);
    switch (n) {
        case 0: thief->BeginGuide(); Lines(e, 1); return SubStep::Next;
        case 1: ClearTrg(e.Panel()); Camera(thief->transform(), 1.f, Again); return SubStep::Next;
        case 2:
            ClearTrg(e.Panel());
            e.guideProcess_trg->OnInit();
            e.guideProcess_trg->AddHandGuide([] {
                AiThief* t = Thief();
                return WorldTarget(t ? t->transform() : nullptr);
            }, [] {
                AiThief* t = Thief();
                if (!t) {
                    EndNow();
                    return;
                }
                // ClearAndAgain leads to n = 3. If the click has made the thief inactive, the
                // check at the top of the script ends the lesson; otherwise the default case does.
                t->OnClick_Gudie();
                Event("9_1");
                ClearAndAgain();
            }, 0.5f, true);
            // The tap action runs the script itself.
            Hands(e, nullptr);
            return SubStep::Next;
        default: return End(e);
    }
}

// ---- 107: the lazy worker -----------------------------------------------------------------------

AiLazyUI* LazyMarker() {
    // The cast gives null when aiLazy_guide holds something other than an AiLazyUI. That counts as
    // no marker, and so does an inactive one.
    GlobalMethod* gm = GlobalMethod::Existing();
    auto* m = gm ? dynamic_cast<AiLazyUI*>(gm->aiLazy_guide.get()) : nullptr;
    return m && m->gameObject()->activeInHierarchy() ? m : nullptr;
}

// Built like the thief lesson, except that the opening line does not depend on the marker. It is
// looked for in sub-steps 1 and 2 and once more at the tap; if it is gone, the lesson ends without
// an event.
SubStep BeLazy(GuideBegin& e, int n) {
    switch (n) {
        case 0: Lines(e, 1); return SubStep::Next;
        case 1: {
            ClearTrg(e.Panel());
            AiLazyUI* m = LazyMarker();
            if (!m) return End(e);
            Camera(m->transform(), 1.f, Again);
            return SubStep::Next;
        }
        case 2:
            // Tested before the overlay is cleared and the hand queued. The pointer is not kept,
            // since the finder and the tap look the marker up themselves.
            if (!LazyMarker()) return End(e);
            ClearTrg(e.Panel());
            e.guideProcess_trg->OnInit();
            e.guideProcess_trg->AddHandGuide([] {
                AiLazyUI* m = LazyMarker();
                return WorldTarget(m ? m->transform() : nullptr);
            }, [] {
                AiLazyUI* m = LazyMarker();
                if (!m) {
                    EndNow();
                    return;
                }
                m->OnClick();
                Event("9_1");
                ClearAndAgain();
            }, 0.5f, true);
            // The tap action has already run the script or ended the lesson, so the default
            // follow-up would run it once too often.
            Hands(e, nullptr);
            return SubStep::Next;
        default: return End(e);
    }
}

// ---- 108: the ranking and the mall's name -------------------------------------------------------

SubStep UnlockRanking(GuideBegin& e, int n) {
    GameGuidePanel* o = e.Panel();
    switch (n) {
        case 0:
            // A player name that is already set means there is nothing left to ask for. The lesson
            // ends before MarkDone and sends no event.
            if (!PlayerDataMgr::Inst()->GetPlayerName().empty()) return End(e);
            MarkDone(GuideStep::unlockRanking);
            Event("10_1");
            if (o) {
                o->HideThisPanelTriggerUI();
                o->SetTriggerBgActive(false);
                o->UnlockRanking();
            }
            // No callback is given in this case, unlike in the dialog sub-steps, so sub-step 1
            // waits until the script is run from elsewhere.
            return SubStep::Next;
        case 1: ClearTrg(o); Event("10_2"); Lines(e, 1); return SubStep::Next;
        case 2:
            Event("10_3");
            ClearTrg(o);
            e.guideProcess_trg->OnInit();
            e.guideProcess_trg->AddHandGuide(UiNamed("MainMenuPanel", "Ranking_btn"), [] {
                // The press comes first, and RenamePanel is looked up only at the end, so a panel
                // that the press opens can be found.
                PressNamed("MainMenuPanel", "Ranking_btn");
                Event("10_4");
                GameGuidePanel* panel = Overlay();
                // Cleared while it is still active, so the old hand is not on the overlay when it
                // is switched on again.
                ClearTrg(panel);
                // The rename panel's confirm brings the overlay back and runs the script.
                if (panel) panel->gameObject()->SetActive(false);
                if (RenamePanel* r = Loaded<RenamePanel>()) r->BeginGuide();
            }, 0.5f, false);
            // Sub-step 3 has to wait until the new name is confirmed. The default follow-up would
            // run it straight after the tap.
            Hands(e, nullptr);
            return SubStep::Next;
        case 3: ClearTrg(o); Event("10_5"); Lines(e, 1); return SubStep::Next;
        default: Event("10_6"); return End(e);
    }
}

}  // namespace

// Ties the guide steps to their scripts. A script is called with its sub-step number, counted from
// 0, and keeps no state of its own between calls.
void InstallTriggers(GuideBegin& e) {
    e.SetScript(GuideStep::BuildShopRoom, BuildShopRoom);
    e.SetScript(GuideStep::UnlockWorker, UnlockWorker);
    // This step has nothing to show: whatever the sub-step, it clears the overlay and ends.
    e.SetScript(GuideStep::UseWorker, [](GuideBegin& g, int) {
        ClearTrg(g.Panel());
        return End(g);
    });
    e.SetScript(GuideStep::UpParking, UpParking);
    e.SetScript(GuideStep::unlockTechnical, UnlockTechnical);
    e.SetScript(GuideStep::unlockCombat, UnlockCombat);
    e.SetScript(GuideStep::theif, BeTheif);
    e.SetScript(GuideStep::lazy, BeLazy);
    e.SetScript(GuideStep::unlockRanking, UnlockRanking);
}

}  // namespace GuideScripts
