/*
 * Shows the current task with its reward and progress, and sends the player to it or pays it out.
 * Two fields drive everything: taskSave, the saved task with its id, state and count, and
 * task_proper, the table row for that id. OnShow loads both, Describe turns the row into a
 * sentence and an icon, and InitBtn sets the button and the progress bar from the state. The main
 * button goes through OnGoBtn, which leads to the task or calls Claim; Claim pays, advances the
 * save and runs OnShow again, so the panel carries on with the next task.
 */
#include "ui/rewards/quest/QuestPanel.h"

#include "engine/Log.h"
#include "engine/text/Format.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "mall/events/TaskManager.h"
#include "mall/events/TaskTypes.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/SkillBonusMgr.h"
#include "tables/FoodCourtTime.h"
#include "tables/QuestType.h"
#include "tables/ShelfUnlock.h"
#include "tables/ShoppingTime.h"
#include "tables/StoreAreaBasic.h"
#include "tables/ToiletsTime.h"

using Vantor::PlayerDataMgr;
using Vantor::TaskManager;
using namespace PanelUi;
namespace ui = engine::ui;

namespace {

// A key the row does not have reads as 0, so the callers can ask for keys 0 to 2 without checking
// the row's length.
int Key(const Quest_PropertyBase& r, size_t i) { return i < r.ConditionKey.size() ? r.ConditionKey[i] : 0; }
int64_t Value0(const Quest_PropertyBase& r) { return r.ConditionValue.empty() ? 0 : r.ConditionValue[0]; }
int Chapter() { return PlayerDataMgr::Inst()->GetGameChaperId(); }
std::string RoomName(int id) { return LanguageMgr::GetTranstionStr(StoreAreaBasic_DataGetter::GetDataByID(id).OutletNameID); }
std::string WorkerKind(int kind) { return LanguageMgr::GetTranstionStr(2, kind == 1 ? 7 : 8); }
// A fill from two counts; a zero target reads as done rather than as a division by zero.
float Ratio(double num, double den) {
    // Written as a negated test so that a NaN target also counts as done. The result is not
    // capped: 15 of 10 gives 1.5.
    if (!(den > 0)) return 1;
    const double r = num / den;
    // Only NaN differs from itself; it becomes an empty bar.
    return r != r ? 0.0f : static_cast<float>(r);
}
// Level 1 is the base time, so the reduction counts from level 2: base 10, reduction 0.5 and level
// 3 give 10 - 0.5 * 2 = 9.
float ServiceTime(float base, float reduce, int64_t level) { return base - reduce * static_cast<float>(level - 1); }
// Room ids start at 1 and the saved list at 0, so room 3 is index 2. The result can be null, and
// the callers check for it.
std::shared_ptr<Vantor::ClassRoomSave> Room(int id) { return PlayerDataMgr::Inst()->GetShopRoomData_toIndex(id - 1, -1); }

}  // namespace

QuestPanel::QuestPanel() { uiLevel = Vantor::UILevel::Dialog; }

std::vector<Vantor::WidgetDecl> QuestPanel::Widgets() {
    using Vantor::Widget;
    using Vantor::Node;
    return {Widget<ui::Button>("BG_btn"), Widget<ui::Button>("Close_btn"), Widget<ui::Text>("Name_text"),
            Widget<ui::Text>("RewardUpDesc_text"), Widget<ui::Image>("icon_img"), Node("ConditionId_obj"),
            Widget<ui::Image>("ConditionId_obj/ConditionIdFill_img"), Widget<ui::Text>("ConditionId_obj/RewardDesc_Text"),
            Node("Reward_obj"), Widget<ui::Text>("Reward_obj/Reward_Text"), Widget<ComButton>("Reward_obj/rweard_btn"),
            Widget<ui::Text>("Reward_obj/rweard_btn/RewardGoldCount_Text"), Node("RewardGoldbg_obj"),
            Widget<ComButton>("Go_Nbtn"), Widget<ui::Text>("Go_Nbtn/Btn_Text")};
}

void QuestPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    BG_btn = ButtonH(bind.Get<ui::Button>("BG_btn"));
    Close_btn = ButtonH(bind.Get<ui::Button>("Close_btn"));
    Name_text = TextH(bind.Get<ui::Text>("Name_text"));
    RewardUpDesc_text = TextH(bind.Get<ui::Text>("RewardUpDesc_text"));
    icon_img = ImageH(bind.Get<ui::Image>("icon_img"));
    ConditionId_obj = ObjectH(bind.Object("ConditionId_obj"));
    ConditionIdFill_img = ImageH(bind.Get<ui::Image>("ConditionId_obj/ConditionIdFill_img"));
    RewardDesc_Text = TextH(bind.Get<ui::Text>("ConditionId_obj/RewardDesc_Text"));
    Reward_obj = ObjectH(bind.Object("Reward_obj"));
    Reward_Text = TextH(bind.Get<ui::Text>("Reward_obj/Reward_Text"));
    rweard_btn = ComButtonH(bind.Get<ComButton>("Reward_obj/rweard_btn"));
    RewardGoldCount_Text = TextH(bind.Get<ui::Text>("Reward_obj/rweard_btn/RewardGoldCount_Text"));
    Go_Nbtn = ComButtonH(bind.Get<ComButton>("Go_Nbtn"));
    Btn_Text = TextH(bind.Get<ui::Text>("Go_Nbtn/Btn_Text"));

    LanguageMgr::SetTranstionStr(Name_text.get(), 33, 1);
    LanguageMgr::SetTranstionStr(Reward_Text.get(), 33, 4);
    // The background and the close button share this handler, so a tap on either one closes the
    // panel.
    auto close = [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
        ClosePanel();
    };
    OnClick(BG_btn, close);
    OnClick(Close_btn, close);
    taskSave = PlayerDataMgr::Inst()->GetTaskData(-1);
    OnClick(Go_Nbtn, [this] { OnGoBtn(); });
}

// Also called directly by Claim to redraw an open panel, so it must not assume that the panel was
// hidden before.
void QuestPanel::OnShow(UIDataPtr) {
    // The mall may have changed since the panel was made.
    taskSave = PlayerDataMgr::Inst()->GetTaskData(-1);
    if (!taskSave) return;
    // Once the tasks are over there is no row to describe: InitBtn puts up the closing text, and
    // the table lookup and task check below are skipped.
    if (taskSave->state == static_cast<int>(Vantor::TaskState::E_Over)) {
        InitBtn();
        return;
    }
    TaskManager::taskTipsType = TaskType::None;
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_panelClick);
    TaskManager* tm = TaskManager::Inst();
    tm->TaskPanelIsOpen = true;
    // The row comes first because its category selects the check. InitBtn comes last, so the
    // button and the bar show the state and count as they stand after that check.
    task_proper = Quest_DataGetter::GetDataByID(taskSave->id);
    tm->CheckTask(static_cast<TaskType>(task_proper.CategoryID));

    GlobalMethod* gm = GlobalMethod::Inst();
    ComButton* reward = rweard_btn.get();
    // The button shows a single reward, the first one present in the order gold, bullion, gems,
    // and its style tells which. Claim does not follow this choice: it pays each reward above
    // zero.
    if (task_proper.GoldReward >= 1) {
        if (reward) reward->SetNormal();
        SetText(RewardGoldCount_Text, gm->NumberExtension(task_proper.GoldReward));
    } else if (task_proper.BullionReward >= 1) {
        if (reward) reward->SetGray();
        SetText(RewardGoldCount_Text, gm->NumberExtension(task_proper.BullionReward));
    } else {
        if (reward) reward->ShowOtherColorBtn();
        SetText(RewardGoldCount_Text, gm->NumberExtension(task_proper.GemReward));
    }
    const Description d = Describe(task_proper);
    SetText(RewardUpDesc_text, d.text);
    if (!d.atlas.empty())
        if (auto* img = icon_img.get()) img->sprite = ResMgr::Inst()->LoadTexture(d.atlas, d.sprite);
    InitBtn();
}

