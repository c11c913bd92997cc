/*
 * Runs one shop: its record, opened places, staff, and a customer's way through browsing, till and
 * exit. BeginCd draws the purchase result and starts browsing; EndofCD_shop then sends buyers to
 * the shortest till line and the others out. BeginCd_CheckCash times the payment, and
 * EndCD_CheckCash lets the customer go and calls the next one from the same till. A till number
 * ties together aiCashier, goldisMax and checkoutQueue, so these must keep the same order.
 * Countdown callbacks hold a handle to the shop and do nothing to it once it is gone.
 */
#include "mall/rooms/shop/ShopRoom.h"

#include <algorithm>
#include <cmath>

#include "agents/IAiCustomer.h"
#include "agents/staff/AiCashier.h"
#include "framework/resources/ResMgr.h"
#include "tables/Worker.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/pool/PoolMgr.h"
#include "mall/events/RoomCashierGoldUIMgr.h"
#include "mall/rooms/RoomChance.h"
#include "mall/rooms/RoomModelLvCol.h"
#include "mall/rooms/UpRoomUICamera.h"
#include "mall/rooms/shop/ShopDisplays.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/rooms/shop/ShopRoomPath.h"
#include "mall/rooms/shop/WaitOpen.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "player/SkillBonusMgr.h"
#include "tables/AppConst.h"
#include "tables/StoreAreaBasic.h"

using Vantor::PlayerDataMgr;
using Vantor::SkillBonusMgr;

namespace {
IAiCustomer& Customer() { return Vantor::Served<IAiCustomer>::Get(); }
IAiWalk& Walk() { return Vantor::Served<IAiWalk>::Get(); }
}  // namespace

void ShopRoom::Register() { engine::ComponentRegistry::Get().Register<ShopRoom>("ShopRoom"); }

// Finds the level column at this shop's index; null when the manager does not exist or has no
// entry there, which the callers check.
ShopRoomLvCol* ShopRoom::shopLevelCol() const {
    ShopRoomLvMgr* lv = ShopRoomLvMgr::Existing();
    if (!lv || index < 0 || static_cast<size_t>(index) >= lv->allRoom.size()) return nullptr;
    return lv->allRoom[static_cast<size_t>(index)].get();
}

int ShopRoom::curMaxSit() const { return shopRoomSave ? shopRoomSave->customersNum : 0; }

// The record is fetched only if the index lies within the saved shops; otherwise the shop starts
// without one, and UnlockRoom fetches it later.
void ShopRoom::Init(RoomState _state, int _index) {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    if (_index < static_cast<int>(mgr->GetAllShopRoomData(-1).size()))
        shopRoomSave = mgr->GetShopRoomData_toIndex(_index, -1);
    roomType = RoomType::ShopRoom;
    // The path is initialised by the base; it must know its shop first.
    RoomBase::Init(_state, _index);
    // Ids count from 1 and indexes from 0, so the shop at index 4 has id 5. Both are used below,
    // in records, tables and chapter rules, and must not be mixed up.
    id = index + 1;
    if (shopRoomSave) {
        wastersTime = engine::Time::time();
        // roomPath is not assigned until the end of Init, which is why UnlockWorker and
        // CreateManager fall back to casting roomPathArr.
        UnlockWorker();
        ReadStage();
    }
    checkoutQueue.clear();
    if (engine::Transform* box = transform()->childCount() > 1 ? transform()->GetChild(1) : nullptr)
        for (size_t i = 0; i < box->childCount(); ++i) {
            auto* q = box->GetChild(i)->gameObject()->GetComponent<CheckoutQueue>();
            // A child without a CheckoutQueue still takes an entry, so the position in the vector
            // stays equal to the till number.
            checkoutQueue.emplace_back(q);
            if (q) q->Init();
        }
    roomPath = dynamic_cast<ShopRoomPath*>(roomPathArr.get());
    // Has to follow the assignment of roomPath, since OpenGroup finds the browsing points through
    // it.
    GetCurMaxSit();
}

// Opens a group of spots by putting them under their browsing point. A name without a point is
// ignored, so callers may ask for groups this shop does not have.
void ShopRoom::OpenGroup(const std::string& name) {
    ShopRoomPath* path = roomPath.get();
    engine::Transform* point = path ? path->StorllPoint(name) : nullptr;
    if (!point) return;
    for (engine::Transform* s : path->sitPosDic[point]) s->SetParent(point);
}

