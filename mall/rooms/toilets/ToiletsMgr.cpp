/*
 * Sets up both sides of the toilets and passes requests on to the side or the shared display they
 * concern. ToiletsMgr finds the sides among its children, works out their starting state from the
 * save record and the open shops, and routes customers by sex. ToiletsLevelCol collects the parts
 * of the scene once, then shows or hides stalls, props and urinals by the stall count and upgrade
 * levels in the record. The sides have to be found before the display is initialised, because the
 * display asks ToiletsMgr for one of them.
 */
#include "mall/rooms/toilets/ToiletsMgr.h"

#include "agents/IAiCustomer.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/UnlockRoomWallMgr.h"
#include "mall/rooms/toilets/Toilets.h"
#include "mall/rooms/toilets/ToiletsPath.h"
#include "mall/rooms/toilets/ToiletsQueue.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "tables/ToiletsBasic.h"

using Vantor::PlayerDataMgr;

namespace {
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* g = h.get()) g->SetActive(on);
}
}  // namespace

void ToiletsMgr::Register() {
    auto& reg = engine::ComponentRegistry::Get();
    reg.Register<ToiletsMgr>("ToiletsMgr");
    reg.Register<ToiletsLevelMgr>("ToiletsLevelMgr");
    reg.Register<ToiletsLevelCol>("ToiletsLevelCol");
    reg.Register<ToiletsQueue>("ToiletsQueue");
    ToiletsPath::Register();
    Toilets::Register();
}

int ToiletsMgr::SideOf(Ai_Move* ai) { return Vantor::Served<IAiCustomer>::Get().isMen(ai) ? 0 : 1; }

Toilets* ToiletsMgr::Side(int side) const {
    return side == 0 || side == 1 ? room[static_cast<size_t>(side)].get() : nullptr;
}

void ToiletsMgr::Init() {
    // The order of the children in the scene decides the side: child 0 is the men's, child 1 the
    // women's.
    for (size_t i = 0; i < 2; ++i) {
        engine::Transform* c = LayoutMiss::ChildAt(transform(), static_cast<int>(i));
        room[i] = c ? c->gameObject()->GetComponent<Toilets>() : nullptr;
    }
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    _toiletsSave = mgr->GetWcData(-1);
    RoomState state = RoomState::_open;
    if (!_toiletsSave) {
        // Without a record the number of shop rooms decides: in chapter 1, three leave the toilets
        // locked and four make them ready to build; in other chapters six are needed.
        const size_t open = mgr->GetAllShopRoomData(-1).size();
        const size_t needed = PlayerSettingsSource::CurChapter() == 1 ? 4 : 6;
        state = open < needed ? RoomState::_lock : RoomState::_waitUnlock;
    }
    if (Toilets* men = Side(0)) men->Init(state, 0);
    if (Toilets* women = Side(1)) women->Init(state, 1);
    // Comes last, since the display looks up Side(0) while it reads the scene.
    ToiletsLevelMgr::Inst()->OnInit();
}

void ToiletsMgr::SetWaitOpen(int) {
    if (Toilets* men = Side(0)) men->SetState(RoomState::_waitUnlock);
}

void ToiletsMgr::UnlockRoom(int) {
    // The pointer taken in Init may be null from before the purchase, so it is fetched again.
    _toiletsSave = PlayerDataMgr::Inst()->GetWcData(-1);
    // SetState has to come before UnlockRoom: UnlockRoom sets roomState to _open itself, after
    // which SetState would see no change and leave the build sign as it was.
    for (int s = 0; s < 2; ++s)
        if (Toilets* t = Side(s)) t->SetState(RoomState::_open);
    for (int s = 0; s < 2; ++s)
        if (Toilets* t = Side(s)) t->UnlockRoom();
}

void ToiletsMgr::UpdateRoomLevel(int index) {
    if (ToiletsLevelMgr* lv = ToiletsLevelMgr::Existing())
        if (ToiletsLevelCol* col = lv->allRoom.get()) col->SetProb(index);
    // Item 1 is the washbasins, whose standing points and tap points move with the style, so both
    // paths follow.
    if (index == 1)
        for (int s = 0; s < 2; ++s)
            if (Toilets* t = Side(s))
                if (ToiletsPath* p = t->roomPath()) p->UpHandBasin();
}

void ToiletsMgr::UnlockRoomSit(int) {
    if (Toilets* men = Side(0)) men->UnlockSit();
    // Both limits are worked out again before a side is asked to let anyone in below.
    for (int s = 0; s < 2; ++s)
        if (Toilets* t = Side(s))
            if (ToiletsPath* p = t->roomPath()) p->SetMaxSit();
    auto save = PlayerDataMgr::Inst()->GetWcData(-1);
    // Stalls are added in turn, men's first: a count of 5 brought the men's third stall, 6 the
    // women's third. Just the side that gained a place is called.
    const int n = save ? save->CurSitCount : 0;
    // An odd count means the new stall is a men's stall.
    if (Toilets* t = Side(n % 2 == 1 ? 0 : 1)) t->Prepare_OutRoom();
}

