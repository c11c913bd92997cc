#pragma once
// The path of one shop: the named points through which customers walk in, browse, try clothes
// on, stand at a till and walk out, with who is inside, which browsing spot is held and which
// fitting room is in use. It hands the customer to its shop when it has walked in and when it
// stands at a cashier point.
#include <map>
#include <optional>
#include <vector>

#include "mall/rooms/RoomPathBase.h"

class ShopRoom;

class ShopRoomPath : public RoomPathBase {
public:
    engine::Handle<ShopRoom> room;
    engine::Handle<engine::Transform> workerPos;
    engine::Handle<engine::Transform> storllRoot;
    std::optional<std::vector<std::vector<engine::Transform*>>> allStorllPathArr;
    std::vector<std::vector<engine::Transform*>> tryClothesPath;
    std::vector<std::vector<engine::Transform*>> clothesRoomPath;
    std::vector<engine::Transform*> aiThief_Pos;
    std::vector<Ai_Move*> clothesing;  // per fitting room: its user, null free
    std::vector<SitDown> sitDownArr2;
    std::map<engine::Transform*, std::vector<engine::Transform*>> sitPosDic;
    std::map<engine::Transform*, Ai_Move*> IsCustomer;
    std::vector<Ai_Move*> IsCustomer_arr;

    void Init(int index) override;
    void EnterDoorEvent(Ai_Move* ai) override;
    void GoToSit(int sitIndex, Ai_Move* aiLogic) override;
    void ArrivedTarget_CheckCash(Ai_Move* aiLogic) override;
    void ArrivedTarget_Sit(Ai_Move* aiLogic) override;
    void ExitDoor(Ai_Move*) override {}
    void ExitDoor(Ai_Move* ai, bool shoppingSucc) override;
    void SetCurMaxSitCount() override;
    void ExitDoor_2(Ai_Move* ai, bool shoppingSucc);
    void ExitDoor_(Ai_Move* ai, bool shoppingSucc);
    void ExitDoor2_CheckCash(Ai_Move* ai);
    void ExitStroll(Ai_Move* ai);
    void SetCustomerIndex(engine::Transform* pos, Ai_Move* coming);
    void ResetCustomerIndex(engine::Transform* pos, Ai_Move* coming);
    bool CheckClothe(Ai_Move* ai);
    // Leads the customer into the fitting room it holds; false when it holds none.
    bool CheckClothesing(Ai_Move* ai);
    void TryClothesOver(int clothesingIndex);
    void UnlockRoom() { SetCurStorllPath(); }
    void UpRoom() { SetCurStorllPath(); }
    void UpCustomersNum();
    void SetCurStorllPath();
    // The stroll point named `name` (its spots re-attach to it when its group opens), or null.
    engine::Transform* StorllPoint(const std::string& name) const;
    // Spots that are offered now (children of their stroll point).
    int OpenSpotCount() const;

    static void Register();

private:
    // The first spot held by `coming` is set free.
    void ReleaseHeld(Ai_Move* coming);
};