void ShopRoom::ReadStage() {
    if (!shopRoomSave) return;
    const int lv = shopRoomSave->roomLevel;
    // A stage covers ten levels, so level 37 reads stage 3. Level 100 would give 10 and is held at
    // stage 9.
    roomStage_proper = &StoreAreaStage_DataGetter::GetDataBySameID(shopRoomSave->id, lv == 100 ? 9 : lv / 10, -1);
}

// Reopens the places that the current levels allow and then has the path count them. It runs at
// start, on unlocking and after both kinds of upgrade, and repeating it just sets the same parents
// again.
void ShopRoom::GetCurMaxSit() {
    if (!shopRoomSave) return;
    ReadStage();
    const int ch = PlayerSettingsSource::CurChapter();
    const int lv = shopRoomSave->roomLevel;
    // Level 25 opens sit_1 to sit_3: 25 / 10 is 2, plus the group that is open from the start.
    for (int v = 1; v <= lv / 10 + 1; ++v) OpenGroup("sit_" + std::to_string(v));
    for (int v = 1; v <= shopRoomSave->customersLv; ++v) {
        OpenGroup("sp_" + std::to_string(v));
        if (ch == 1 && id == 3) OpenGroup("shose_" + std::to_string(v));
    }
    if (ch == 1 && shopRoomSave->id == 5) {
        if (shopRoomSave->customersLv <= 2) {
            OpenGroup("sp_11");
        } else if (ShopRoomPath* path = roomPath.get()) {
            // From capacity step 3 on these spots leave browsing.
            if (engine::Transform* point = path->StorllPoint("sp_11"))
                for (engine::Transform* s : path->sitPosDic[point]) s->SetParent(transform());
        }
    }
    if (ShopRoomPath* path = roomPath.get()) path->SetCurMaxSitCount();
}

void ShopRoom::SetState(RoomState _state) {
    if (_state == roomState) return;
    roomState = _state;
    ShowBuildSign(_state, TagTypeName::ShopRoom);
}

// Fetches the record again, as the shop may have had none at Init. The path is initialised and
// unlocked before the places are opened on it, and the minute for counting lost customers starts
// here.
void ShopRoom::UnlockRoom() {
    shopRoomSave = PlayerDataMgr::Inst()->GetShopRoomData_toIndex(index, -1);
    if (ShopRoomLvCol* lv = shopLevelCol()) lv->UnlockRoom();
    if (RoomPathBase* p = roomPathArr.get()) p->Init(index);
    if (ShopRoomPath* p = roomPath.get()) p->UnlockRoom();
    wastersTime = engine::Time::time();
    GetCurMaxSit();
    UnlockWorker();
}

void ShopRoom::UpdateRoomLevel() {
    if (ShopRoomLvCol* lv = shopLevelCol()) lv->UpdateRoom();
    if (ShopRoomPath* p = roomPath.get()) p->UpRoom();
    GetCurMaxSit();
}

// The places are recounted before the path gets its own UpCustomersNum call, whereas
// UpdateRoomLevel tells the path first.
void ShopRoom::UpCustomersNum() {
    if (ShopRoomLvCol* lv = shopLevelCol()) lv->UpCustomersNum();
    GetCurMaxSit();
    if (ShopRoomPath* p = roomPath.get()) p->UpCustomersNum();
}

