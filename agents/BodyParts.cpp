/*
 * Dresses a customer figure by showing and hiding the default parts of its sub-models and hanging
 * pooled clothes pieces on them. BodyPartsCol forwards a slot change to the default bodies of its
 * two sub-models and records the worn clothes id, with -1 for the default look. InstanNewBody
 * hands a change to its four InstanNewBodyItem objects, which load a piece, hang it on the slot's
 * node and bind its meshes to their own skeleton. The two sides meet in bodyIndexArr, which
 * decides whether a piece already on a slot may be replaced. The parts must be bound and Init run
 * before clothes are changed.
 */
#include "agents/BodyParts.h"

#include <algorithm>

#include "agents/AiCustomer_Move.h"
#include "engine/Log.h"
#include "framework/pool/PoolMgr.h"
#include "player/PlayerDataMgr.h"

namespace {

// A null root or a path that is not there gives an empty handle, which SetActive below skips, so a
// model that lacks a part can still be bound and dressed.
engine::Handle<engine::GameObject> ObjAt(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return engine::Handle<engine::GameObject>(t ? t->gameObject() : nullptr);
}

void SetActive(const engine::Handle<engine::GameObject>& g, bool on) {
    if (engine::GameObject* o = g.get()) o->SetActive(on);
}

// Falls back to chapter 1 while no player data manager exists. The number becomes the prefix of
// the piece names in InstanNewBodyItem::SetBody.
int Chapter() {
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr ? mgr->GetGameChaperId() : 1;
}

void CollectBones(engine::Transform* t, std::map<std::string, engine::Transform*>& out) {
    if (!t) return;
    out.emplace(t->gameObject()->name(), t);  // the first occurrence of a name wins
    for (size_t i = 0; i < t->childCount(); ++i) CollectBones(t->GetChild(i), out);
}

// Takes direct children only, each as a whole piece; nodes deeper inside a piece travel with it.
// Callers that detach pieces loop over this copy, because reparenting changes the child list
// itself. The node must not be null.
void CollectPieces(engine::Transform* node, std::vector<engine::Transform*>& out) {
    for (size_t i = 0; i < node->childCount(); ++i) out.push_back(node->GetChild(i));
}

}  // namespace

void ReturnClothesPiece(engine::Transform* piece) {
    if (!piece) return;
    // Off the body first: a returned piece left under its attachment node would be collected and
    // handed back a second time when the customer goes.
    Vantor::PoolMgr* pool = Vantor::PoolMgr::Inst();
    piece->SetParent(pool->transform(), false);
    // A piece already back in its pool only comes off: a scene change returns every pooled
    // object at once and leaves the pieces hanging on the models, which live on, and the pool
    // refuses a second return.
    if (pool->IsHandedOut(piece->gameObject()->name(), piece)) pool->Despawn(piece->gameObject()->name(), piece);
}

// ---- BodyInitPartsColI ----

void BodyInitPartsColI::BindParts() {
    engine::Transform* t = transform();
    headArr.clear();
    role_Mat.clear();
    for (int i = 0; i < kSkins; ++i) {
        // An entry is added even where the head is missing, so the index stays equal to the skin
        // colour, and a filled headArr tells Init that binding is done.
        headArr.push_back(ObjAt(t, "heads/h" + std::to_string(i)));
        role_Mat.push_back("skin_mat_" + std::to_string(i));
    }
    body.clear();
    role_Render.clear();
    for (int i = 0; i < kBodyParts; ++i) {
        auto b = ObjAt(t, "body/b" + std::to_string(i));
        body.push_back(b);
        // Parts that were not found are left out, so role_Render can be shorter than body and the
        // two must not be indexed together.
        if (b) role_Render.emplace_back(b->GetComponent<SkinnedBones>());
    }
}

void BodyInitPartsColI::Init(int skin) {
    if (headArr.empty()) BindParts();
    skinColor = skin;
    for (auto& h : headArr) {
        if (engine::GameObject* g = h.get()) {
            g->SetActive(false);
            // Showing the head node alone would not bring back a first child that had been
            // switched off, so that child is switched on here too.
            if (g->transform()->childCount() > 0) g->transform()->GetChild(0)->gameObject()->SetActive(true);
        }
    }
    for (auto& b : body) SetActive(b, true);
    if (skin >= 0 && skin < static_cast<int>(headArr.size())) SetActive(headArr[static_cast<size_t>(skin)], true);
    // A skin outside 0 to 4 shows no head and gives the renderers an empty material name.
    const std::string mat = skin >= 0 && skin < static_cast<int>(role_Mat.size()) ? role_Mat[static_cast<size_t>(skin)] : "";
    for (auto& r : role_Render)
        if (SkinnedBones* s = r.get()) s->material = mat;
}

