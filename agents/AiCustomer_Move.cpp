/*
 * Prepares a customer figure for each new life, dresses it as it visits rooms and swaps its model
 * for the runway. Init finds the model's parts; the SetBody calls choose a slot and a piece by
 * room, and PutOn applies them to the body and its two halves. The piece worn before is kept in
 * bodyIndexArr_Temp, from where RecoverBody puts it back. During a runway swap tempModel holds the
 * figure's own model. Monsters share the setup but are left out of the dressing.
 */
#include "agents/AiCustomer_Move.h"

#include "agents/AIGenerator.h"
#include "agents/AiBase_Col.h"
#include "agents/AiStorll.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/World.h"
#include "engine/world/Collider.h"
#include "framework/pool/PoolMgr.h"
#include "mall/events/SceneEventMgr.h"
#include "mall/rooms/IShopRoomVisit.h"
#include "player/MallEventRecords.h"
#include "player/PlayerDataMgr.h"

namespace {

// Falls back to chapter 1 while no player data manager exists.
int Chapter() {
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr ? mgr->GetGameChaperId() : 1;
}

int Draw(int a, int b) { return engine::Random::Range(a, b + 1); }  // a..b inclusive

}  // namespace

// Null means the state has no clip; SetAiAnimator then leaves the current animation as it is.
const char* AiCustomer_Move::ClipOf(AiState state) {
    switch (state) {
        case AiState::move: return "walk";
        case AiState::stop: return "idle";
        case AiState::coffee: return "coffee";
        case AiState::sit: return "Sit";
        case AiState::Lie: return "lie";
        case AiState::pose1: return "pose1";
        case AiState::pose2: return "pose2";
        case AiState::pose3: return "pose3";
        case AiState::clothing: return "clothing";
        case AiState::clothing2: return "clothing2";
        case AiState::Bag: return "Bag";
        case AiState::perfume: return "prefume";
        case AiState::shoe: return "shoe";
        case AiState::shoe2: return "shoe2";
        case AiState::makeup: return "makeup";
        case AiState::Cap: return "Cap";
        case AiState::jewelrystore: return "jewelrstore";
        case AiState::wash: return "wash";
        case AiState::hair: return "hair";
        case AiState::Jewelrystore2: return "jewelrystore2";
        case AiState::Manicure: return "Manicure";
        default: return nullptr;
    }
}