// Brings the staff up to the record, and can be called again after a hire because the loop starts
// at the cashiers already present. With one cashier standing and two in cashierLv, only number 1
// is created.
void ShopRoom::UnlockWorker() {
    if (!shopRoomSave) return;
    if (!workerCol && shopRoomSave->shopMgrId > 0) CreateManager(false);
    ShopRoomPath* path = roomPath.get() ? roomPath.get() : dynamic_cast<ShopRoomPath*>(roomPathArr.get());
    engine::Transform* posts = path ? path->workerPos.get() : nullptr;
    for (size_t i = aiCashier.size(); i < shopRoomSave->cashierLv.size(); ++i) {
        engine::Transform* t = ResMgr::Inst()->LoadGameobj(StringNameMgr::AiCashier);
        AiCashier* c = t ? t->gameObject()->GetComponent<AiCashier>() : nullptr;
        if (!c) {
            engine::Log::Error("找不到收银员：" + std::string(StringNameMgr::AiCashier));
            // Stopping here keeps the numbering without gaps: cashier i must stand at position i
            // of aiCashier.
            break;
        }
        aiCashier.emplace_back(c);
        // A cashier beyond the prepared posts is placed at the parent of the posts.
        engine::Transform* post = posts && i < posts->childCount() ? posts->GetChild(i) : posts;
        if (!post) engine::Log::Error("layout: missing node WorkerPos/" + std::to_string(i));
        t->SetParent(post, false);
        t->setLocalPosition({});
        t->setLocalScale({1.2f, 1.2f, 1.2f});
        engine::Transform* model = ResMgr::Inst()->LoadGameobj("ShopWaiter1");
        if (model) {
            model->SetParent(t, false);
            model->setLocalPosition({});
        }
        c->Init(WorkerType::cashier, model, nullptr);
        c->Init(static_cast<int>(i), this);
        if (model) {
            model->setLocalRotation(engine::Quaternion::Euler(0, -45, 0));
            model->setLocalScale({0.85f, 1, 0.85f});
        }
    }
    hasShopManager = static_cast<bool>(workerCol);
    cashierCount = static_cast<int>(aiCashier.size());
    // One flag per till, so an index below cashierCount is valid in goldisMax. Flags already set
    // survive the resize.
    goldisMax.resize(static_cast<size_t>(cashierCount), false);
    MaxQuqueLine_check = cashierCount > 0 ? cashierCount : 1;
}

// Builds the manager from a pooled body and a separate model named in the worker table. The caller
// must make sure a record exists, because it is used here unchecked. managerId_ keeps who was
// built, so that ChangeShopCol can notice a replacement.
void ShopRoom::CreateManager(bool keepObjectScale) {
    ShopRoomPath* path = roomPath.get() ? roomPath.get() : dynamic_cast<ShopRoomPath*>(roomPathArr.get());
    engine::Transform* t = Vantor::PoolMgr::Inst()->Spawn("AiCashier_shopCol");
    AiCashier* m = t ? t->gameObject()->GetComponent<AiCashier>() : nullptr;
    if (!m) {
        engine::Log::Error("找不到店长：AiCashier_shopCol");
        return;
    }
    t->SetParent(path ? path->workerPos.get() : nullptr, false);
    t->setLocalPosition({});
    if (!keepObjectScale) t->setLocalScale({1, 1, 1});
    const std::string modelName = Worker_DataGetter::GetDataByID(shopRoomSave->shopMgrId).ModelNae;
    engine::Transform* model = Vantor::PoolMgr::Inst()->Spawn(modelName);
    if (model) {
        model->SetParent(t, false);
        model->setLocalPosition({});
    }
    workerCol = engine::Handle<AiCashier>(m);
    managerId_ = shopRoomSave->shopMgrId;
    m->Init(WorkerType::shopColl, model, nullptr);
    m->Init(0, this);
    if (model) {
        model->setLocalRotation(engine::Quaternion::Euler(0, -45, 0));
        model->setLocalScale(StringNameMgr::workerScale);
    }
    hasShopManager = true;
}

// Returns model and body to the pool separately, the model first because it hangs under the body.
// Clearing workerCol lets ChangeShopCol build a new manager straight afterwards.
void ShopRoom::RemoveManager() {
    AiCashier* m = workerCol.get();
    if (!m) return;
    m->ChangeShopCol();
    if (engine::Transform* model = m->m_modelTrans.get()) Vantor::PoolMgr::Inst()->Despawn(model);
    Vantor::PoolMgr::Inst()->Despawn(m->transform());
    workerCol = nullptr;
    managerId_ = 0;
    hasShopManager = false;
}

// Compares the manager in the record with the one standing in the shop. No one there yet means
// create, a different id means replace and show the shop on camera, an id of 0 or less means
// remove, and the same id changes nothing. Only a newly built manager reaches the pose at the end.
void ShopRoom::ChangeShopCol() {
    if (!shopRoomSave) return;
    const int want = shopRoomSave->shopMgrId;
    if (want > 0 && !workerCol) {
        CreateManager(true);
    } else if (workerCol && want > 0 && managerId_ != want) {
        RemoveManager();
        CreateManager(true);
        UpRoomUICamera::Inst()->ShowRoomUpCamera(id, static_cast<int>(RoomType::ShopRoom));
    } else if (want <= 0 && workerCol) {
        RemoveManager();
        return;
    } else {
        return;
    }
    if (AiCashier* m = workerCol.get()) {
        m->SetAiDir(AiDir::Down);
        m->SetAiAnimator(AiState::stop);
        if (engine::Transform* model = m->m_modelTrans.get()) model->setLocalScale({1, 1.2f, 1});
    }
}