// Hides the default parts that clothes in a slot cover: slot 0 the head of the current skin, slot
// 1 parts 0 and 1, slots 2 and 3 both part 2. Slot 4 has no default part, so nothing changes.
// RecoverBody has to keep the same mapping.
void BodyInitPartsColI::SetBody(int slot) {
    auto part = [this](size_t i) { return i < body.size() ? body[i] : engine::Handle<engine::GameObject>(); };
    switch (slot) {
        case 0:
            if (skinColor >= 0 && skinColor < static_cast<int>(headArr.size())) SetActive(headArr[static_cast<size_t>(skinColor)], false);
            break;
        case 1: SetActive(part(0), false); SetActive(part(1), false); break;
        case 2:
        case 3: SetActive(part(2), false); break;
        default: break;
    }
}

// The head is found again through the skinColor stored by Init, so that value must not change
// while slot 0 is dressed.
void BodyInitPartsColI::RecoverBody(int slot) {
    auto part = [this](size_t i) { return i < body.size() ? body[i] : engine::Handle<engine::GameObject>(); };
    switch (slot) {
        case 0:
            if (skinColor >= 0 && skinColor < static_cast<int>(headArr.size())) SetActive(headArr[static_cast<size_t>(skinColor)], true);
            break;
        case 1: SetActive(part(0), true); SetActive(part(1), true); break;
        case 2:
        case 3: SetActive(part(2), true); break;
        default: break;
    }
}

// ---- BodyPartsColItem ----

void BodyPartsColItem::BindParts() {
    // The number in the node name is the array index; a slot without a node gets an empty handle.
    for (int k = 0; k < kSlots; ++k) {
        engine::Transform* t = transform()->Find("slot" + std::to_string(k));
        body[static_cast<size_t>(k)] = engine::Handle<engine::Transform>(t);
    }
}

// ---- BodyPartsCol ----

void BodyPartsCol::BindParts(const std::string& front, const std::string& back) {
    engine::Transform* t = transform();
    skin_front = {ObjAt(t, front + "/skin/skin0"), ObjAt(t, front + "/skin/skin1")};
    skin_break = {ObjAt(t, back + "/skin/skin0"), ObjAt(t, back + "/skin/skin1")};
    body_init_front = ObjAt(t, front);
    body_init_break = ObjAt(t, back);
    auto items = [t](const std::string& sub) {
        std::vector<Part> out;
        engine::Transform* list = t->Find(sub + "/items");
        if (!list) return out;
        for (size_t i = 0; i < list->childCount(); ++i) {
            engine::GameObject* g = list->GetChild(i)->gameObject();
            // Children without a BodyPartsColItem are passed over. An entry is known by the item's
            // own index, not by its place in the list.
            if (auto* item = g->GetComponent<BodyPartsColItem>()) {
                item->BindParts();
                out.push_back({item->index, engine::Handle<engine::GameObject>(g)});
            }
        }
        return out;
    };
    body_front = items(front);
    body_break = items(back);
}

BodyInitPartsColI* BodyPartsCol::InitFront() const {
    return body_init_front ? body_init_front->GetComponent<BodyInitPartsColI>() : nullptr;
}
BodyInitPartsColI* BodyPartsCol::InitBack() const {
    return body_init_break ? body_init_break->GetComponent<BodyInitPartsColI>() : nullptr;
}

void BodyPartsCol::OnInit(int skin, bool men, bool dark) {
    skinColor = skin;
    isMen = men;
    // Only a woman's model switches between two skin objects here, index 1 for dark and index 0
    // otherwise. A man's look rests on the head and material set by Init below.
    if (!men) {
        for (auto* list : {&skin_front, &skin_break})
            for (size_t i = 0; i < list->size(); ++i) SetActive((*list)[i], dark ? i == 1 : i == 0);
    }
    if (BodyInitPartsColI* f = InitFront()) f->Init(skin);
    if (BodyInitPartsColI* b = InitBack()) b->Init(skin);
    // A leftover id would make InstanNewBodyItem::SetBody refuse to replace a piece it finds on
    // that slot.
    bodyIndexArr.fill(-1);
}

// InstanNewBodyItem::SetBody reads the up half's record when a slot is occupied. Writing the new
// id there before the pieces are hung would make it keep a leftover piece.
void BodyPartsCol::SetBody(int slot, int clothId) {
    if (BodyInitPartsColI* f = InitFront()) f->SetBody(slot);
    if (BodyInitPartsColI* b = InitBack()) b->SetBody(slot);
    if (slot >= 0 && slot < 5) bodyIndexArr[static_cast<size_t>(slot)] = clothId;
}

