#pragma once
// The developer switches read by the mall code, on a component kept across scene loads. In
// debug mode they start at the developer values (a scene object may set its own); outside
// debug mode they hold the player's values whatever a scene says: store on, tutorial on, gift
// packs one at a time, customers spawned at the normal pace. The developer key (Space: the
// purchase waiting panel) works only in debug mode.
#include "engine/core/Component.h"

class InputTestMgr : public engine::Component {
public:
    InputTestMgr();

    // The player's values; a manager created in debug mode takes the developer values.
    bool isHaveStore = true;
    bool isCloseGuide = false;
    bool closeUnlockSkill = false;
    bool showAllGift = false;
    bool toNextShopping = false;
    bool failtoNextShopping = false;
    bool roomUiPlan2 = false;
    bool CreatAi = true;
    bool folieCreatAi = false;

    // The live manager, if one exists.
    static InputTestMgr* Instance();
    // The live manager, created (and kept across scenes) when there is none; a new one in
    // debug mode starts at the developer values.
    static InputTestMgr* Inst();

    // The values for a build in this mode.
    void ApplyDefaults(bool debugModel);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