// The time the room needs at the quest's target level, with the skill bonus applied. With a base
// of 12, a reduction of 0.5 and level 5, the time before the bonus is 12 - 0.5 * 4 = 10. Describe
// and InitBtn both use it, so the sentence and the bar name the same target.
float QuestPanel::TargetRoomTime(const Quest_PropertyBase& row) {
    const int id = Key(row, 0);
    const auto& t = ShoppingTime_DataGetter::GetDataByID(id);
    const float base = ServiceTime(t.ShoppingTime, t.LevelTimeReduction, Value0(row));
    auto room = Room(id);
    // Without a saved room there is nothing to work the bonus out from, so the plain time stands.
    if (!room) return base;
    return Vantor::SkillBonusMgr::Inst()->GetShopRoomTime(base, *room);
}

// Builds the text and the icon names from the row without touching a widget; OnShow applies them.
// The sentence template comes from the quest type, and each case passes its arguments in the order
// the template numbers them.
QuestPanel::Description QuestPanel::Describe(const Quest_PropertyBase& row) {
    Description d;
    const auto& dec = QuestType_DataGetter::GetDataByID(row.CategoryID).dec;
    const int c = Chapter();
    const int key0 = Key(row, 0);
    const int64_t v0 = Value0(row);
    auto say = [&](const engine::FormatArgs& args) { d.text = LanguageMgr::GetTranstionStr(dec, args); };
    // Reads key 0 as a room id, so it suits only the quest types whose first key is a room. The
    // atlas follows the chapter: chapter 2 uses "RoomIcon2".
    auto roomIcon = [&] {
        d.atlas = engine::Format("RoomIcon{0}", c);
        d.sprite = StoreAreaBasic_DataGetter::GetDataByID(key0).Badge;
    };
    // Both names carry the chapter: chapter 2 gives "build2_icon11" in "RoomIcon2".
    auto wcIcon = [&] {
        d.atlas = engine::Format("RoomIcon{0}", c);
        d.sprite = engine::Format("build{0}_icon11", c);
    };
    auto canteenIcon = [&] {
        d.atlas = engine::Format("RoomIcon{0}", c);
        d.sprite = engine::Format("build{0}_icon12", c);
    };
    using engine::detail::ToFormatArg;
    switch (static_cast<TaskType>(row.CategoryID)) {
        case TaskType::buildShopRoom:
            say({ToFormatArg(RoomName(key0))});
            roomIcon();
            break;
        case TaskType::UpShoopRoom:
            say({ToFormatArg(RoomName(key0)), ToFormatArg(v0)});
            roomIcon();
            break;
        case TaskType::UpCustomerFlow:
            say({ToFormatArg(v0)});
            d.atlas = "RoomIcon1";
            d.sprite = "build_icon14";
            break;
        case TaskType::unlockWorker:
            // Key 0 is the room and key 1 the kind of worker, which also picks the icon: kind 1
            // gives "waiter_1".
            say({ToFormatArg(RoomName(key0)), ToFormatArg(WorkerKind(Key(row, 1)))});
            d.atlas = "WorkerIcon";
            d.sprite = engine::Format("waiter_{0}", Key(row, 1));
            break;
        case TaskType::upWorker:
            // Key 2 is the worker's number, joined straight onto the translated kind, so the two
            // fill one argument of the template.
            say({ToFormatArg(RoomName(key0)), ToFormatArg(WorkerKind(Key(row, 1)) + std::to_string(Key(row, 2))),
                 ToFormatArg(v0)});
            d.atlas = "WorkerIcon";
            d.sprite = engine::Format("waiter_{0}", Key(row, 1));
            break;
        case TaskType::mallStar:
            say({ToFormatArg(v0)});
            d.atlas = "GoldIcon";
            d.sprite = "money_3";
            break;
        case TaskType::gold:
            say({ToFormatArg(GlobalMethod::Inst()->NumberExtension(static_cast<int64_t>(v0)))});
            d.atlas = "GoldIcon";
            d.sprite = "money_big_1";
            break;
        case TaskType::parkingLot:
            say({ToFormatArg(v0)});
            d.atlas = "RoomIcon1";
            d.sprite = "build_icon13";
            break;
        case TaskType::unlockLive:
            say({ToFormatArg(key0)});
            engine::Log::Error("待处理");
            break;
        case TaskType::unlockWC:
            say({});
            wcIcon();
            break;
        case TaskType::wc_prob:
        case TaskType::wcNum:
            say({ToFormatArg(v0)});
            wcIcon();
            break;
        case TaskType::wcTime: {
            // The quest stores a level, but the player reads seconds: with a time of 20, a
            // reduction of 1 and level 4 the sentence says 17. The canteen time below is worked
            // out the same way.
            const auto& t = ToiletsTime_DataGetter::GetDataByID(1);
            say({ToFormatArg(ServiceTime(t.Time, t.ReduceTime, v0))});
            wcIcon();
            break;
        }
        case TaskType::unlockCanteen:
            say({ToFormatArg(LanguageMgr::GetTranstionStr(2, 6))});
            canteenIcon();
            break;
        case TaskType::canteen_prob:
        case TaskType::canteenSitNum:
            say({ToFormatArg(LanguageMgr::GetTranstionStr(2, 6)), ToFormatArg(v0)});
            canteenIcon();
            break;
        case TaskType::canteenTime: {
            const auto& t = FoodCourtTime_DataGetter::GetDataByID(1);
            say({ToFormatArg(LanguageMgr::GetTranstionStr(2, 6)), ToFormatArg(ServiceTime(t.Time, t.ReduceTime, v0))});
            canteenIcon();
            break;
        }
        case TaskType::addCusNum: {
            // The target is a step in the shelf table, counted from 1 while the lookup takes it
            // from 0. The sentence shows the capacity at that step, and InitBtn repeats the lookup
            // for its counter, so the two must change together.
            const int cap = ShelfUnlock_DataGetter::GetDataBySameID(key0, static_cast<int>(v0 - 1)).VisitorCapacity;
            say({ToFormatArg(RoomName(key0)), ToFormatArg(cap)});
            roomIcon();
            break;
        }
        case TaskType::addRoomTime:
            // Unlike the two service times above, this one includes the skill bonus.
            say({ToFormatArg(RoomName(key0)), ToFormatArg(TargetRoomTime(row))});
            roomIcon();
            break;
        default:
            say({ToFormatArg(key0), ToFormatArg(v0)});
            engine::Log::Error("待处理");
            break;
    }
    return d;
}

