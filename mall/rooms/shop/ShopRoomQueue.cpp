/*
 * Sends a newcomer to a check spot in front of the shop and decides there whether it joins the
 * line. A full line counts the loss on the shop, informs the room controller and shows the
 * customer's bubble. The seat lamp at the end is a plain switch.
 */
#include "mall/rooms/shop/ShopRoomQueue.h"

#include "agents/IAiCustomer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "mall/IMallManagers.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/RoomChance.h"
#include "mall/rooms/shop/ShopRoom.h"

void ShopRoomQueue::Register() {
    engine::ComponentRegistry::Get().Register<ShopRoomQueue>("ShopRoomQueue");
    engine::ComponentRegistry::Get().Register<CheckoutQueue>("CheckoutQueue");
    engine::ComponentRegistry::Get().Register<SitEvent>("SitEvent");
}

// Null when the room is unset or not a ShopRoom, so callers test the result.
ShopRoom* ShopRoomQueue::classRoom() const { return dynamic_cast<ShopRoom*>(room.get()); }

void ShopRoomQueue::ToCheckPos(Ai_Move* aiLogic) {
    engine::Transform* check = lineCheckTrans.get();
    engine::Vector3 target = lineCheckPoint;
    if (check) {
        // The remainder is 0 to 5, one per check spot: a draw of 17 gives child 5. If that child
        // is missing, lineCheckPoint remains the target.
        const int r = RoomDraw100() % 6;
        if (engine::Transform* spot = LayoutMiss::ChildAt(check, r)) target = spot->position();
    }
    engine::Handle<ShopRoomQueue> self(this);
    Vantor::Served<IAiWalk>::Get().WalkPosition(aiLogic, target, [self](Ai_Move* ai) {
        ShopRoomQueue* q = self.get();
        if (!q) return;
        // Vacancy is tested on arrival, since others may have joined during the walk.
        if (q->GetVacancyCount() <= 0) {
            ShopRoom* shop = q->classRoom();
            if (shop) {
                shop->CountWaster(false);
                ++shop->turnedAway;
            }
            if (RoomBase* r = q->room.get()) Vantor::Served<IRoomMgrController>::Get().QuqueIsFull(r->roomType, r->index, ai);
            IAiCustomer& c = Vantor::Served<IAiCustomer>::Get();
            c.VisitedAllStoresFaill(ai);
            c.ShowBubble(ai, static_cast<int>(BubbleType::QueueFull_ClassRoom), shop ? shop->id : 0);
            return;
        }
        q->Join(ai);
    });
}

void SitEvent::OpenLight_classRoom4() {
    if (engine::GameObject* d = deng.get()) d->SetActive(true);
}

void SitEvent::CloseLight_classRoom4() {
    if (engine::GameObject* d = deng.get()) d->SetActive(false);
}