// The room number is ignored; the customer's sex picks the side.
void ToiletsMgr::CheckQueueLine(int, Ai_Move* ai) {
    if (Toilets* t = Side(SideOf(ai))) t->CheckQueueLine(ai);
}

void ToiletsMgr::FristAiQueueGoToRoom(int roomIndex) {
    if (Toilets* t = Side(roomIndex)) t->FristAiQueueGoToRoom(roomIndex);
}

// Returns false and leaves the customer unchanged when its side has no path or no vacancy.
bool ToiletsMgr::EnterDoor(int index, Ai_Move* ai) {
    Toilets* t = Side(SideOf(ai));
    RoomPathBase* path = t ? t->roomPathArr.get() : nullptr;
    if (!path || path->GetVacancyCount() <= 0) return false;
    // Room index and type are stored before the path starts the walk, so that they are in place
    // for whatever the walk sets off.
    Vantor::Served<IAiCustomer>::Get().SetRoomIndex(ai, index);
    Walk().State(ai).inRoomType = RoomType::Wc;
    path->EnterDoor(ai);
    return true;
}

void ToiletsMgr::FakeData(Ai_Move* ai) {
    // The side of the customer's sex, whichever side's vacancy the caller looked at.
    Toilets* t = Side(SideOf(ai));
    QueueLineBase* q = t && !t->queueLineArr.empty() ? t->queueLineArr[0].get() : nullptr;
    if (!q) return;
    if (engine::Transform* check = q->lineCheckTrans.get()) Walk().Place(ai, check->position());
    t->CheckQueueLine(ai);
}

// ---- level display ---------------------------------------------------------------------------

void ToiletsLevelMgr::OnInit() {
    engine::Transform* first = LayoutMiss::ChildAt(transform(), 0);
    allRoom = first ? first->gameObject()->GetComponent<ToiletsLevelCol>() : nullptr;
    if (ToiletsLevelCol* c = allRoom.get()) c->OnInit(0);
    toiltesSave = PlayerDataMgr::Inst()->GetWcData(-1);
}

void ToiletsLevelMgr::UnlockRoom(int) {
    if (ToiletsLevelCol* c = allRoom.get()) c->UnlockRoom();
}

void ToiletsLevelMgr::UpdateRoomLevel(int index) {
    if (ToiletsLevelCol* c = allRoom.get()) c->SetProb(index);
}

void ToiletsLevelMgr::UnlockRoomSit(int) {
    if (ToiletsLevelCol* c = allRoom.get()) c->UnlockSit();
}

// Gives 0 without a record or for an item outside the list. Variants count from 1, so level 0
// matches none and the whole group is hidden.
int ToiletsLevelCol::Level(int item) const {
    if (!WcSave || item < 0 || static_cast<size_t>(item) >= WcSave->Level.size()) return 0;
    return WcSave->Level[static_cast<size_t>(item)];
}