void BodyPartsCol::RecoverBody(int slot) {
    if (BodyInitPartsColI* f = InitFront()) f->RecoverBody(slot);
    if (BodyInitPartsColI* b = InitBack()) b->RecoverBody(slot);
    // Back to default, so the customer may try this slot on again.
    if (slot >= 0 && slot < 5) bodyIndexArr[static_cast<size_t>(slot)] = -1;
}

// ---- InstanNewBodyItem ----

void InstanNewBodyItem::Init(AiCustomer_Move* customer) {
    ai = customer;
    // The bones are gathered once and kept for later customers. The map holds raw pointers, so the
    // skeleton's nodes must live as long as this component uses them.
    if (Bone_Arr.empty() && transform()->childCount() > 0) CollectBones(transform()->GetChild(0), Bone_Arr);
    for (int s = 0; s < kSlots; ++s)
        if (!bodyParent_Arr[static_cast<size_t>(s)])
            bodyParent_Arr[static_cast<size_t>(s)] = engine::Handle<engine::Transform>(transform()->Find("slots/s" + std::to_string(s)));
    // A model taken up by a new customer wears nothing of it yet: a piece still hanging there
    // (handed back with the last scene, which returns every pooled object) comes off.
    if (ai)
        for (engine::Transform* p : AttachedPieces())
            if (!ai->InPool(p)) ReturnClothesPiece(p);
}

std::vector<engine::Transform*> InstanNewBodyItem::AttachedPieces() const {
    std::vector<engine::Transform*> out;
    for (const auto& n : bodyParent_Arr)
        if (engine::Transform* t = n.get()) CollectPieces(t, out);
    return out;
}

// A bare slot takes the new piece at once; an occupied one takes it only while the up half records
// -1. With id 7 recorded, the old piece stays and the call ends; once BodyPartsCol::RecoverBody
// has put back -1, the old piece is returned and the new one hung.
void InstanNewBodyItem::SetBody(int clothId, int slot, engine::Transform* reference, const std::string& pieceName) {
    if (slot < 0 || slot >= kSlots || !ai) return;
    engine::Transform* parent = bodyParent_Arr[static_cast<size_t>(slot)].get();
    if (!parent) return;
    if (parent->childCount() > 0) {
        BodyPartsCol* up = ai->bodyPartsCol_up.get();
        // Without an up half the slot counts as default, and whatever hangs there is replaced.
        const int cur = up ? up->bodyIndexArr[static_cast<size_t>(slot)] : -1;
        if (cur != -1) {
            // The slot already wears a piece the customer keeps: the new one is refused and the
            // piece stays. Routine play meets it: the second mall's vending machine sends a
            // customer turned away upstairs back to its fifth shop, which dresses slot 3 again.
            // So it is a warning, not a fault of the run.
            engine::Log::Warning("衣服更换出错_id:" + std::to_string(clothId) + "_index" + std::to_string(slot) + "_cur" +
                               std::to_string(cur) + "_classRoomId" + std::to_string(ai->classRoomIndex + 1) + "错误错误错误错误错误");
            return;
        }
        // The old piece comes off the slot and out of the customer's list; it goes back to its
        // pool unless it is back there already.
        std::vector<engine::Transform*> old;
        CollectPieces(parent, old);
        for (engine::Transform* o : old) {
            // The piece leaves the customer's list as well, so the list does not keep something
            // the pool can hand out again.
            ai->RemoveFromPool(o);
            ReturnClothesPiece(o);
        }
    }
    // The chapter selects the set: in chapter 2, women_12_3_1 is loaded as 2_women_12_3_1.
    const std::string name = std::to_string(Chapter()) + "_" + pieceName;
    engine::Transform* piece = Vantor::PoolMgr::Inst()->LoadAi("RoleBody", name);
    // An old piece is already gone by now, so a failed load leaves the slot bare.
    if (!piece) return;
    piece->SetParent(parent, false);
    if (!ai->InPool(piece)) ai->bodyPool.emplace_back(piece);
    // ReturnClothesPiece uses the object's name as the pool key, so it must be exactly the name
    // the piece was loaded under.
    piece->gameObject()->setName(name);
    if (reference) piece->setLocalPosition(reference->localPosition());
    SetBodyBone(reference, piece);
}