// Works in two stages: the state decides the button and which blocks are visible, then the quest
// type decides how progress is written and measured.
void QuestPanel::InitBtn() {
    if (!taskSave) return;
    using Vantor::TaskState;
    ComButton* go = Go_Nbtn.get();
    switch (static_cast<TaskState>(taskSave->state)) {
        case TaskState::E_being:
            Active(Reward_obj, true);
            if (go) go->SetNormal();
            LanguageMgr::SetTranstionStr(Btn_Text.get(), 33, 2);
            break;
        case TaskState::E_UnReceive:
            Active(Reward_obj, true);
            if (go) go->ShowOtherColorBtn();
            LanguageMgr::SetTranstionStr(Btn_Text.get(), 33, 3);
            break;
        case TaskState::E_Over:
            LanguageMgr::SetTranstionStr(RewardUpDesc_text.get(), 33, 5);
            Active(Reward_obj, false);
            Active(ConditionId_obj, false);
            if (go) go->SetMaxLevSprite();
            // Leaves before the progress stage, which would show the hidden block again.
            return;
        default:
            break;
    }
    // OnShow has normally loaded the row already; this reloads it when the save has moved to
    // another id since.
    if (task_proper.MissionID != taskSave->id) task_proper = Quest_DataGetter::GetDataByID(taskSave->id);
    Active(ConditionId_obj, true);
    const int64_t target = Value0(task_proper);
    GlobalMethod* gm = GlobalMethod::Inst();
    switch (static_cast<TaskType>(task_proper.CategoryID)) {
        // Here a smaller number is better, so the fraction is turned round: a target of 8s against
        // 10s now fills 0.8, and the bar is full when the two are equal.
        case TaskType::addRoomTime: {
            auto room = Room(Key(task_proper, 0));
            const float cur = room ? Vantor::SkillBonusMgr::Inst()->GetShopRoomTime(*room) : 0.0f;
            const float want = TargetRoomTime(task_proper);
            SetText(RewardDesc_Text, engine::Format("{0}s/{1}s", cur, want));
            SetFill(ConditionIdFill_img, Ratio(want, cur));
            break;
        }
        // Progress comes from the room's own customer count rather than completionNum; a room that
        // is not there counts as 0.
        case TaskType::addCusNum: {
            auto room = Room(Key(task_proper, 0));
            const int have = room ? room->customersNum : 0;
            const int cap =
                ShelfUnlock_DataGetter::GetDataBySameID(Key(task_proper, 0), static_cast<int>(target - 1)).VisitorCapacity;
            SetText(RewardDesc_Text, engine::Format("{0}/{1}", have, cap));
            SetFill(ConditionIdFill_img, Ratio(have, cap));
            break;
        }
        // Both numbers are shortened for display, while the bar divides the full values as
        // doubles, which is precise enough for a fill.
        case TaskType::gold:
            SetText(RewardDesc_Text, gm->NumberExtension(taskSave->completionNum) + "/" +
                                         gm->NumberExtension(engine::BigInteger(static_cast<long long>(target))));
            SetFill(ConditionIdFill_img, Ratio(taskSave->completionNum.ToDouble(), static_cast<double>(target)));
            break;
        default:
            SetText(RewardDesc_Text, taskSave->completionNum.ToString() + "/" + std::to_string(target));
            SetFill(ConditionIdFill_img, Ratio(taskSave->completionNum.ToDouble(), static_cast<double>(target)));
            break;
    }
}