void ShopRoom::ChangeShopCol_CashierIng() {
    if (cashierCount > 1 || !workerCol || MaxQuqueLine_check != cashierCount + 1) return;
    MaxQuqueLine_check = cashierCount;
    ShopRoomPath* path = roomPath.get();
    if (Ai_Move* at = path ? path->GetCheckCashList(1) : nullptr) {
        Walk().StandStill(at);
        Customer().HideCountdown(at);
        path->ExitDoor2_CheckCash(at);
    }
    if (checkoutQueue.size() < 2) return;
    CheckoutQueue* line1 = checkoutQueue[1].get();
    CheckoutQueue* line0 = checkoutQueue[0].get();
    if (!line1) return;
    const std::vector<Ai_Move*> waiting = line1->GetInQueueLineAiList();
    for (Ai_Move* ai : waiting) {
        Walk().SetQueueIndex(ai, -1);
        Customer().Shop(ai).arrivedCheckPos = false;
        if (line0) line0->GoToQueuePos(ai);
    }
    line1->ShopMgrCheckCashEnd();
}

// Starts the walk to the shop's first entry line; the customer joins it only on reaching the check
// point. A shop without lines does nothing.
void ShopRoom::CheckQueueLine(Ai_Move* ai) {
    if (queueLineArr.empty()) return;
    if (QueueLineBase* q = queueLineArr[0].get()) q->ToCheckPos(ai);
}

bool ShopRoom::DrawShoppingSucc() const {
    const float prob = SkillBonusMgr::Inst()->GetShoppingProb(id, 0);
    // A draw equal to the chance still wins: at 60, a draw of 60 buys and 61 does not.
    return prob >= static_cast<float>(RoomDraw100());
}

// Starts a round of browsing. The purchase result is drawn now and kept in ShoppingisSucc until
// the countdown ends. A repeat round draws again but skips taking a place and BeginStorll, which
// belong to the first round.
void ShopRoom::BeginCd(Ai_Move* ai, bool repeatPurchases) {
    AiShopState& s = Customer().Shop(ai);
    if (!repeatPurchases) {
        TakeYogaPlace(ai);
        Customer().BeginStorll(ai, this);
    }
    s.ShoppingisSucc = DrawShoppingSucc();
    s.beSold = false;
    const float t = shopRoomSave ? SkillBonusMgr::Inst()->GetShopRoomTime(*shopRoomSave) : 0.0f;
    engine::Handle<ShopRoom> self(this);
    Customer().RunCountdown(ai, t, CdFillType::storll, [self](Ai_Move* a) {
        if (ShopRoom* r = self.get()) r->EndofCD_shop(a);
    });
}

bool ShopRoom::IsYogaRoom() const { return PlayerSettingsSource::CurChapter() == 2 && id == 8; }

// Gives the customer the first place marked free and marks it taken; in isCanComeIn, true means
// free. With no free place, sitIndex keeps its value. Outside chapter 2's shop 8 this does
// nothing.
void ShopRoom::TakeYogaPlace(Ai_Move* ai) {
    RoomPathBase* p = roomPathArr.get();
    if (!IsYogaRoom() || !p) return;
    for (size_t i = 0; i < p->isCanComeIn.size(); ++i)
        if (p->isCanComeIn[i]) {
            p->isCanComeIn[i] = false;
            Customer().Shop(ai).sitIndex = static_cast<int>(i);
            return;
        }
}

