/*
 * Shows an event's monster as the model of a randomly drawn card and later swaps it for a shopping
 * customer. OnInit fixes the type number and finds the head marker; Init takes the event record,
 * draws the card and spawns its dressed model; BeginShoping gives that model back and builds a
 * customer from the same card and record. The members id and monsterEvent carry the state between
 * these steps, so Init has to come before BeginShoping.
 */
#include "mall/events/MonsterEventItem.h"

#include "agents/AiCustomer_Move.h"
#include "agents/IAgentScene.h"
#include "agents/staff/AiCashier.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/pool/PoolMgr.h"
#include "mall/IMallScene.h"
#include "player/MallEventRecords.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"

namespace Vantor {

namespace {

// The six tables have row types of their own, so the fields are copied into one common struct. The
// order in the braces must match the field order of MonsterTier.
template <class Getter>
std::vector<MonsterTier> TiersOf() {
    std::vector<MonsterTier> out;
    for (const auto& r : Getter::GetArray(-1))
        out.push_back({r.MinCombatReq, r.FloatUpperBound, r.FloatLowerBound, r.RewardTypeFlag, r.RewardValue,
                       r.RevenueMultiplier});
    return out;
}

void SetActive(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

// Null for a null parent or an index past the last child, so lookups can be chained without checks
// in between.
engine::Transform* Child(engine::Transform* t, size_t i) { return t && i < t->childCount() ? t->GetChild(i) : nullptr; }

bool InList(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (x == v) return true;
    return false;
}

// Dresses a card model: skins by the card's body variant, base bodies hidden, the variant's items shown.
void Dress(engine::Transform* model, const PictorialBook_PropertyBase& card) {
    const bool women = card.abName.find("Women") != std::string::npos;
    const int m = card.modelindex;
    for (size_t c = 0; c < 2; ++c) {
        engine::Transform* view = Child(model, c);
        BodyPartsCol* parts = view ? view->gameObject()->GetComponent<BodyPartsCol>() : nullptr;
        if (!parts) continue;
        auto skin = [](std::vector<engine::Handle<engine::GameObject>>& list, size_t i, bool on) {
            if (i < list.size() && list[i]) list[i]->SetActive(on);
        };
        if (women) {
            // Variants 0, 2, 3, 5, 6 and 9 show skin 0, and 1, 4, 7 and 8 show skin 1; a number in
            // neither list hides both.
            const bool s0 = InList(m, {0, 2, 3, 5, 6, 9});
            const bool s1 = InList(m, {1, 4, 7, 8});
            for (auto* list : {&parts->skin_front, &parts->skin_break}) {
                skin(*list, 0, s0);
                skin(*list, 1, s1);
            }
        } else {
            skin(parts->skin_front, 0, true);
        }
        if (parts->body_init_front) parts->body_init_front->SetActive(false);
        if (parts->body_init_break) parts->body_init_break->SetActive(false);
        // Items that do not match are switched off as well, so a pooled model that comes back
        // showing another variant is put right.
        for (auto* list : {&parts->body_front, &parts->body_break})
            for (auto& item : *list)
                if (item.obj) item.obj->SetActive(item.index == m);
    }
}

}  // namespace

std::vector<MonsterTier> MonsterTiers(int type) {
    switch (type) {
        case 1: return TiersOf<SuperCustomer1_DataGetter>();
        case 2: return TiersOf<SuperCustomer2_DataGetter>();
        case 3: return TiersOf<SuperCustomer3_DataGetter>();
        case 4: return TiersOf<SuperCustomer4_DataGetter>();
        case 5: return TiersOf<SuperCustomer5_DataGetter>();
        case 6: return TiersOf<SuperCustomer6_DataGetter>();
        default: return {};
    }
}

// The scan stops at the first requirement not reached, so the rows must rise. With requirements 0,
// 100 and 500 and a power of 250, row 1 passes and row 2 ends the loop, giving row 1's multiplier.
// Row 0's own requirement is not checked, and a type without tiers gives 1.
float MonsterEventItem::RevenueMultiplierFor(int type, int64_t power) {
    const auto tiers = MonsterTiers(type);
    if (tiers.empty()) return 1;
    float mul = tiers[0].RevenueMultiplier;
    for (size_t i = 1; i < tiers.size(); ++i) {
        if (power < tiers[i].MinCombatReq) break;
        mul = tiers[i].RevenueMultiplier;
    }
    return mul;
}

void MonsterEventItem::OnInit(int _id) {
    monsterID = _id;
    // The marker is the first child of the template; without children the handle is empty and
    // RenderHeadUI does nothing.
    headUI = engine::Handle<engine::GameObject>(Child(transform(), 0) ? Child(transform(), 0)->gameObject() : nullptr);
    if (!boxCollider) boxCollider = engine::Handle<engine::Collider>(gameObject()->GetComponent<engine::Collider>());
    gameObject()->SetActive(false);
}

engine::Transform* MonsterEventItem::SpawnCardModel(engine::Transform* parent) {
    const auto& card = PictorialBook_DataGetter::GetDataByID(id, -1);
    // The chapter is part of the pool name: a card with abName "X" is spawned as "X_2" in chapter
    // 2. The member id must be set before this call.
    const std::string name = card.abName + "_" + std::to_string(PlayerDataMgr::Inst()->GetGameChaperId());
    engine::Transform* model = PoolMgr::Inst()->Spawn(name);
    if (!model) return nullptr;
    model->SetParent(parent, false);
    model->setLocalEulerAngles({0, -45, 0});
    model->setLocalPosition({0, 0, 0});
    model->setLocalScale({0.28f, 0.33f, 0.28f});
    Dress(model, card);
    return model;
}

void MonsterEventItem::Init(std::shared_ptr<SceneMonsterEvent> _event) {
    gameObject()->SetActive(true);
    monsterEvent = std::move(_event);
    if (boxCollider) boxCollider->setEnabled(true);
    randIdList.clear();
    // Cards 1011 to 1015 are left out of the draw. If no other card is collected, or there is no
    // book, card 1001 is used.
    if (auto* book = PlayerDataMgr::Inst()->GetPictorialBook(-1))
        for (const auto& [cardId, card] : *book)
            if (cardId < 1011 || cardId > 1015) randIdList.push_back(cardId);
    id = randIdList.empty() ? 1001 : randIdList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(randIdList.size())))];
    engine::Transform* model = SpawnCardModel(transform());
    m_model = engine::Handle<engine::Transform>(model);
    if (!model) return;
    // Picks which of the two views is visible. With t = 1 the first child of view 0 is hidden and
    // that of view 1 shown; the second child is hidden in both.
    const size_t t = static_cast<size_t>(engine::Random::Range(0, 2));
    for (size_t v = 0; v < 2; ++v) {
        engine::Transform* variant = Child(model, v);
        engine::Transform* first = Child(variant, 0);
        engine::Transform* second = Child(variant, 1);
        SetActive(first, v == t);
        SetActive(second, false);
        SetActive(Child(first, 2), false);
        SetActive(Child(second, 2), false);
    }
}