// Acts on the saved state at the time of the tap. When the tasks are over, neither branch matches
// and the tap does nothing.
void QuestPanel::OnGoBtn() {
    if (!taskSave) return;
    using Vantor::TaskState;
    const auto state = static_cast<TaskState>(taskSave->state);
    if (state == TaskState::E_UnReceive) {
        Claim();
    } else if (state == TaskState::E_being) {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_taskTips);
        ClosePanel();
        TaskManager::Inst()->ToComplete();
        // The category is still read after ClosePanel, so closing must leave task_proper
        // untouched.
        TaskManager::SetTaskTipsFor(static_cast<TaskType>(task_proper.CategoryID));
    }
}

// Does not check the state itself: it relies on OnGoBtn calling it only for a finished, unclaimed
// task with a save present.
void QuestPanel::Claim() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    // The rewards below are paid from this row, so it has to belong to the saved task.
    if (task_proper.MissionID != taskSave->id) task_proper = Quest_DataGetter::GetDataByID(taskSave->id);
    // Kept aside because the save moves on below, while the log and the event report the task just
    // finished.
    const int n = taskSave->id;
    // Paid before GoToNextTask, while the row is still the finished task's. The tests are
    // independent: a row with 50 gold and 5 gems pays both.
    if (task_proper.GoldReward > 0) mgr->SetGold(engine::BigInteger(task_proper.GoldReward), true, -1);
    if (task_proper.GemReward > 0) mgr->SetJewel(task_proper.GemReward, true);
    if (task_proper.BullionReward > 0) mgr->SetBook(engine::BigInteger(task_proper.BullionReward), true);
    mgr->GoToNextTask(-1);
    // Fetched again after the advance, and the row with it, so the check below runs for the next
    // task's category.
    taskSave = mgr->GetTaskData(-1);
    if (taskSave) task_proper = Quest_DataGetter::GetDataByID(taskSave->id);
    TaskManager::Inst()->CheckTask(static_cast<TaskType>(task_proper.CategoryID));
    Vantor::Served<IMainMenuPanel>::Get().ShowTaskTips();
    // Redraws the open panel for the next task, or with the closing text when none is left.
    OnShow(nullptr);
    engine::Log::Info("任务打点-" + std::to_string(n));
    // The task number is from before the advance, but the chapter is read only now. Task 15 in
    // chapter 2 is sent as "task_2_15".
    GlobalMethod::Inst()->FireBaseSendEvent("event_task", "task_num", engine::Format("task_{0}_{1}", Chapter(), n));
}