// Ends browsing. What follows waits for the StrollOver callback: a buyer goes to a till line, or
// straight to EndCD_CheckCash if no line takes them. Others are counted as failed and leave
// through the door. isStorll is cleared even if the shop has gone by then.
void ShopRoom::EndofCD_shop(Ai_Move* ai) {
    // The figure stands up again; the seated customers of the shop at index 8 face forward once
    // its seats are re-laid.
    Customer().ShowChild(ai, 0, true);
    if (index == 8 && shopRoomSave) {
        const auto& seat = StoreAreaBasic_DataGetter::GetDataByID(id, -1).SeatAdjustLv;
        if (seat.size() > 1 && shopRoomSave->roomLevel >= seat[1]) Customer().ResetRotation(ai);
    }
    engine::Handle<ShopRoom> self(this);
    Customer().StrollOver(ai, this, [self](Ai_Move* a) {
        ShopRoom* r = self.get();
        ShopRoomPath* path = r ? r->roomPath.get() : nullptr;
        AiShopState& s = Customer().Shop(a);
        if (r && path) {
            if (s.ShoppingisSucc) {
                // A buyer pays at a till when the shop has someone to serve it there.
                path->ExitStroll(a);
                if (!r->QueueAtCheckout(a)) r->EndCD_CheckCash(a);
            } else {
                ++r->failed;
                if (!Customer().beginSales(a)) Customer().VisitedAllStoresFaill(a);
                path->ExitDoor(a, false);
            }
        }
        s.isStorll = false;
    });
}

// Books the income of one sale and then hands out its side effects: cards, the customer's role and
// a new look. If the purchase failed, only a bubble appears, numbered from the shop index, so
// index 3 gives 16.
void ShopRoom::EndCashier_new(Ai_Move* ai) {
    AiShopState& s = Customer().Shop(ai);
    if (!s.ShoppingisSucc) {
        Customer().ShowBubble(ai, index * 2 + 10, id);
        return;
    }
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    engine::BigInteger revenue = SkillBonusMgr::Inst()->GetShopRoomRevenue(id, true);
    // The bonuses multiply in turn. A base of 100 becomes 200 for a super tourist, and 230 with a
    // skill bonus of 15; a repeat purchase further down doubles that to 460.
    if (s.superTourist) {
        revenue = revenue * engine::BigInteger(2);
        revenue = GlobalMethod::Multiplication(revenue, 1.0f + 0.01f * mgr->GetSkillBonusCount(Vantor::TechType::skill4));
    }
    if (s.isMonster) {
        // A monster's factor of 0 or less is raised to 1, so it cannot wipe out the income.
        if (s.addRevenue <= 0) s.addRevenue = 1;
        revenue = GlobalMethod::Multiplication(revenue, s.addRevenue);
    }
    IShopEffects& fx = Vantor::Served<IShopEffects>::Get();
    if (shopRoomSave && RoomDraw100() < SkillBonusMgr::Inst()->GetRepeatPurchases(*shopRoomSave)) {
        revenue = revenue * engine::BigInteger(2);
        fx.PlayShoppingGoldEff_double(index, Customer().UiPos(ai), revenue);
    } else {
        fx.PlayShoppingGoldEff(index, Customer().UiPos(ai), revenue);
    }
    mgr->SetGold(revenue, false, -1);
    takings = takings + revenue;
    ++served;
    const auto& basic = StoreAreaBasic_DataGetter::GetDataByID(id, -1);
    const std::vector<int32_t>& roles = basic.RolePromoteID;
    if (!roles.empty() && roles[0] > 0 && shopRoomSave) {
        // RolePromoteID is a flat list of pairs, a required shop level followed by a role. Pairs
        // above the shop's level and roles already in the book are passed over; each remaining one
        // gets its own draw for a card.
        for (size_t k = 0; k + 1 < roles.size(); k += 2) {
            if (shopRoomSave->roomLevel < roles[k]) continue;
            const int role = roles[k + 1];
            if (mgr->GetPictorialBook_id(role, -1)) continue;
            if (RoomDraw100() < Const_DataGetter::Data().roomUnlockCardRato) mgr->AddPictorialBookCar(role, -1);
        }
        const int half = static_cast<int>(roles.size()) / 2;
        const int j = half <= 1 ? 1 : engine::Random::Range(1, half);
        // Pair j, counted from 1, has its role at 2j - 1: pair 1 at position 1, pair 2 at position
        // 3. With a single pair, j is simply 1.
        const size_t at = static_cast<size_t>(2 * j - 1);
        if (at < roles.size()) s.m_RoleID = roles[at];
    }
    const int ch = PlayerSettingsSource::CurChapter();
    // tryClothes holds back the new look in some shops: ids 1, 4, 6 and 10 in chapter 1, and ids
    // 1, 5, 7 and 9 in chapter 2. The remaining shops change it regardless.
    const bool tried = Customer().tryClothes(ai);
    if (ch == 1) {
        if (id == 2 || id == 3 || id == 5 || id == 7 || id == 8 || id == 9) Customer().SetBody(ai, 1);
        else if ((id == 1 || id == 4 || id == 6 || id == 10) && !tried) Customer().SetBody(ai, 1);
    } else if (ch == 2) {
        if (id == 1 || id == 5 || id == 7 || id == 9) {
            if (!tried) Customer().SetBody(ai, 1);
        } else {
            Customer().SetBody(ai, 2);
        }
    }
}