AiCustomer_Move* MonsterEventItem::BeginShoping() {
    // Returned before the customer's model is spawned: id has not changed, so that spawn asks the
    // pool for the same name.
    if (engine::Transform* old = m_model.get()) PoolMgr::Inst()->Despawn(old);
    m_model = nullptr;
    engine::Transform* shell = PoolMgr::Inst()->Spawn("AI_Basic");
    AiCustomer_Move* customer = nullptr;
    if (shell) {
        // The static_cast is not checked at run time; it relies on MoverOf giving an
        // AiMonster_Move when its second argument is true.
        auto* monster = static_cast<AiMonster_Move*>(AiCustomer_Move::MoverOf(shell->gameObject(), true));
        monster->monsterEvent = monsterEvent;
        customer = monster;
        engine::Transform* model = SpawnCardModel(shell);
        customer->Init(WorkerType::monster, model, nullptr);
        customer->m_RoleID = id;
        shell->setPosition(transform()->position());
        customer->addRevenue = RevenueMultiplierFor(monsterID, monsterEvent ? monsterEvent->cambatCapacity : 0);
    }
    // Done even when the pool had no shell, so the monster leaves the scene either way.
    gameObject()->SetActive(false);
    if (!customer) return nullptr;
    // The walk to the door depends on the spawn point the monster stood at.
    const int pos = monsterEvent ? monsterEvent->posIndex : -1;
    // Spawn point 0 walks by the parking path and then door point 3, points 1 and 5 take door
    // points 2 and 3, and the others, including -1 for no event, go straight to door point 3.
    std::vector<std::pair<const char*, int>> legs;
    if (pos == 0)
        legs = {{"parking_Remove_Path", 0}, {"in_fountTODoor_Path", 3}};
    else if (pos == 1 || pos == 5)
        legs = {{"in_fountTODoor_Path", 2}, {"in_fountTODoor_Path", 3}};
    else
        legs = {{"in_fountTODoor_Path", 3}};
    // A point the scene does not know is skipped and the rest of the route is kept.
    std::vector<engine::Vector3> points;
    for (const auto& [path, i] : legs)
        if (auto p = Served<IMallScene>::Get().RoadPathPoint(path, i)) points.push_back(*p);
    customer->SetAiTarget(points, [](Ai_Move* ai) { Served<IMallScene>::Get().Door_To_ShopRoom1(ai); });
    return customer;
}

void MonsterEventItem::RenderHeadUI() {
    if (!headUI) return;
    // Equal power is enough to show the marker. SceneEventMgr::CreateMonster sets cambatPower
    // before it calls this.
    headUI->SetActive(PlayerDataMgr::Inst()->GetAllWorkerValue() >= cambatPower);
}

}  // namespace Vantor