void InstanNewBodyItem::RecoverBody(int slot) {
    if (slot < 0 || slot >= kSlots || !ai) return;
    engine::Transform* parent = bodyParent_Arr[static_cast<size_t>(slot)].get();
    if (!parent) return;
    std::vector<engine::Transform*> pieces;
    CollectPieces(parent, pieces);
    for (engine::Transform* p : pieces) {
        // A piece unknown to the customer is reported but still taken off, so the slot ends up
        // bare either way.
        if (!ai->InPool(p)) engine::Log::Error("没有这个组件");
        ai->RemoveFromPool(p);
        ReturnClothesPiece(p);
    }
}

// Pairs reference and piece node by node in child order. Counts are compared for the two top nodes
// only, and a mismatch is logged without stopping: with 3 children against 2, the first two pairs
// are bound and the third child is ignored.
void InstanNewBodyItem::SetBodyBone(engine::Transform* reference, engine::Transform* piece) {
    if (!reference || !piece) return;
    if (reference->childCount() != piece->childCount())
        engine::Log::Error(reference->gameObject()->name() + "_" + std::to_string(reference->childCount()) + "___" +
                           piece->gameObject()->name() + "_" + std::to_string(piece->childCount()));
    auto bind = [this](engine::Transform* ref, engine::Transform* mine) {
        SkinnedBones* target = mine->gameObject()->GetComponent<SkinnedBones>();
        SkinnedBones* source = ref->gameObject()->GetComponent<SkinnedBones>();
        // A pair lacking a mesh on either side is skipped, yet the walk still goes on to its
        // children.
        if (!target || !source) return;
        std::vector<engine::Handle<engine::Transform>> bones;
        for (const std::string& n : source->boneNames) {
            auto it = Bone_Arr.find(n);
            if (it == Bone_Arr.end()) {
                engine::Log::Error("Bone not found: " + n);
                // One unknown bone leaves this whole mesh with its former binding, since nothing
                // is written to the target until all names are resolved.
                return;
            }
            bones.emplace_back(it->second);
        }
        target->boneNames = source->boneNames;
        // The first listed bone serves as the root, and it has to be read before the next line
        // moves the list away.
        target->rootBone = bones.empty() ? engine::Handle<engine::Transform>() : bones.front();
        target->bones = std::move(bones);
    };
    std::function<void(engine::Transform*, engine::Transform*)> walk = [&](engine::Transform* ref, engine::Transform* mine) {
        bind(ref, mine);
        for (size_t i = 0; i < mine->childCount() && i < ref->childCount(); ++i) walk(ref->GetChild(i), mine->GetChild(i));
    };
    walk(reference, piece);
}

// ---- InstanNewBody ----

void InstanNewBody::Init(AiCustomer_Move* customer) {
    ai = customer;
    // The order up, down, left, right is shared with refs and suffix in SetBody; changing one of
    // them alone would hang pieces on the wrong facing.
    static const char* paths[] = {"UpAndRight/Back", "DownAndLeft/Front", "DownAndLeft/Back", "UpAndRight/Front"};
    for (size_t i = 0; i < 4; ++i) {
        if (!BodyItem[i]) {
            engine::Transform* t = transform()->Find(paths[i]);
            BodyItem[i] = engine::Handle<InstanNewBodyItem>(t ? t->gameObject()->GetComponent<InstanNewBodyItem>() : nullptr);
        }
        // Runs even when the handle was found earlier, because each item keeps its own customer
        // pointer and must drop leftovers of the previous one.
        if (InstanNewBodyItem* item = BodyItem[i].get()) item->Init(customer);
    }
}

// For a man, id 12 and slot 3 the base is men_12_3, and the facings load it with _1 for up, _2 for
// down, _3 for left and _0 for right. A null reference leaves that facing untouched. The effect is
// spawned once for the figure, not per facing.
void InstanNewBody::SetBody(int clothId, int slot, engine::Transform* up, engine::Transform* down, engine::Transform* left,
                            engine::Transform* right, bool effect) {
    const std::string base = std::string(ai && ai->isMen ? "men_" : "women_") + std::to_string(clothId) + "_" + std::to_string(slot);
    engine::Transform* refs[] = {up, down, left, right};
    const char* suffix[] = {"_1", "_2", "_3", "_0"};
    for (size_t i = 0; i < 4; ++i)
        if (refs[i])
            if (InstanNewBodyItem* item = BodyItem[i].get()) item->SetBody(clothId, slot, refs[i], base + suffix[i]);
    if (effect) Vantor::PoolMgr::Inst()->Spawn("ChangeClothe_eff", nullptr, transform()->position());
}

void InstanNewBody::RecoverBody(int slot) {
    for (auto& h : BodyItem)
        if (InstanNewBodyItem* item = h.get()) item->RecoverBody(slot);
    Vantor::PoolMgr::Inst()->Spawn("ChangeClothe_eff", nullptr, transform()->position());
}