// Resets what the previous life left behind, then binds the model. It runs again on each reuse, so
// a field that must not carry over has to be reset here.
void AiCustomer_Move::Init(WorkerType _aiType, engine::Transform* _model, CarAi* car) {
    // A pooled figure starts its new life standing: a walk handed to it while it was put away
    // (the frame a scene ends in) belonged to the scene it left.
    ForgetRoute();
    bodyPool.clear();
    ai_Rest = engine::Handle<Ai_Rest>(gameObject()->GetComponent<Ai_Rest>());
    aiType = _aiType;
    carAi = car;
    classRoomIndex = 0;
    promoteSucc = false;
    sourceType = SourceType::walk;
    beMarketed = true;
    superTourist = false;
    VisitedAllStores = true;
    isMonster = false;
    // The first child is the anchor from which the bubble copies its position.
    if (transform()->childCount() > 0) {
        engine::Transform* first = transform()->GetChild(0);
        first->gameObject()->SetActive(true);
        uiPos = engine::Handle<engine::Transform>(first);
    }
    m_modelTrans = engine::Handle<engine::Transform>(_model);
    aiBaseCol = engine::Handle<AiBase_Col>(gameObject()->GetComponent<AiBase_Col>());
    if (AiBase_Col* col = aiBaseCol.get()) col->Init();
    // The facings belong to the model, so this lookup is repeated in this file wherever
    // m_modelTrans changes.
    FindFacings("UpAndRight/Back", "UpAndRight/Front", "DownAndLeft/Front", "DownAndLeft/Back");
    if (_aiType != WorkerType::monster && _model) {
        instanNewBody = engine::Handle<InstanNewBody>(_model->gameObject()->GetComponent<InstanNewBody>());
        if (InstanNewBody* body = instanNewBody.get()) body->Init(this);
        skinColor_index = 0;
        isHeiRen = false;
        auto* mgr = Vantor::PlayerDataMgr::Existing();
        // At the first sign-in step the index comes from bairen whatever isMen says. After that a
        // figure with isMen set keeps 0, and the others have one chance in ten of an index from
        // heiren.
        if (mgr && mgr->GetCurGuideRate() == GuideStep::FirstSigninGame) {
            skinColor_index = bairen[static_cast<size_t>(Draw(0, 2))];
        } else if (!isMen) {
            if (Draw(0, 9) == 0) {
                skinColor_index = heiren[static_cast<size_t>(Draw(0, 1))];
                isHeiRen = true;
            } else {
                skinColor_index = bairen[static_cast<size_t>(Draw(0, 2))];
            }
        }
        // Child 0 of the model is the upper half and child 1 the lower. A missing child or
        // component gives an empty handle, and that half is skipped below.
        auto half = [_model](size_t i) {
            engine::Transform* t = _model->childCount() > i ? _model->GetChild(i) : nullptr;
            return engine::Handle<BodyPartsCol>(t ? t->gameObject()->GetComponent<BodyPartsCol>() : nullptr);
        };
        bodyPartsCol_up = half(0);
        bodyPartsCol_Down = half(1);
        if (BodyPartsCol* up = bodyPartsCol_up.get()) {
            // Parts are bound once per half, while OnInit runs on each reuse to apply the new
            // look.
            if (!up->body_init_front) up->BindParts("Front", "Back");
            up->OnInit(skinColor_index, isMen, isHeiRen);
        }
        if (BodyPartsCol* down = bodyPartsCol_Down.get()) {
            if (!down->body_init_front) down->BindParts("Front", "Back");
            down->OnInit(skinColor_index, isMen, isHeiRen);
        }
    }
    AiStorll* storll = gameObject()->GetComponent<AiStorll>();
    // A shell used before already has its stroll part, so one is added only if none is found.
    if (!storll) storll = gameObject()->AddComponent<AiStorll>();
    aiStorll = engine::Handle<AiStorll>(storll);
    storll->Init();
    // -1 means that no earlier piece is remembered for the slot; RecoverBody decides by it.
    bodyIndexArr_Temp.fill(-1);
    caffe.clear();
    // Builds one entry per facing in the order up, right, down, left. The cup is the third child,
    // and a facing without one still adds an empty handle, so the positions stay aligned.
    for (auto* o : {&dirUpObj, &dirRightObj, &dirDownObj, &dirLeftObj}) {
        engine::GameObject* g = o->get();
        engine::Transform* cup = g && g->transform()->childCount() > 2 ? g->transform()->GetChild(2) : nullptr;
        caffe.emplace_back(cup ? cup->gameObject() : nullptr);
        if (cup) cup->gameObject()->SetActive(false);
    }
}

// Gives a shell the mover of the wanted kind. One that fits is reused; a monster mover on a shell
// meant for a customer, or the reverse, is destroyed at once before the new one is added, so the
// two do not sit side by side. The caller still has to run Init.
AiCustomer_Move* AiCustomer_Move::MoverOf(engine::GameObject* shell, bool monster) {
    if (!shell) return nullptr;
    AiCustomer_Move* mover = shell->GetComponent<AiCustomer_Move>();
    if (mover && (dynamic_cast<AiMonster_Move*>(mover) != nullptr) == monster) return mover;
    if (mover) engine::World::Get().DestroyImmediate(mover);
    if (monster) return shell->AddComponent<AiMonster_Move>();
    return shell->AddComponent<AiCustomer_Move>();
}