// Gives false when the shop has neither cashier nor manager, or no usable line, and the caller
// then skips the till. True means a line has taken charge of the customer, even if that line is
// full and makes them give up.
bool ShopRoom::QueueAtCheckout(Ai_Move* ai) {
    ShopRoomPath* path = roomPath.get();
    if (!path || (cashierCount <= 0 && !workerCol)) return false;
    // The open line with the fewest waiting and served customers; a later one only when fewer.
    const int lines = std::min(MaxQuqueLine_check, static_cast<int>(checkoutQueue.size()));
    int best = -1, fewest = 100;
    for (int i = 0; i < lines; ++i) {
        CheckoutQueue* q = checkoutQueue[static_cast<size_t>(i)].get();
        if (!q) continue;
        // Counts those waiting plus those at the till. With equal totals the lower till wins; with
        // 3 at till 0 and 2 at till 1, the customer goes to till 1.
        const int n = q->GetQueueCount() + path->GetCurCheckCount(i);
        if (n < fewest) {
            fewest = n;
            best = i;
        }
    }
    if (best < 0) return false;
    checkoutQueue[static_cast<size_t>(best)]->GoToQueuePos(ai);
    return true;
}

// Turns the customer to the counter and starts the payment time. Tills with a cashier use that
// cashier's time; any other till falls to the manager. Without staff, no countdown starts.
void ShopRoom::BeginCd_CheckCash(Ai_Move* ai) {
    const int ch = PlayerSettingsSource::CurChapter();
    if (ch == 2) Walk().Face(ai, (index == 0 || index == 3 || index == 4 || index == 5 || index == 7) ? AiDir::Left : AiDir::Up);
    else if (ch == 1) Walk().Face(ai, (index == 2 || index == 4 || index == 5) ? AiDir::Left : AiDir::Up);
    else engine::Log::Error("章节待处理");
    if (cashierCount <= 0 && !hasShopManager) return;
    const int ci = Customer().Shop(ai).checkIndex;
    float t = 0;
    if (ci >= 0 && ci < cashierCount && shopRoomSave) {
        t = SkillBonusMgr::Inst()->GetShopRoomTime2(*shopRoomSave, ci);
        // With a full pile the customer stays at the till without a countdown. The flag marks that
        // till, so Begin_cashier can start the payment once the pile is collected.
        if (RoomCashierGoldUI::PileIsMax(index)) {
            goldisMax[static_cast<size_t>(ci)] = true;
            if (AiCashier* c = aiCashier[static_cast<size_t>(ci)].get()) c->goldisMax = true;
            return;
        }
        // The cashier plays its till clip from now on; a lazy cashier would keep the customer
        // waiting, which shop cashiers never are.
        if (AiCashier* c = aiCashier[static_cast<size_t>(ci)].get()) c->BeginCd_CheckCash(nullptr);
    } else if (hasShopManager && shopRoomSave) {
        const auto m = SkillBonusMgr::ManagerOf(*shopRoomSave);
        const float cd = m ? m.save->cashierTimeCd : 0.0f;
        // Each point of the skill9 bonus takes one percent off the manager's time: 10 seconds with
        // a bonus of 20 become 8.
        t = cd * (1.0f - 0.01f * PlayerDataMgr::Inst()->GetSkillBonusCount(Vantor::TechType::skill9));
    } else {
        engine::Log::Error("错误");
    }
    engine::Handle<ShopRoom> self(this);
    Customer().RunCountdown(ai, t, CdFillType::Cashier, [self](Ai_Move* a) {
        if (ShopRoom* r = self.get()) r->EndCD_CheckCash(a);
    });
}