void ToiletsLevelCol::OnInit(int index) {
    _index = 0;
    UnlockRoomWallMgr* walls = UnlockRoomWallMgr::Existing();
    const int ch = PlayerSettingsSource::CurChapter();
    // The lists in this block are appended to, so a second pass would double their entries;
    // rowRead limits it to one run.
    if (!rowRead) {
        rowRead = true;
        (void)ToiletsBasic_DataGetter::GetDataByID(1, -1);
        model = walls ? walls->toilet : nullptr;
        if (ToiletsMgr* mgr = ToiletsMgr::Existing()) toilets = mgr->Side(index);
        auto effects = [&](const char* name, std::vector<engine::Handle<engine::GameObject>>& out) {
            engine::Transform* g = walls ? walls->transform()->Find(name) : nullptr;
            if (!g && walls) LayoutMiss::Report(LayoutMiss::PathOf(walls->transform()) + "/" + name);
            for (size_t i = 0; g && i < g->childCount(); ++i) {
                out.emplace_back(g->GetChild(i)->gameObject());
                // Effects start hidden; Toilets::ShowInUse switches them on for the length of a
                // use.
                g->GetChild(i)->gameObject()->SetActive(false);
            }
        };
        effects("cesuoEff1", wcEff[0]);
        effects("cesuoEff2", wcEff[1]);
        if (ch == 2) effects("cesuoEff3", wcEff_2);
        engine::Transform* m = model ? model->transform() : nullptr;
        engine::Transform* stalls = m ? LayoutMiss::ChildAt(m, 1) : nullptr;
        // Men's and women's stalls alternate in the model: object 2 * s is the men's stall s, and
        // the one after it is the women's.
        for (size_t i = 0; stalls && i < 8 && i < stalls->childCount(); ++i) {
            engine::Transform* stall = stalls->GetChild(i);
            SitList.emplace_back(stall->gameObject());
            // An empty handle is stored when a stall has no animator, which keeps doorAnim in step
            // with SitList.
            doorAnim.emplace_back(stall->gameObject()->GetComponent<engine::Animator>());
            AddStall(stall);
        }
        // Child 8 follows the eight stalls and holds the urinals, one group per style with up to
        // four in it.
        if (ch == 2 && index == 0 && stalls)
            if (engine::Transform* rows = LayoutMiss::ChildAt(stalls, 8))
                for (size_t g = 0; g < 3 && g < rows->childCount(); ++g) {
                    std::vector<engine::Handle<engine::GameObject>> urinals;
                    for (size_t k = 0; k < 4 && k < rows->GetChild(g)->childCount(); ++k)
                        urinals.emplace_back(rows->GetChild(g)->GetChild(k)->gameObject());
                    men_bianChi.push_back(std::move(urinals));
                }
    }
    // Fetched on every call, because the record may appear after the scene parts were read.
    WcSave = PlayerDataMgr::Inst()->GetWcData(-1);
    if (!WcSave) {
        gameObject()->SetActive(false);
        Show(model, false);
        return;
    }
    gameObject()->SetActive(true);
    Show(model, true);
    engine::Transform* m = model ? model->transform() : nullptr;
    auto variants = [&](int child, std::vector<engine::Handle<engine::GameObject>>& out) {
        // This part can run again, so the list is emptied before it is refilled.
        out.clear();
        engine::Transform* g = m ? LayoutMiss::ChildAt(m, child) : nullptr;
        for (size_t v = 0; g && v < 3 && v < g->childCount(); ++v) out.emplace_back(g->GetChild(v)->gameObject());
    };
    // Children 2 to 5 of the model belong to upgrade items 1, 3, 4 and 6, as ShowFittings assigns
    // them.
    variants(2, prob2);
    variants(3, prob4);
    variants(4, prob5);
    variants(5, prob7);
    SetSit();
    for (int i = 0; i < 10; ++i) SetProb(i);
}

void ToiletsLevelCol::SetUrinals() {
    if (PlayerSettingsSource::CurChapter() != 2 || !WcSave) return;
    // Level 1 shows group 0; level 0 gives -1, which matches no group, so all urinals are hidden.
    const int style = Level(0) - 1;
    const int n = WcSave->CurSitCount;
    for (size_t g = 0; g < men_bianChi.size(); ++g)
        for (size_t k = 0; k < men_bianChi[g].size(); ++k) {
            // The urinals grow with the men's stalls: the second shows from a count of 3, the
            // third from 5, the fourth from 7. A count of 5 shows three, next to three men's
            // stalls.
            const bool shown = static_cast<int>(g) == style && (k == 0 ? n >= 0 : (k == 1 ? n > 2 : (k == 2 ? n > 4 : n > 6)));
            Show(men_bianChi[g][k], shown);
        }
}

void ToiletsLevelCol::SetSit() {
    const int n = WcSave ? WcSave->CurSitCount : 0;
    // The objects stand in the order of purchase: a count of 3 shows 0, 1 and 2, which are two
    // men's stalls and one women's.
    for (size_t i = 0; i < SitList.size(); ++i) Show(SitList[i], static_cast<int>(i) < n);
    SetUrinals();
}

void ToiletsLevelCol::SetProb(int index) {
    ShowFittings(index, [this](int item) { return Level(item); });
}

void ToiletsLevelCol::SetProb() {
    ShowStallFittings([this](int item) { return Level(item); });
    SetUrinals();
}

void ToiletsLevelCol::Door(Ai_Move* ai, const char* state) {
    const int sit = Vantor::Served<IAiCustomer>::Get().Shop(ai).sitIndex;
    // Places from 4 up are urinals and have no door.
    if (sit < 0 || sit > 3) return;
    const size_t menDoor = static_cast<size_t>(2 * sit);
    if (menDoor >= doorAnim.size() || !doorAnim[menDoor]) return;
    // Follows the alternating order of the stalls: for sit 1 the men's door is 2 and the women's
    // is 3.
    const size_t door = ToiletsMgr::SideOf(ai) == 0 ? menDoor : menDoor + 1;
    if (door < doorAnim.size())
        if (engine::Animator* a = doorAnim[door].get()) a->Play(state);
}