void AiMonster_Move::Init(WorkerType _aiType, engine::Transform* _model, CarAi* car) {
    AiCustomer_Move::Init(_aiType, _model, car);
    // Must follow the base Init, which sets the flag to false.
    isMonster = true;
}

// Ends a monster's event. The figure itself is hidden only in chapter 1, but its collider is
// switched off in any chapter.
void AiMonster_Move::EventOver() {
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    if (mgr && mgr->GetGameChaperId() == 1) gameObject()->SetActive(false);
    if (monsterEvent) {
        // The state is set before IsDeath and ComputeEventID, so both run with the event already
        // back at its start.
        monsterEvent->eventState = EventState_Monster::ES_Start;
        monsterEvent->IsDeath();
        if (Vantor::SceneEventMgr* events = Vantor::SceneEventMgr::Existing()) events->ComputeEventID(monsterEvent);
    }
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) box->setEnabled(false);
}

void AiCustomer_Move::SetAiAnimator(AiState state) {
    if (const char* clip = ClipOf(state)) PlayOnCurrent(clip);
}

bool AiCustomer_Move::InPool(engine::Transform* piece) const {
    for (const auto& h : bodyPool)
        if (h.get() == piece) return true;
    return false;
}

void AiCustomer_Move::RemoveFromPool(engine::Transform* piece) {
    for (auto it = bodyPool.begin(); it != bodyPool.end(); ++it)
        if (it->get() == piece) {
            // Erasing invalidates the iterator, so the search has to stop here; only the first
            // match is removed.
            bodyPool.erase(it);
            return;
        }
}

void AiCustomer_Move::SpawnEffect(const char* name, engine::Vector3 at) {
    Vantor::PoolMgr::Inst()->Spawn(name, nullptr, at);
}

// Puts piece c on slot s (0 to 4). It first notes what the slot wears, then finds the piece's four
// variants, then dresses the body and both halves. False means nothing was put on, though the note
// in bodyIndexArr_Temp may already have changed.
bool AiCustomer_Move::PutOn(int s, int c, int roomId, bool effect, bool keepPrevious) {
    BodyPartsCol* up = bodyPartsCol_up.get();
    if (!up || s < 0 || s > 4) return false;
    // RecoverBody passes true here, since it is putting the noted piece back and must not note
    // another over it.
    if (!keepPrevious) {
        bodyIndexArr_Temp[static_cast<size_t>(s)] = up->bodyIndexArr[static_cast<size_t>(s)];
        if (s == 1) {
            if (Chapter() == 1) {
                // In chapter 1, room 1 dresses only a customer whose slot 1 is still empty.
                if (roomId == 1 && up->bodyIndexArr[1] != -1) return false;
                // Rooms 4, 6 and 10 (its men's try-on) put their piece over what slot 1 wears;
                // the worn piece is kept in bodyIndexArr_Temp for a try-on that is not bought.
                if (roomId == 4 || roomId == 6 || roomId == 10) up->bodyIndexArr[1] = -1;
            } else if (Chapter() == 2) {
                // In chapter 2 a new piece for slot 1 replaces the worn one in any room.
                up->bodyIndexArr[1] = -1;
            }
        }
    }
    AIGenerator* gen = AIGenerator::Existing();
    if (!gen) return false;
    engine::Transform* pieces[4] = {};
    // All four variants must be there before the first is applied; otherwise a figure could end up
    // dressed in some of them and not in others.
    for (int v = 0; v < 4; ++v) {
        const auto& cat = gen->CatalogueOf(isMen, v);
        auto it = cat.find(c);
        BodyPartsColItem* item = it != cat.end() ? it->second.get() : nullptr;
        pieces[v] = item ? item->body[static_cast<size_t>(s)].get() : nullptr;
        if (!pieces[v]) return false;
    }
    if (InstanNewBody* body = instanNewBody.get()) body->SetBody(c, s, pieces[0], pieces[1], pieces[2], pieces[3], effect);
    // Both halves are given the same slot and piece, so their records stay in step with the body.
    up->SetBody(s, c);
    if (BodyPartsCol* down = bodyPartsCol_Down.get()) down->SetBody(s, c);
    return true;
}

