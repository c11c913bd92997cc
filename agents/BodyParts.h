#pragma once
// A customer figure's body: the default parts of each facing sub-model (heads by skin colour,
// skin bodies, parts hidden by clothes), the catalogue entries the reference models carry, and
// the instancing of pooled clothes pieces onto the four sub-models, bound to their skeletons by
// bone name. Headless, a skinned mesh is the list of bone names it binds (SkinnedBones).
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class AiCustomer_Move;

// Hands a clothes piece back to its pool (named after the piece), taking it off the body; a
// piece already back there only comes off.
void ReturnClothesPiece(engine::Transform* piece);

// A skinned mesh as the game binds it: bone names, the bound bones and the material.
class SkinnedBones : public engine::Component {
public:
    SkinnedBones() { SetFrameHooks(false, false, false); }
    std::vector<std::string> boneNames;
    std::vector<engine::Handle<engine::Transform>> bones;
    engine::Handle<engine::Transform> rootBone;
    std::string material;
};

// The default body of one sub-model.
class BodyInitPartsColI : public engine::Component {
public:
    static constexpr int kSkins = 5;
    static constexpr int kBodyParts = 3;
    BodyInitPartsColI() { SetFrameHooks(false, false, false); }
    std::vector<engine::Handle<engine::GameObject>> headArr;  // one per skin colour
    std::vector<std::string> role_Mat;                         // one per skin colour
    std::vector<engine::Handle<SkinnedBones>> role_Render;
    std::vector<engine::Handle<engine::GameObject>> body;      // hidden by clothes
    int skinColor = 0;

    void BindParts();
    void Init(int skin);
    void SetBody(int slot);
    void RecoverBody(int slot);
};

// One catalogue entry of a reference model: a clothes id and a reference piece per slot.
class BodyPartsColItem : public engine::Component {
public:
    static constexpr int kSlots = 7;
    BodyPartsColItem() { SetFrameHooks(false, false, false); }
    int index = 0;
    std::array<engine::Handle<engine::Transform>, kSlots> body{};
    void BindParts();
};

// One half of a model (child 0 the up-and-right sub-models, child 1 the down-and-left ones).
class BodyPartsCol : public engine::Component {
public:
    struct Part {
        int index = 0;
        engine::Handle<engine::GameObject> obj;  // holds a BodyPartsColItem
    };
    BodyPartsCol() { SetFrameHooks(false, false, false); }
    std::vector<engine::Handle<engine::GameObject>> skin_front, skin_break;
    engine::Handle<engine::GameObject> body_init_front, body_init_break;  // hold BodyInitPartsColI
    std::vector<Part> body_front, body_break;
    int skinColor = 0;
    std::array<int, 5> bodyIndexArr{-1, -1, -1, -1, -1};
    bool isMen = false;

    // Binds the parts from the sub-models named `front` and `back` under this half.
    void BindParts(const std::string& front, const std::string& back);
    BodyInitPartsColI* InitFront() const;
    BodyInitPartsColI* InitBack() const;
    void OnInit(int skin, bool men, bool dark);
    void SetBody(int slot, int clothId);
    void RecoverBody(int slot);
};

// One sub-model's instanced pieces.
class InstanNewBodyItem : public engine::Component {
public:
    static constexpr int kSlots = 5;
    InstanNewBodyItem() { SetFrameHooks(false, false, false); }
    std::map<std::string, engine::Transform*> Bone_Arr;  // nodes of this sub-model's own skeleton
    std::array<engine::Handle<engine::Transform>, kSlots> bodyParent_Arr{};
    AiCustomer_Move* ai = nullptr;

    void Init(AiCustomer_Move* customer);
    void SetBody(int clothId, int slot, engine::Transform* reference, const std::string& pieceName);
    void RecoverBody(int slot);
    void SetBodyBone(engine::Transform* reference, engine::Transform* piece);
    // Every piece hanging under the attachment nodes, whatever its depth below them.
    std::vector<engine::Transform*> AttachedPieces() const;
};

class InstanNewBody : public engine::Component {
public:
    InstanNewBody() { SetFrameHooks(false, false, false); }
    std::array<engine::Handle<InstanNewBodyItem>, 4> BodyItem{};  // up, down, left, right
    AiCustomer_Move* ai = nullptr;

    void Init(AiCustomer_Move* customer);
    void SetBody(int clothId, int slot, engine::Transform* up, engine::Transform* down, engine::Transform* left,
                 engine::Transform* right, bool effect);
    void RecoverBody(int slot);
};
