#pragma once
// A customer: the mover with a body that can be dressed. Each customer gets a random skin and
// head; a try-on instances the room's piece on its four sub-models, to be taken off again when
// it does not buy. The runway shop of chapter 1 swaps a woman's model for a runway model.
#include <array>
#include <memory>
#include <vector>

#include "agents/Ai_Move.h"
#include "agents/BodyParts.h"

class AiStorll;
namespace Vantor {
class SceneMonsterEvent;
}

class AiCustomer_Move : public Ai_Move {
public:
    engine::Handle<InstanNewBody> instanNewBody;
    int skinColor_index = 0;
    bool isHeiRen = false;
    engine::Handle<BodyPartsCol> bodyPartsCol_up, bodyPartsCol_Down;
    std::vector<engine::Handle<engine::Transform>> bodyPool;
    std::array<int, 5> bodyIndexArr_Temp{-1, -1, -1, -1, -1};
    engine::Handle<engine::Transform> tempModel;

    static constexpr std::array<int, 2> heiren{2, 3};
    static constexpr std::array<int, 3> bairen{0, 1, 4};
    static constexpr std::array<int, 4> woman_HeiHead{1, 4, 7, 8};
    static constexpr std::array<int, 6> woman_baiHead{0, 2, 3, 5, 6, 9};

    void Init(WorkerType _aiType, engine::Transform* _model, CarAi* car) override;
    void SetAiAnimator(AiState state) override;
    void RecoverBody(int index) override;

    // The one mover of a pooled customer shell, of the kind asked for: a shell last used by the
    // other kind has its mover replaced, so that its stroll, its timers and its routes all drive
    // the mover that walks (a second mover beside the first would be left behind by them).
    static AiCustomer_Move* MoverOf(engine::GameObject* shell, bool monster);

    void SetBody_chapter1(AiStorll* storll);
    void SetBody_chapter2(AiStorll* storll);
    // Puts clothes `clothId` on slot `slot`; false when the catalogue has no piece for it.
    bool PutOn(int slot, int clothId, int roomId, bool effect, bool keepPrevious);

    void CreateAiModel_TstageStudent(engine::Transform* model);
    void ChangeOldModel_TstageStudent();
    void DestroTempModel();

    bool InPool(engine::Transform* piece) const;
    void RemoveFromPool(engine::Transform* piece);

    static const char* ClipOf(AiState state);

private:
    void SpawnEffect(const char* name, engine::Vector3 at);
};

class AiMonster_Move : public AiCustomer_Move {
public:
    // The event record of the monster this customer came from (set by the event that made it).
    std::shared_ptr<Vantor::SceneMonsterEvent> monsterEvent;

    void Init(WorkerType _aiType, engine::Transform* _model, CarAi* car) override;
    // The monster's event ends: in the first mall the agent is hidden; its record is marked dead
    // and the next event armed; it takes no more taps.
    void EventOver();
};