// Picks a slot and a range of pieces from the room number. Nothing happens for monsters or without
// a room, and rooms not listed leave the clothes as they are.
void AiCustomer_Move::SetBody_chapter1(AiStorll* storll) {
    if (aiType == WorkerType::monster || isMonster || !storll || !storll->room) return;
    const int id = storll->room->RoomId();
    BodyPartsCol* up = bodyPartsCol_up.get();
    switch (id) {
        case 1:
            // While a try-on is running slot 1 is left alone, here as in rooms 4 and 10.
            if (!storll->tryClothes) PutOn(1, Draw(0, 4), id, true, false);
            break;
        case 2: {
            // Slot 0 draws from different lists: 0 to 4 with isMen set, otherwise two entries of
            // woman_HeiHead or three of woman_baiHead, following isHeiRen from Init.
            const int c = isMen ? Draw(0, 4)
                         : isHeiRen ? woman_HeiHead[static_cast<size_t>(Draw(0, 1))]
                                    : woman_baiHead[static_cast<size_t>(Draw(0, 2))];
            PutOn(0, c, id, true, false);
            break;
        }
        case 3: PutOn(2, Draw(0, 4), id, true, false); break;
        case 4:
            if (!storll->tryClothes) PutOn(1, Draw(5, 9), id, true, false);
            break;
        case 5: PutOn(3, Draw(0, 4), id, true, false); break;
        case 6:
            if (!up) break;
            // Room 6 fills just the empty slots among 0 to 3. With slots holding 2, -1, -1, 3,
            // slots 1 and 2 each get a piece from 5 to 9 and the others stay. Slot 0 is passed
            // over when isMen is set.
            for (int s = 0; s <= 3; ++s) {
                if (up->bodyIndexArr[static_cast<size_t>(s)] != -1) continue;
                if (s == 0) {
                    if (isMen) continue;
                    PutOn(0, isHeiRen ? woman_HeiHead[static_cast<size_t>(Draw(2, 3))] : woman_baiHead[static_cast<size_t>(Draw(3, 5))], id, true, false);
                } else {
                    PutOn(s, Draw(5, 9), id, true, false);
                }
            }
            break;
        case 9: PutOn(4, Draw(0, 9), id, true, false); break;
        case 10:
            // With isMen set, room 10 is a plain change of slot 1; otherwise the whole model is
            // replaced.
            if (isMen) {
                if (!storll->tryClothes) PutOn(1, Draw(10, 14), id, true, false);
                break;
            }
            if (AIGenerator* gen = AIGenerator::Existing()) gen->CreateAiModel_TstageStudent(this);
            // Whatever model tempModel holds goes back to the pool here, so a later
            // ChangeOldModel_TstageStudent finds nothing kept and returns.
            if (engine::Transform* held = tempModel.get()) Vantor::PoolMgr::Inst()->Despawn(held);
            tempModel.reset();
            // The pieces are handed back before the list is cleared, because the list is what
            // identifies them.
            for (auto& h : bodyPool)
                ReturnClothesPiece(h.get());
            bodyPool.clear();
            // The runway model has no body to dress: later try-ons change nothing.
            instanNewBody.reset();
            bodyPartsCol_up.reset();
            bodyPartsCol_Down.reset();
            break;
        default: break;
    }
}

// In chapter 2 just three rooms dress a customer: 1 and 9 use slot 1 with pieces 0 to 4 and 5 to
// 9, and 2 uses slot 0 with pieces 0 to 9.
void AiCustomer_Move::SetBody_chapter2(AiStorll* storll) {
    if (aiType == WorkerType::monster || isMonster || !storll || !storll->room) return;
    const int id = storll->room->RoomId();
    if (id == 1) PutOn(1, Draw(0, 4), id, true, false);
    else if (id == 2) PutOn(0, Draw(0, 9), id, true, false);
    else if (id == 9) PutOn(1, Draw(5, 9), id, true, false);
}

