#pragma once
// The six monster events (super customers) of the current mall: one at a time an armed event
// makes a monster stand at a spawn point until the player's staff is strong enough to serve it;
// served, it goes shopping with a revenue multiplier and the next event is armed. Records are
// visited round-robin, one per frame.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/startup/Singleton.h"
#include "mall/events/MonsterEventItem.h"
#include "tables/SuperCustomerBase.h"

namespace Vantor {

class SceneMonsterEvent;

class SceneEventMgr : public Singleton<SceneEventMgr> {
public:
    std::vector<EventMonsterPos> monsterCreatePos_1;
    std::vector<engine::Handle<MonsterEventItem>> MonsterIDList;
    std::vector<engine::Handle<engine::GameObject>> Monster;
    std::vector<std::shared_ptr<SceneMonsterEvent>>* eventSave = nullptr;
    std::vector<SuperCustomerBase_PropertyBase> monsterBase_proper;
    engine::Handle<engine::GameObject> merchant;  // not used
    bool begin = false;
    int index = 0;
    float curTime = 1000;  // not read
    std::vector<int> randMonsterProperIndex;
    // Not used.
    std::vector<int> MonterIdList;
    std::vector<int> monsterID;
    std::vector<int> randIndex;

    SceneEventMgr();
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Init();
    void OnStart();
    void EventOver(int deathID);
    // Arms an event; the index of the armed record, or -1 when no tier of any type fits.
    int ComputeEventID(const std::shared_ptr<SceneMonsterEvent>& Cambatevent);
    void RecMonsterCambatPower();
    void CheckCombatPower();
    void RefreshMonsterHeadUI();
    void RecMonsterRender();
    int RandPosIndex();
    void ChangeScene();

    void StartEvent(const std::shared_ptr<SceneMonsterEvent>& Cambatevent);
    void CreateMonster(const std::shared_ptr<SceneMonsterEvent>& Cambatevent);

private:
    bool IsNewestMall() const;
    MonsterEventItem* Item(int monsterID) const;
};

}  // namespace Vantor
