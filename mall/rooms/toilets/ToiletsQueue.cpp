/*
 * Leads customers to the line of one toilets side and decides on arrival whether they join it or
 * move on. ToCheckPos walks a customer to a check point; its arrival callback then either joins it
 * to the line or hands it to TurnAway, whose route depends on the current chapter. ToQueuePos
 * places a queued customer: the head first tries to enter the room, and otherwise the customer
 * walks to its slot. Init has to run before that, because it stores the slot positions ToQueuePos
 * reads.
 */
#include "mall/rooms/toilets/ToiletsQueue.h"

#include "agents/IAiCustomer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/IMallManagers.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/paths/RoadPathMgr.h"
#include "mall/rooms/RoomBase.h"
#include "mall/rooms/RoomChance.h"
#include "player/PlayerDataMgr.h"

namespace {
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
IAiCustomer& Customer() { return Vantor::Served<IAiCustomer>::Get(); }
IRoomMgrController& Hub() { return Vantor::Served<IRoomMgrController>::Get(); }
constexpr int kSlots = 5;
}  // namespace

// Gives 0 when the room handle is empty, which ToQueuePos treats as the men's side.
int ToiletsQueue::Side() const {
    RoomBase* r = room.get();
    return r ? r->index : 0;
}

void ToiletsQueue::Init() {
    QueueLineBase::Init();
    // The slots are exactly the line's first five children.
    engine::Transform* t = transform();
    QueueTransArray.clear();
    QueuePosArray.clear();
    for (size_t i = 0; i < static_cast<size_t>(kSlots) && i < t->childCount(); ++i) {
        QueueTransArray.push_back(t->GetChild(i));
        QueuePosArray.push_back(t->GetChild(i)->position());
    }
    QueueCount_max = kSlots;
}

// Spreads arrivals over up to six check points: a draw of 47 gives child 5. When that child is
// missing, lineCheckPoint stays the target.
void ToiletsQueue::ToCheckPos(Ai_Move* aiLogic) {
    engine::Vector3 target = lineCheckPoint;
    if (engine::Transform* check = lineCheckTrans.get())
        if (engine::Transform* spot = LayoutMiss::ChildAt(check, RoomDraw100() % 6)) target = spot->position();
    engine::Handle<ToiletsQueue> self(this);
    Walk().WalkPosition(aiLogic, target, [self](Ai_Move* ai) {
        ToiletsQueue* q = self.get();
        RoomBase* r = q ? q->room.get() : nullptr;
        if (!r) return;
        // State and vacancy are tested on arrival, not at departure, since both can change during
        // the walk.
        if (r->roomState != RoomState::_open) {
            q->TurnAway(ai, static_cast<int>(BubbleType::unlock_WC));
            return;
        }
        if (q->GetVacancyCount() > 0) {
            q->Join(ai);
            return;
        }
        q->TurnAway(ai, static_cast<int>(BubbleType::QueueFull_WC));
    });
}

void ToiletsQueue::TurnAway(Ai_Move* ai, int bubble) {
    const int ch = PlayerSettingsSource::CurChapter();
    // The index is read when this runs, so a customer from shop 5 is offered shop 6.
    auto nextShop = [](Ai_Move* a) {
        Hub().CheckQueueLine(RoomType::ShopRoom, Walk().State(a).classRoomIndex + 1, a);
    };
    const bool closed = bubble == static_cast<int>(BubbleType::unlock_WC);
    if (ch == 2) {
        Customer().ShowBubble(ai, bubble, 0);
        if (auto exit = Hub().ExitDoorPoint(RoomType::Wc, 0, 4)) Walk().WalkPosition(ai, *exit, nextShop);
        return;
    }
    if (ch != 1) {
        // Other malls have no way on: the customer stays where it is with its bubble.
        Customer().ShowBubble(ai, bubble, 0);
        return;
    }
    const bool fromShop5 = Walk().State(ai).classRoomIndex == 5 &&
                           Vantor::PlayerDataMgr::Inst()->GetAllShopRoomData(-1).size() > 6;
    if (!fromShop5) {
        Customer().ShowBubble(ai, bubble, 0);
        nextShop(ai);
        return;
    }
    // Coming from shop 5 with shop 6 built: round the corner first; a full line shows no bubble.
    if (closed) Customer().ShowBubble(ai, bubble, 0);
    RoadPathMgr* roads = RoadPathMgr::Inst();
    if (engine::Transform* p = roads->PointOf(roads->classRoom5ToDoor2_Exit, 0, "classRoom5ToDoor2_Exit"))
        Walk().WalkPoint(ai, p, true, nextShop);
}

void ToiletsQueue::ToQueuePos(Ai_Move* aiLogic, int index) {
    RoomBase* r = room.get();
    // Only the head may enter. If the hub refuses, the customer falls through and takes slot 0.
    if (index == 0 && r && Hub().MoveTo_Room(RoomType::Wc, r->index, aiLogic)) {
        FirstQueueAiExitEvent(aiLogic);
        return;
    }
    if (index < 0 || index >= static_cast<int>(QueuePosArray.size())) {
        QueueLineBase::ToQueuePos(aiLogic, index);
        return;
    }
    const bool men = Side() == 0;
    engine::Handle<ToiletsQueue> self(this);
    // The side is captured by value, so turning the customer on arrival doesn't need the queue.
    // Outside chapters 1 and 2 its facing is left alone.
    Walk().WalkPosition(aiLogic, QueuePosArray[static_cast<size_t>(index)], [men](Ai_Move* ai) {
        const int ch = PlayerSettingsSource::CurChapter();
        if (ch == 1) Walk().Face(ai, men ? AiDir::Up : AiDir::Down);
        else if (ch == 2) Walk().Face(ai, men ? AiDir::Right : AiDir::Left);
    });
}