// Undoes the last change of a slot. With nothing remembered, the body and both halves go back to
// their own default. Otherwise the remembered piece is put on again: if slot 1 wore 3 and tried on
// 7, the note holds 3, PutOn applies 3 and the note returns to -1.
void AiCustomer_Move::RecoverBody(int s) {
    if (aiType == WorkerType::monster || s < 0 || s > 4) return;
    const int chapter = Chapter();
    if (bodyIndexArr_Temp[static_cast<size_t>(s)] == -1) {
        if (InstanNewBody* body = instanNewBody.get()) body->RecoverBody(s);
        if (BodyPartsCol* up = bodyPartsCol_up.get()) up->RecoverBody(s);
        if (BodyPartsCol* down = bodyPartsCol_Down.get()) down->RecoverBody(s);
    } else {
        const int p = bodyIndexArr_Temp[static_cast<size_t>(s)];
        if (BodyPartsCol* up = bodyPartsCol_up.get()) up->bodyIndexArr[static_cast<size_t>(s)] = -1;
        PutOn(s, p, 0, false, true);
        // Cleared so that a second call does not put the same piece on again but restores the
        // default.
        bodyIndexArr_Temp[static_cast<size_t>(s)] = -1;
        SpawnEffect("Thief_appear", transform()->position());
    }
    // Only logs; the slot has been handled by this point in any chapter.
    if (chapter != 1 && chapter != 2) engine::Log::Error("章节待处理");
}

// Swaps in the runway model and keeps the old one, hidden, in tempModel. A null model is turned
// away before anything changes, so the figure does not lose the model it has.
void AiCustomer_Move::CreateAiModel_TstageStudent(engine::Transform* model) {
    engine::Transform* old = m_modelTrans.get();
    if (!model) return;
    if (old) old->gameObject()->SetActive(false);
    tempModel = engine::Handle<engine::Transform>(old);
    m_modelTrans = engine::Handle<engine::Transform>(model);
    FindFacings("UpAndRight/Back", "UpAndRight/Front", "DownAndLeft/Front", "DownAndLeft/Back");
    // The parent comes first, because the local pose copied below is relative to it.
    model->SetParent(transform(), false);
    if (old) {
        model->setLocalRotation(old->localRotation());
        model->setLocalPosition(old->localPosition());
    }
    model->setLocalScale({1.8f, 2.1f, 1.8f});
}

// Reverses the swap: shows the kept model, sends the runway model to the pool and finds the
// facings again. Without a kept model it does nothing, so a repeated call has no effect.
void AiCustomer_Move::ChangeOldModel_TstageStudent() {
    engine::Transform* kept = tempModel.get();
    if (!kept) return;
    kept->gameObject()->SetActive(true);
    if (engine::Transform* runway = m_modelTrans.get()) {
        // Detached first, so the runway model does not go to the pool still hanging under this
        // figure.
        runway->SetParent(nullptr, true);
        // The name check only logs; the model is despawned either way.
        if (runway->gameObject()->name().find("Twoman") == std::string::npos) engine::Log::Error("不是这个模型");
        Vantor::PoolMgr::Inst()->Despawn(runway);
    }
    m_modelTrans = engine::Handle<engine::Transform>(kept);
    tempModel.reset();
    FindFacings("UpAndRight/Back", "UpAndRight/Front", "DownAndLeft/Front", "DownAndLeft/Back");
}

// Gives up the kept model and the clothes pieces for good, while the model now in use stays.
// Afterwards the figure cannot change back, as tempModel is empty.
void AiCustomer_Move::DestroTempModel() {
    if (engine::Transform* held = tempModel.get()) Vantor::PoolMgr::Inst()->Despawn(held);
    tempModel.reset();
    for (auto& h : bodyPool)
        ReturnClothesPiece(h.get());
    bodyPool.clear();
}