// Called from the gold pile when it is collected. Only tills marked in goldisMax are touched, and
// their mark is removed even if nobody stands there. The waiting customer gets the full payment
// time, as no countdown had begun.
void ShopRoom::Begin_cashier() {
    ShopRoomPath* path = roomPath.get();
    for (size_t i = 0; i < goldisMax.size(); ++i) {
        if (!goldisMax[i]) continue;
        goldisMax[i] = false;
        if (i < aiCashier.size())
            if (AiCashier* c = aiCashier[i].get()) c->goldisMax = false;
        Ai_Move* at = path ? path->GetCheckCashList(static_cast<int>(i)) : nullptr;
        if (!at || !shopRoomSave) continue;
        const float t = SkillBonusMgr::Inst()->GetShopRoomTime2(*shopRoomSave, static_cast<int>(i));
        engine::Handle<ShopRoom> self(this);
        Customer().RunCountdown(at, t, CdFillType::Cashier, [self](Ai_Move* a) {
            if (ShopRoom* r = self.get()) r->EndCD_CheckCash(a);
        });
    }
}

// Sends the paying customer off before the head of the same line is asked to the till. Buyers whom
// no till line took also come through here.
void ShopRoom::EndCD_CheckCash(Ai_Move* ai) {
    Customer().StorllOver(ai);
    if (ShopRoomPath* path = roomPath.get()) path->ExitDoor_2(ai, true);
    const int ci = Customer().Shop(ai).checkIndex;
    if (ci >= 0 && static_cast<size_t>(ci) < checkoutQueue.size())
        if (CheckoutQueue* q = checkoutQueue[static_cast<size_t>(ci)].get()) q->FristAiQueueGoToRoom(index);
    if (PlayerSettingsSource::CurChapter() == 1 && id == 10) Customer().DestroTempModel(ai);
}

// Places a customer in the shop as if already browsing, without the walk or the entry line. It
// therefore adds them to the path's list and to both customer counts itself, and marks shops above
// id 4 as upstairs.
void ShopRoom::FakeData(Ai_Move* ai) {
    AiShopState& s = Customer().Shop(ai);
    s.repeatPurchases = false;
    if (RoomPathBase* p = roomPathArr.get()) {
        p->StudyingList.push_back(ai);
        ++p->CurAiCount;
        ++p->CurAiCount_UI;
    }
    Walk().SetQueueIndex(ai, -1);
    Walk().SetQueueIndex(ai, 0);
    TakeYogaPlace(ai);
    Customer().FakeDatas(ai, this);
    s.ShoppingisSucc = DrawShoppingSucc();
    s.beSold = false;
    Walk().State(ai).upstairs = id > 4;
    const float t = shopRoomSave ? SkillBonusMgr::Inst()->GetShopRoomTime1(*shopRoomSave) : 0.0f;
    engine::Handle<ShopRoom> self(this);
    Customer().RunCountdown(ai, t, CdFillType::storll, [self](Ai_Move* a) {
        if (ShopRoom* r = self.get()) r->EndofCD_shop(a);
    });
    // Moves the countdown just started to a random point between 40 and 90 percent of its length,
    // so for 10 seconds to a value from 4 to 9. Customers placed together thus do not finish
    // together.
    Customer().SetCountdownValue(ai, t * engine::Random::Range(0.4f, 0.9f));
}

void ShopRoom::CreatThief() {
    ShopRoomLvCol* lv = shopLevelCol();
    if (RoomModelLvCol* model = lv ? lv->roomModelLvCol() : nullptr) model->CreatThief(this);
}

// Counts lost customers in windows of at least 60 seconds. A call after that time stores the
// finished window in wastersNum2 and opens a new one. Within a window, losses outside the till
// fill wastersNum2 only while it is 0, whereas till losses do so only while wastersTime is
// practically 0.
void ShopRoom::CountWaster(bool checkout) {
    const float now = engine::Time::time();
    if (now - wastersTime >= 60.0f) {
        wastersNum2 = wastersNum;
        wastersNum = 0;
        wastersTime = now;
        return;
    }
    ++wastersNum;
    if (checkout ? std::abs(wastersTime) < 1e-6f : wastersNum2 == 0) wastersNum2 = wastersNum;
}
