#pragma once
// A monster of the super-customer events standing in the scene, dressed as a collected
// customer card, with a head marker shown while the staff is strong enough to serve it; a spawn
// point of the monsters; and the power tiers of the six monster tables.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/world/Collider.h"

class AiCustomer_Move;

namespace Vantor {

class SceneMonsterEvent;

// One power tier of a monster type (a row of SuperCustomer1 .. SuperCustomer6).
struct MonsterTier {
    int MinCombatReq = 0;
    int FloatUpperBound = 0;
    int FloatLowerBound = 0;
    int RewardTypeFlag = 0;
    float RewardValue = 0;
    float RevenueMultiplier = 0;
};
// The tiers of monster type 1..6 in table order (current mall's data set); empty otherwise.
std::vector<MonsterTier> MonsterTiers(int type);

class EventMonsterPos {
public:
    explicit EventMonsterPos(engine::Transform* p) : pos(p) {}
    engine::Handle<engine::Transform> pos;
    bool isCan = true;
};

class MonsterEventItem : public engine::Component {
public:
    engine::Handle<engine::Component> animator;  // not used
    engine::Handle<engine::Collider> boxCollider;
    int monsterID = 0;
    engine::Handle<engine::Component> cambat_text;  // not used
    engine::Handle<engine::GameObject> headUI;
    int64_t cambatPower = 0;
    std::shared_ptr<SceneMonsterEvent> monsterEvent;
    engine::Handle<engine::Transform> m_model;
    int id = 0;
    std::vector<int> randIdList;

    MonsterEventItem() { SetFrameHooks(false, false, false); }

    void OnInit(int _id);
    void Init(std::shared_ptr<SceneMonsterEvent> _event);
    // Turns the served monster into a shopping customer (the customer, for tests).
    AiCustomer_Move* BeginShoping();
    void CheckCombatPower() { SetCambatPower(); }
    void SetCambatPower() { RenderHeadUI(); }
    void SetCambatPower(int64_t _cambat) { cambatPower = _cambat; }
    void RenderHeadUI();
    void PlayDie() {}

    // The revenue multiplier of a customer served at this power: row 0's, then each following
    // row's while the power reaches its requirement.
    static float RevenueMultiplierFor(int type, int64_t power);

private:
    // A card model from the pool ("<abName>_<chapter>"), dressed, under `parent`.
    engine::Transform* SpawnCardModel(engine::Transform* parent);
};

}  // namespace Vantor
