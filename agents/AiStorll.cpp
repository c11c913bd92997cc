/*
 * Runs one customer's visit to a shop room as a state machine: stroll along the room's paths to a
 * reserved spot, pose there, perhaps try on clothes, then walk out. SetAiState runs a state's Exit
 * and Enter, and those call back into the methods here, which order walks whose arrival callbacks
 * pick the next state. The room keeps the record of who holds which spot, so a reservation made
 * here has to be released on the way out. StrollOver starts the ending, and its callback runs once
 * the over state is reached. The yoga room has its own arrival and departure, with a pooled figure
 * replacing the customer's model.
 */
#include "agents/AiStorll.h"

#include <algorithm>
#include <cctype>

#include "agents/AiBase_Col.h"
#include "agents/AiCustomer_Move.h"
#include "agents/Ai_Move.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/Time.h"
#include "engine/world/Animation.h"
#include "framework/pool/PoolMgr.h"
#include "mall/rooms/IShopRoomVisit.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"

namespace {

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, so a char above 127 has to become unsigned
    // first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

bool In(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Gives null both for a null mover and for one without its AiBase_Col, so callers test a single
// pointer.
AiBubble* BubbleOf(Ai_Move* ai) {
    AiBase_Col* col = ai ? ai->aiBaseCol.get() : nullptr;
    return col ? col->aiBubble() : nullptr;
}

// Fitting-room shops of each chapter (room ids).
bool FittingShop(int chapter, int id) {
    return chapter == 1 ? In(id, {1, 4, 6, 7, 10}) : chapter == 2 ? In(id, {1, 5, 7, 9}) : false;
}

// Nothing more happens after the first miss on an approach path with no points.
constexpr int kApproachRestarts = 1;

}  // namespace

// Falls back to chapter 1 while no player data manager exists.
int AiStorll::Chapter() const {
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr ? mgr->GetGameChaperId() : 1;
}

bool AiStorll::IsYogaRoom() const { return room && Chapter() == 2 && room->RoomId() == 8; }

void AiStorll::Init() {
    reservePos = nullptr;
    storllState = StorllState::None;
    aiBase_move = gameObject()->GetComponent<Ai_Move>();
    clothesingIndex = -1;
}

// States outside 1 to 7 get no tick. Of the state objects below, IdleState alone overrides
// Execute; the others advance through the callbacks of their walks.
void AiStorll::Update() {
    const int s = static_cast<int>(storllState);
    if (s >= 1 && s <= 7) AiStateMgr::Execute(*this, storllState);
}

// Setting the current state again does nothing, so Enter is not repeated. The new state is stored
// before Enter runs because Enter may itself change state, as when ApproachFittingRoom finds no
// paths and goes back to strolling.
void AiStorll::SetAiState(StorllState state) {
    if (state == storllState) return;
    AiStateMgr::Exit(*this, storllState);
    storllState = state;
    AiStateMgr::Enter(*this, state);
}

// Drops reservePos without telling the room, so a spot still held must be released beforehand. The
// state is set to None directly, without an Exit, which lets the following SetAiState(Storll_walk)
// take effect even if the last visit ended while walking.
void AiStorll::ResetVisit(IShopRoomVisit* classRoom, bool _tryClothes) {
    pathIndex = curPathPosIndex = pathIndex_tryCloth = curPathPosIndex_tryCloth = 0;
    waitSalesman = false;
    direction = true;
    clothesingIndex = -1;
    curSitPos = curSitParentPos = nullptr;
    reservePos = nullptr;
    room = classRoom;
    storllState = StorllState::None;
    tryClothes = _tryClothes;
    gotoCheckCashAction = nullptr;
    lapSteps = 0;
}

// Starts a visit. CheckEmptySeat may reserve a spot and switch pathIndex to its path, but the
// point index it returns is not used: the walk begins at point 0 of that path and reaches the
// spot's point in order.
void AiStorll::SetAiTarget_ClassRoom(IShopRoomVisit* classRoom, bool _tryClothes) {
    ResetVisit(classRoom, _tryClothes);
    const int chapter = Chapter();
    if (chapter == 1 || chapter == 2) CheckEmptySeat();
    else engine::Log::Error("章节待处理");
    if (aiBase_move) aiBase_move->changeClothes = false;
    m_nextPoint = nullptr;
    stiorllTime = -1;
    const int n = room ? static_cast<int>(room->StrollPaths().size()) : 0;
    for (int i = 0; i < n; ++i) curPathIndexList.push_back(i);
    SetAiState(StorllState::Storll_walk);
}

// Starts a visit with the customer already inside: it is put on the first point of a random path
// instead of walking in. The seat search that follows may still choose another path for the
// stroll.
void AiStorll::FakeDatas(IShopRoomVisit* classRoom) {
    ResetVisit(classRoom, false);
    const int n = room ? static_cast<int>(room->StrollPaths().size()) : 0;
    pathIndex = n > 0 ? engine::Random::Range(0, n) : 0;
    curPathPosIndex = 0;
    if (n > 0 && !room->StrollPaths()[static_cast<size_t>(pathIndex)].empty() && aiBase_move)
        aiBase_move->transform()->setPosition(room->StrollPaths()[static_cast<size_t>(pathIndex)][0]->position());
    for (int i = 0; i < n; ++i) curPathIndexList.push_back(i);
    if (aiBase_move) aiBase_move->changeClothes = false;
    m_nextPoint = nullptr;
    gotoCheckCashAction = nullptr;
    stiorllTime = -1;
    // Yoga places come from sitIndex, so no stroll spot is searched for or reserved.
    if (IsYogaRoom()) pathIndex = 0;
    else CheckEmptySeat();
    SetAiState(StorllState::Storll_walk);
}

// Finds the first child spot without a holder among the points of path p and reserves it at once,
// so that the next customer's search passes it by. Returns the index of the point that owns the
// spot, or -1 with nothing changed. The room must be set and p must be a valid path index.
int AiStorll::SearchPath(int p, bool backwards) {
    const auto& path = room->StrollPaths()[static_cast<size_t>(p)];
    const int n = static_cast<int>(path.size());
    for (int k = 0; k < n; ++k) {
        // Backwards turns round the order of the points alone: with 4 points they are tried 3, 2,
        // 1, 0, while the spots under each point still go from child 0 up.
        const int i = backwards ? n - 1 - k : k;
        engine::Transform* point = path[static_cast<size_t>(i)];
        if (!point) continue;
        for (size_t c = 0; c < point->childCount(); ++c) {
            engine::Transform* spot = point->GetChild(c);
            // Any holder rules a spot out, with no exception for this customer itself.
            if (room->SpotHolder(spot)) continue;
            pathIndex = p;
            reservePos = spot;
            room->SetCustomerIndex(spot, aiBase_move);
            return i;
        }
    }
    return -1;
}

// Tries the paths in random order, each from a random end, so that customers spread over the room.
// A return of 0 can mean either point 0 or nothing found; reservePos tells the two apart.
int AiStorll::CheckEmptySeat() {
    if (!room) return 0;
    const int n = static_cast<int>(room->StrollPaths().size());
    // The starters of a visit append the indices once more after this search, so the list may be
    // longer than the number of paths, or belong to a room with another number. Any size but n
    // rebuilds it as 0 to n-1.
    if (static_cast<int>(curPathIndexList.size()) != n) {
        curPathIndexList.clear();
        for (int i = 0; i < n; ++i) curPathIndexList.push_back(i);
    }
    engine::RandomGenerator shuffle;  // a fresh source, seeded from the game's one
    // Fisher-Yates shuffle: from the end down, each entry swaps with one at or before its own
    // place, so every index stays in the list exactly once.
    for (int i = n - 1; i > 0; --i) std::swap(curPathIndexList[static_cast<size_t>(i)], curPathIndexList[static_cast<size_t>(shuffle.Next(i + 1))]);
    for (int p : curPathIndexList) {
        const bool backwards = engine::Random::Range(0, 2) == 1;
        const int found = SearchPath(p, backwards);
        if (found >= 0) return found;
    }
    return 0;
}

// Searches one path from its start. As in CheckEmptySeat, 0 also stands for no room, a bad index
// or no free spot, so look at reservePos for the outcome.
int AiStorll::CheckEmptySeat_CurPath(int index) {
    if (!room || index < 0 || index >= static_cast<int>(room->StrollPaths().size())) return 0;
    const int found = SearchPath(index, false);
    return found >= 0 ? found : 0;
}

// Also repairs the indices it reads: pathIndex is clamped to the existing paths, while
// curPathPosIndex wraps round. On a path of 4 points, 4 becomes 0 and -1 becomes 3, which is what
// makes the stroll a lap.
engine::Transform* AiStorll::GetNextTargetPos() {
    if (!room || room->StrollPaths().empty()) return nullptr;
    const int n = static_cast<int>(room->StrollPaths().size());
    if (pathIndex >= n) pathIndex = n - 1;
    if (pathIndex < 0) pathIndex = 0;
    const auto& path = room->StrollPaths()[static_cast<size_t>(pathIndex)];
    if (path.empty()) return nullptr;
    if (curPathPosIndex >= static_cast<int>(path.size())) curPathPosIndex = 0;
    if (curPathPosIndex < 0) curPathPosIndex = static_cast<int>(path.size()) - 1;
    return path[static_cast<size_t>(curPathPosIndex)];
}

// Frees the spot in the room's record but leaves reservePos set, so WalkStep would not look for
// another spot afterwards.
void AiStorll::ResetCustomerIndex() {
    if (room && reservePos) room->ResetCustomerIndex(reservePos, aiBase_move);
}

// ---- walking to the spot ----

void AiStorll::WalkStep() {
    if (!aiBase_move) return;
    // One leg of the stroll; the arrival callback below calls WalkStep again for the next. The
    // target is fixed before the search, and that search stays on the current path, so the target
    // remains valid whether or not a spot turns up.
    m_nextPoint = GetNextTargetPos();
    if (!reservePos) CheckEmptySeat_CurPath(pathIndex);
    if (!m_nextPoint) {
        GiveUp();
        return;
    }
    aiBase_move->SetAiTarget_Storll(m_nextPoint, [this](Ai_Move*) {
        // The visit may have moved on while the walk was under way, and a late arrival must not
        // restart the stroll. The other arrival callbacks test the state for the same reason.
        if (storllState != StorllState::Storll_walk) return;
        // Spots are children of path points, so the customer leaves the path on reaching the
        // parent of its reserved spot.
        if (reservePos && reservePos->parent() == m_nextPoint) {
            curSitPos = reservePos;
            SetAiState(StorllState::Storll_idle);
            return;
        }
        // May run one past the end; GetNextTargetPos wraps it. The lap count below rises only on
        // arrivals without a reservation, so on a path of 5 points the fifth such arrival gives
        // up.
        ++curPathPosIndex;
        // A customer that found no spot in a whole lap leaves instead of circling for ever.
        if (!reservePos && room && ++lapSteps >= static_cast<int>(room->StrollPaths()[static_cast<size_t>(pathIndex)].size())) {
            GiveUp();
            return;
        }
        WalkStep();
    });
}

// Stops the customer but leaves it in the walking state, so a later StrollOver takes the
// EndCashier way out.
void AiStorll::GiveUp() {
    engine::Log::Warning("no free spot in shop " + std::to_string(room ? room->RoomId() : 0) + " for " +
                         (aiBase_move ? aiBase_move->name() : std::string("?")));
    if (aiBase_move) aiBase_move->StopMove();
    // The shop's browsing bar counts and runs out, so the shop winds the visit down.
    if (AiBubble* b = BubbleOf(aiBase_move)) {
        b->beginSales = true;
        // Shortens the remaining countdown to 1 and leaves a smaller value as it is.
        if (b->Cur_CDDownTime > 1) b->Cur_CDDownTime = 1;
    }
}

// ---- at the spot ----

void AiStorll::GoToSpot() {
    // m_nextPoint is still the path point just reached, the parent of the spot.
    curSitParentPos = m_nextPoint;
    m_curIndex = curPathPosIndex;
    const int chapter = Chapter();
    const int id = room ? room->RoomId() : 0;
    const float browse = room ? room->BrowsingTime() : 0;
    // A room with a browsing time above 2 gives 2 to 5 seconds, any other at most 2, so that the
    // wait fits into a short browsing bar.
    auto shortStay = [&] { return browse > 2 ? engine::Random::Range(2.0f, 5.0f) : engine::Random::Range(0.0f, 2.0f); };
    auto longStay = [] { return static_cast<float>(engine::Random::Range(30, 50)); };
    // This time holds for standing customers; Pose replaces it with 10 to 20 for those who sit or
    // lie down. In a fitting shop of chapter 1 a customer with tryClothes set gets 200, which
    // keeps StayTick from acting for that long, while others ask for a fitting room soon after
    // posing.
    if (chapter == 1) stiorllTime = FittingShop(1, id) ? (tryClothes ? 200 : shortStay()) : longStay();
    else if (chapter == 2) stiorllTime = FittingShop(2, id) && !tryClothes ? shortStay() : longStay();
    // StayTick does nothing while this is false, so the stay starts counting when Pose sets it,
    // not during the walk to the spot.
    aiBase_move->isStorll = false;
    engine::Transform* spot = curSitPos;
    if (!spot) return;
    const std::string n = Lower(spot->gameObject()->name());
    if (Contains(n, "sit") || Contains(n, "lie")) {
        // A seat is approached by way of its first child, and the customer is then set onto the
        // seat itself after posing. A seat without children is walked to directly.
        engine::Transform* first = spot->childCount() > 0 ? spot->GetChild(0) : spot;
        aiBase_move->SetAiTarget(first, [this, spot](Ai_Move* a) {
            if (storllState != StorllState::Storll_idle) return;
            Pose();
            a->transform()->setPosition(spot->position());
        }, false);
    } else {
        aiBase_move->SetAiTarget(spot, [this](Ai_Move*) {
            if (storllState == StorllState::Storll_idle) Pose();
        }, true);
    }
}

// Runs on arrival at the spot and opens the stay: the bubble starts its sales, isStorll lets
// StayTick count, and the spot's name together with the shop decides direction and animation.
void AiStorll::Pose() {
    Ai_Move* ai = aiBase_move;
    if (AiBubble* b = BubbleOf(ai)) b->BeginSalesing();
    ai->isStorll = true;
    const std::string raw = curSitPos ? curSitPos->gameObject()->name() : std::string();
    const std::string n = Lower(raw);
    const int chapter = Chapter();
    const int id = room ? room->RoomId() : 0;
    auto set = [ai](AiState s) {
        ai->SetAiState(s);
        ai->SetAiAnimator(s);
    };
    if (Contains(n, "sit")) {
        AiDir dir = AiDir::None;
        // The tests run in turn and the last match wins, so a seat named "sit_upright" would first
        // give Up and then Right.
        if (Contains(n, "up")) dir = AiDir::Up;
        if (Contains(n, "left")) dir = AiDir::Left;
        if (Contains(n, "right")) dir = AiDir::Right;
        if (Contains(n, "down")) dir = AiDir::Down;
        if (dir != AiDir::None) ai->SetAiDir(dir);
        set(AiState::sit);
        stiorllTime = static_cast<float>(engine::Random::Range(10, 20));
        return;
    }
    if (Contains(n, "lie")) {
        // The tilt stays on the transform until IdleState::Exit resets the rotation.
        ai->transform()->setLocalEulerAngles({-61.42f, -28.337f, 5.724f});
        ai->SetAiDir(AiDir::Down);
        set(AiState::Lie);
        stiorllTime = static_cast<float>(engine::Random::Range(10, 20));
        return;
    }
    // Standing spots need the whole name to match in one of these spellings, unlike the part
    // matches for seats. With any other name the customer keeps facing as it arrived.
    if (raw == "left" || raw == "Left") ai->SetAiDir(AiDir::Left);
    else if (raw == "right" || raw == "Right") ai->SetAiDir(AiDir::Right);
    else if (raw == "down" || raw == "Down") ai->SetAiDir(AiDir::Down);
    else if (raw == "up" || raw == "Up" || raw == "UP") ai->SetAiDir(AiDir::Up);
    auto clothing = [] { return engine::Random::Range(0, 10) == 0 ? AiState::clothing2 : AiState::clothing; };
    if (chapter == 1) {
        // These lists are not the same as FittingShop: room 7 of chapter 1 has fitting rooms but
        // plays the Bag animation. The chapter 2 lists leave out 8, the yoga room, whose customers
        // do not go through GoToSpot.
        if (In(id, {1, 4, 6, 10})) set(clothing());
        else if (In(id, {2, 5, 7, 8})) set(AiState::Bag);
        else if (id == 3) set(AiState::shoe);
        else if (id == 9) set(AiState::jewelrystore);
    } else if (chapter == 2) {
        if (In(id, {1, 5, 7, 9})) set(clothing());
        else if (In(id, {4, 6, 10})) set(AiState::jewelrystore);
        else if (In(id, {2, 3})) set(AiState::Bag);
    } else {
        engine::Log::Error("章节待处理");
    }
}

// Counts the stay down and acts when the timer lies between -100 and 0, both ends excluded.
// Setting -100 therefore switches it off, while 100 or 200 postpones the next decision by that
// many seconds.
void AiStorll::StayTick() {
    if (!aiBase_move || !aiBase_move->isStorll) return;
    // The stay is frozen while the customer waits for a salesman.
    if (!waitSalesman) stiorllTime -= engine::Time::deltaTime();
    if (!(stiorllTime < 0 && stiorllTime > -100)) return;
    AiBubble* b = BubbleOf(aiBase_move);
    // With 2 or less left on the bubble's countdown, no trip to the fitting room is started any
    // more; the customer stays where it is until the visit is wound down.
    if (b && b->Cur_CDDownTime <= 2) {
        stiorllTime = 100;
        return;
    }
    const int chapter = Chapter();
    const int id = room ? room->RoomId() : 0;
    if ((chapter != 1 && chapter != 2) || !FittingShop(chapter, id)) {
        EndStay();
        return;
    }
    // The room decides whether this customer may go and try something on. If so, its spot is freed
    // before it walks away, so that another customer can take it.
    if (room->CheckClothe(aiBase_move)) {
        ResetCustomerIndex();
        stiorllTime = -100;
        SetAiState(StorllState::Storll_GOTOtryClothes);
        return;
    }
    // The room said no, so the question is put again later: in chapter 1 within 2 seconds, or
    // after 200 when tryClothes is set, and in chapter 2 after 5 to 10.
    if (chapter == 1) stiorllTime = tryClothes ? 200 : engine::Random::Range(0.0f, 2.0f);
    else stiorllTime = static_cast<float>(engine::Random::Range(5, 10));
}

// Does not send the customer away. It pushes the timer up to 200 and leaves the customer at its
// spot, since the departure comes from StrollOver.
void AiStorll::EndStay() {
    const int chapter = Chapter();
    if (chapter != 1 && chapter != 2) engine::Log::Error("章节待处理");
    // A seated customer of room 2 in chapter 2 is moved back to the seat's first child, the point
    // from which it sat down.
    if (chapter == 2 && room && room->RoomId() == 2 && curSitPos &&
        Contains(Lower(curSitPos->gameObject()->name()), "sit") && curSitPos->childCount() > 0)
        aiBase_move->transform()->setPosition(curSitPos->GetChild(0)->position());
    stiorllTime = 200;
}

// ---- fitting rooms ----

void AiStorll::ApproachFittingRoom(int restarts) {
    // Without approach paths the customer returns to strolling. This runs inside the Enter of
    // Storll_GOTOtryClothes, so the state changes again before that Enter has finished.
    if (!room || room->ClothesRoomPaths().empty()) {
        SetAiState(StorllState::Storll_walk);
        return;
    }
    // Looks for the nearest approach point closer than 100 units. If none qualifies the earlier
    // path index stands, which is why it is clamped before use.
    float best = 100;
    const engine::Vector3 at = aiBase_move->transform()->position();
    const auto& paths = room->ClothesRoomPaths();
    for (size_t p = 0; p < paths.size(); ++p)
        for (size_t i = 0; i < paths[p].size(); ++i) {
            if (!paths[p][i]) continue;
            const float d = engine::Vector3::Distance(at, paths[p][i]->position());
            if (d < best) {
                best = d;
                pathIndex_tryCloth = static_cast<int>(p);
                curPathPosIndex_tryCloth = static_cast<int>(i);
            }
        }
    ResetCustomerIndex();
    const auto& path = paths[static_cast<size_t>(std::clamp(pathIndex_tryCloth, 0, static_cast<int>(paths.size()) - 1))];
    engine::Transform* first = curPathPosIndex_tryCloth < static_cast<int>(path.size()) ? path[static_cast<size_t>(curPathPosIndex_tryCloth)] : nullptr;
    if (!first) {
        ApproachStep(restarts);
        return;
    }
    // Goes to the nearest point first, and ApproachStep then follows the path down to its point 0.
    // Entering at point 3 gives the order 3, 2, 1, 0.
    aiBase_move->SetAiTarget(first->position(), [this](Ai_Move*) {
        if (storllState == StorllState::Storll_GOTOtryClothes) ApproachStep(0);
    });
}

// Walks one leg towards point 0 of the approach path, where the room is asked for a fitting room.
// An index of -1 marks that the room has already taken the customer, and further calls do nothing.
void AiStorll::ApproachStep(int restarts) {
    if (curPathPosIndex_tryCloth < 0) return;
    const auto& paths = room->ClothesRoomPaths();
    const bool okPath = pathIndex_tryCloth >= 0 && pathIndex_tryCloth < static_cast<int>(paths.size());
    const auto* path = okPath ? &paths[static_cast<size_t>(pathIndex_tryCloth)] : nullptr;
    if (path && curPathPosIndex_tryCloth >= static_cast<int>(path->size())) curPathPosIndex_tryCloth = 0;
    engine::Transform* point = path && !path->empty() ? (*path)[static_cast<size_t>(curPathPosIndex_tryCloth)] : nullptr;
    if (!point) {
        // An approach path without points: one new search, then back to strolling.
        if (restarts < kApproachRestarts) {
            // The count is passed through both methods, so they cannot call each other without
            // end: the first miss searches again with 1, and the second goes back to strolling.
            // Arrivals pass 0 because a real point has been reached.
            ApproachFittingRoom(restarts + 1);
            return;
        }
        SetAiState(StorllState::Storll_walk);
        return;
    }
    aiBase_move->SetAiTarget_Storll(point, [this](Ai_Move*) {
        if (storllState != StorllState::Storll_GOTOtryClothes) return;
        if (curPathPosIndex_tryCloth != 0) {
            --curPathPosIndex_tryCloth;
            ApproachStep(0);
            return;
        }
        // On a yes the customer waits here in the same state until BeginTryClothes gives it a
        // fitting room.
        if (room->CheckClothesing(aiBase_move)) {
            curPathPosIndex_tryCloth = -1;
            return;
        }
        // StrollOver stores this callback, so when it is set the visit is already ending and the
        // customer leaves instead of strolling on.
        SetAiState(gotoCheckCashAction ? StorllState::Storll_out : StorllState::Storll_walk);
    });
}

void AiStorll::BeginTryClothes(int index) {
    // Kept for the end of the try-on, when TryClothesOverState finds the animator by it and
    // LeaveFittingRoom the points of the way out; -1 means no fitting room.
    clothesingIndex = index;
    SetAiState(StorllState::Storll_tryClothesIng);
}

void AiStorll::EnterFittingRoom() {
    if (AiBubble* b = BubbleOf(aiBase_move)) b->BeginTryClothes();
    Ai_Move* ai = aiBase_move;
    ai->SetAiState(AiState::stop);
    const int chapter = Chapter();
    const int id = room ? room->RoomId() : 0;
    // The facing side is set per shop, and each room listed in FittingShop has an entry. None
    // leaves the direction unchanged.
    AiDir dir = AiDir::None;
    if (chapter == 2) dir = In(id, {1, 5, 9}) ? AiDir::Up : id == 7 ? AiDir::Left : AiDir::None;
    else if (chapter == 1) dir = id == 1 ? AiDir::Right : In(id, {4, 6, 10}) ? AiDir::Up : id == 7 ? AiDir::Left : AiDir::None;
    if (dir != AiDir::None) ai->SetAiDir(dir);
    ai->SetAiAnimator(AiState::stop);
    ai->changeClothes = true;
}

// Ends the fitting part from any of its three states, so the customer may still be on its way and
// have no room index. The state changes first because TryClothesOverState needs clothesingIndex,
// which is cleared further down.
void AiStorll::TryClothesOver() {
    SetAiState(StorllState::Storll_tryClothesOver);
    tryClothes = false;
    AiBubble* b = BubbleOf(aiBase_move);
    if (b) b->beginSales = true;
    room->TryClothesOver(aiBase_move);
    if (b) b->HideBubbleCD();
    // Dressing exists on AiCustomer_Move alone, so any other mover skips this step.
    if (auto* customer = dynamic_cast<AiCustomer_Move*>(aiBase_move)) {
        if (Chapter() == 1) customer->SetBody_chapter1(this);
        else if (Chapter() == 2) customer->SetBody_chapter2(this);
    }
    room->EndCashier_new(aiBase_move);
    aiBase_move->SetAiAnimator(AiState::stop);
    auto next = [this](Ai_Move*) {
        // Saved before the field is cleared, since LeaveFittingRoom still needs the room the
        // customer was in.
        const int old = clothesingIndex;
        if (aiBase_move->ShoppingisSucc)
            if (AiBase_Col* col = aiBase_move->aiBaseCol.get())
                col->ShowBubble(static_cast<BubbleType>(2 * room->RoomIndex() + 9), room->RoomId());
        if (AiBubble* bb = BubbleOf(aiBase_move)) bb->beginSales = false;
        clothesingIndex = -1;
        LeaveFittingRoom(old);
    };
    // A buyer pauses 0.75 before its bubble appears and it walks off; a customer that bought
    // nothing leaves at once.
    if (aiBase_move->ShoppingisSucc) {
        if (AiBase_Col* col = aiBase_move->aiBaseCol.get()) col->BeginRunCD_vending(0.75f, next);
    } else {
        next(aiBase_move);
    }
}

void AiStorll::LeaveFittingRoom(int oldIndex) {
    auto back = [this](Ai_Move*) {
        // Picks the stroll point nearest to where the customer now stands. Path and point index
        // are set together because OutStep continues from them down to point 0.
        pathIndex = 0;
        float best = 1000;
        const engine::Vector3 at = aiBase_move->transform()->position();
        const auto& paths = room->StrollPaths();
        engine::Transform* nearest = nullptr;
        for (size_t p = 0; p < paths.size(); ++p)
            for (size_t i = 0; i < paths[p].size(); ++i) {
                const float d = engine::Vector3::Distance(at, paths[p][i]->position());
                if (d < best) {
                    best = d;
                    pathIndex = static_cast<int>(p);
                    curPathPosIndex = static_cast<int>(i);
                    nearest = paths[p][i];
                }
            }
        auto out = [this](Ai_Move*) {
            ResetCustomerIndex();
            SetAiState(StorllState::Storll_out);
        };
        // No stroll point within 1000 units: go straight to the walk out from here.
        if (!nearest) {
            out(aiBase_move);
            return;
        }
        aiBase_move->SetAiTarget(nearest->position(), out);
    };
    std::vector<engine::Vector3> pts;
    // Points 1 and 2 of the fitting room form the way out, in that order. An index of -1 or
    // missing points leave the list empty, and the customer then heads for the stroll path
    // directly.
    for (int k : {1, 2})
        if (engine::Transform* p = oldIndex >= 0 ? room->TryClothesPoint(oldIndex, k) : nullptr) pts.push_back(p->position());
    if (pts.empty()) {
        back(aiBase_move);
        return;
    }
    aiBase_move->SetAiTarget(pts, back);
}

// ---- winding down ----

void AiStorll::StrollOver(AiAction callback) {
    if (room) room->ResetCustomerIndex(reservePos, aiBase_move);
    // Stored before any branch runs, because each way out ends in the over state and OverState
    // calls it there.
    gotoCheckCashAction = std::move(callback);
    if (IsYogaRoom()) {
        YogaOver();
        return;
    }
    // A customer anywhere in the fitting part has to be brought out through TryClothesOver; one
    // that is strolling or posing settles where it stands.
    if (storllState == StorllState::Storll_GOTOtryClothes || storllState == StorllState::Storll_tryClothesIng ||
        storllState == StorllState::Storll_tryClothesOver)
        TryClothesOver();
    else
        EndCashier();
}

bool AiStorll::EndCashier() {
    AiBase_Col* col = aiBase_move ? aiBase_move->aiBaseCol.get() : nullptr;
    if (!col) return true;
    col->BeginRunCD_vending(0.5f, [this, col](Ai_Move*) {
        if (AiBubble* b = col->existingBubble()) b->HideBubbleCD();
        if (room) room->EndCashier_new(aiBase_move);
        aiBase_move->SetAiAnimator(AiState::stop);
        col->BeginRunCD_vending(1.0f, [this, col](Ai_Move*) {
            // The bubble type is worked out from the room's index: index 3 gives 2 * 3 + 9 = 15.
            if (aiBase_move->ShoppingisSucc && room)
                col->ShowBubble(static_cast<BubbleType>(2 * room->RoomIndex() + 9), room->RoomId());
            ResetCustomerIndex();
            SetAiState(StorllState::Storll_out);
        });
    });
    return true;
}

void AiStorll::OutStep() {
    // The way out follows the path backwards: from point 2 the customer visits 2, 1 and 0, and
    // then the index is -1. This test must come before GetNextTargetPos, which would wrap -1 to
    // the last point and start another lap.
    if (curPathPosIndex == -1) {
        SetAiState(StorllState::over);
        return;
    }
    engine::Transform* p = GetNextTargetPos();
    if (!p) {
        SetAiState(StorllState::over);
        return;
    }
    aiBase_move->SetAiTarget_Storll(p, [this](Ai_Move*) {
        if (storllState != StorllState::Storll_out) return;
        --curPathPosIndex;
        OutStep();
    });
}

// ---- the yoga room ----

void AiStorll::YogaArrive() {
    Ai_Move* ai = aiBase_move;
    // The place number was set on the mover beforehand. YogaPlace item 1 is where the customer
    // exercises; items 3 and 2 are the points passed on the way in.
    const int place = ai->sitIndex;
    engine::Transform* mat = room->YogaPlace(place, 1);
    if (mat) ai->transform()->setPosition(mat->position());
    SetAiState(StorllState::Storll_idle);
    Vantor::PoolMgr::Inst()->Spawn("upRoomEff1", nullptr, ai->transform()->position());
    // The customer's own model is hidden while the pooled figure stands in for it. YogaOver undoes
    // both.
    if (engine::Transform* model = ai->m_modelTrans.get()) model->gameObject()->SetActive(false);
    engine::Transform* fig = Vantor::PoolMgr::Inst()->LoadAi("Other", ai->isMen ? "yujia_men" : "yujia_women");
    YogaCol* yoga = fig ? fig->gameObject()->GetComponent<YogaCol>() : nullptr;
    if (!yoga) return;
    // Kept so that YogaOver can find the figure and return it to the pool.
    ai->yujia = engine::Handle<YogaCol>(yoga);
    yoga->OnInit(ai);
    // Has to follow OnInit, which parents the figure to the customer and resets its local
    // rotation.
    fig->setLocalEulerAngles({0, -45, 0});
    fig->setLocalScale({1.8f, 2.1f, 1.8f});
}

// Reverses YogaArrive: the customer goes back to way point 2, the figure returns to the pool, the
// model is shown again and the place is freed before the walk out begins.
void AiStorll::YogaOver() {
    Ai_Move* ai = aiBase_move;
    const int place = ai->sitIndex;
    if (engine::Transform* way = room->YogaPlace(place, 2)) ai->transform()->setPosition(way->position());
    if (YogaCol* yoga = ai->yujia.get()) {
        // Stops the figure's pose changes before it goes back to the pool, since Update tests this
        // flag.
        yoga->begin = false;
        Vantor::PoolMgr::Inst()->Despawn(yoga->transform());
    }
    ai->yujia.reset();
    if (engine::Transform* model = ai->m_modelTrans.get()) model->gameObject()->SetActive(true);
    room->FreeYogaPlace(place);
    AiBubble* b = BubbleOf(ai);
    if (b && b->beginSales) {
        b->HideBubbleCD();
        room->EndCashier_new(ai);
        if (ai->ShoppingisSucc)
            if (AiBase_Col* col = ai->aiBaseCol.get()) col->ShowBubble(static_cast<BubbleType>(2 * room->RoomIndex() + 9), room->RoomId());
    } else {
        engine::Log::Error("错误");
    }
    // Places from 6 up have no walk out; the visit ends on the spot.
    if (place >= 6) {
        SetAiState(StorllState::over);
        return;
    }
    // The way in reversed: points 2 and 3, then the entry. Places 2 and 3 use entry 0, and the
    // places 0, 1, 4 and 5 use entry 1, the same split as in WalkState.
    std::vector<engine::Vector3> pts;
    for (engine::Transform* p : {room->YogaPlace(place, 2), room->YogaPlace(place, 3)})
        if (p) pts.push_back(p->position());
    if (auto e = room->YogaEntry(place == 2 || place == 3 ? 0 : 1)) pts.push_back(*e);
    ai->SetAiTarget(pts, [this](Ai_Move*) { SetAiState(StorllState::over); });
}

// ---- the state objects ----

namespace {

// Begins the walk to the customer's place. The yoga room skips the stroll and goes by entry, point
// 3 and point 2 to the mat, leaving out the entry for places above 5.
struct WalkState : AiStorllState {
    void Enter(AiStorll& s) override {
        if (!s.IsYogaRoom()) {
            s.WalkStep();
            return;
        }
        Ai_Move* ai = s.aiBase_move;
        const int place = ai->sitIndex;
        std::vector<engine::Vector3> pts;
        if (place <= 5)
            if (auto e = s.room->YogaEntry(place == 2 || place == 3 ? 0 : 1)) pts.push_back(*e);
        for (int item : {3, 2})
            if (engine::Transform* p = s.room->YogaPlace(place, item)) pts.push_back(p->position());
        // The state object is shared by all customers, so the callback has to hold on to this
        // customer's AiStorll, not to the state.
        AiStorll* self = &s;
        ai->SetAiTarget(pts, [self](Ai_Move*) {
            if (self->storllState == StorllState::Storll_walk) self->YogaArrive();
        });
    }
};

// The stay at the spot, and the one state that needs a tick.
struct IdleState : AiStorllState {
    void Enter(AiStorll& s) override {
        if (s.IsYogaRoom()) {
            if (AiBase_Col* col = s.aiBase_move->aiBaseCol.get())
                if (AiBubble* b = col->aiBubble()) b->BeginSalesing();
            // Keeps StayTick from acting, so a yoga customer stays until StrollOver ends its
            // visit.
            s.aiBase_move->isStorll = false;
            s.stiorllTime = 1000;
            return;
        }
        s.GoToSpot();
    }
    void Execute(AiStorll& s) override { s.StayTick(); }
    void Exit(AiStorll& s) override {
        // Takes back the tilt of the lying pose, so that the customer walks on upright.
        s.aiBase_move->transform()->setLocalRotation(engine::Quaternion::Identity());
        if (AiBase_Col* col = s.aiBase_move->aiBaseCol.get())
            if (AiBubble* b = col->aiBubble()) b->SalesingOver();
    }
};

struct GoToTryClothesState : AiStorllState {
    void Enter(AiStorll& s) override { s.ApproachFittingRoom(); }
};

struct TryClothesIngState : AiStorllState {
    void Enter(AiStorll& s) override { s.EnterFittingRoom(); }
};

struct TryClothesOverState : AiStorllState {
    void Enter(AiStorll& s) override {
        if (AiBase_Col* col = s.aiBase_move->aiBaseCol.get())
            if (AiBubble* b = col->aiBubble()) b->TryClothesOver();
        // The index is -1 when the visit ended before a fitting room was given, and then there is
        // nothing to close.
        if (s.room && s.clothesingIndex >= 0)
            if (engine::Animator* a = s.room->TryClothesAnimator(s.clothesingIndex)) a->Play("TryClothes_close");
    }
};

struct TryShoesState : AiStorllState {};

struct OutState : AiStorllState {
    void Enter(AiStorll& s) override {
        s.ResetCustomerIndex();
        s.OutStep();
    }
};

struct OverState : AiStorllState {
    void Enter(AiStorll& s) override {
        // A visit without a stored callback simply stops here.
        if (!s.gotoCheckCashAction) return;
        AiAction cb = s.gotoCheckCashAction;  // a copy: the shop may start the next visit from it
        cb(s.aiBase_move);
    }
};

}  // namespace

// One object per state serves every customer, so the state types must not hold data of a single
// visit. None has no object, and the three calls below skip it.
AiStorllState* AiStateMgr::Of(StorllState state) {
    static WalkState walk;
    static IdleState idle;
    static GoToTryClothesState go;
    static TryClothesIngState ing;
    static TryClothesOverState over;
    static TryShoesState shoes;
    static OutState out;
    static OverState done;
    switch (state) {
        case StorllState::Storll_walk: return &walk;
        case StorllState::Storll_idle: return &idle;
        case StorllState::Storll_GOTOtryClothes: return &go;
        case StorllState::Storll_tryClothesIng: return &ing;
        case StorllState::Storll_tryClothesOver: return &over;
        case StorllState::Storll_tryShoes: return &shoes;
        case StorllState::Storll_out: return &out;
        case StorllState::over: return &done;
        default: return nullptr;
    }
}

void AiStateMgr::Enter(AiStorll& ai, StorllState state) {
    if (AiStorllState* s = Of(state)) s->Enter(ai);
}
void AiStateMgr::Execute(AiStorll& ai, StorllState state) {
    if (AiStorllState* s = Of(state)) s->Execute(ai);
}
void AiStateMgr::Exit(AiStorll& ai, StorllState state) {
    if (AiStorllState* s = Of(state)) s->Exit(ai);
}

// ---- the yoga figure ----

void YogaCol::BindParts() {
    // A child that is not found still gets an empty handle, so position i in the list keeps
    // matching the number i in the child's name.
    auto list = [this](const std::string& parent, const std::string& prefix, int n) {
        std::vector<engine::Handle<engine::GameObject>> out;
        for (int i = 0; i < n; ++i) {
            engine::Transform* t = transform()->Find(parent + "/" + prefix + std::to_string(i));
            out.emplace_back(t ? t->gameObject() : nullptr);
        }
        return out;
    };
    model = list("model", "pose", kPoses);
    head1 = list("head1", "h", kHeads);
    head2 = list("head2", "h", kHeads);
    head3 = list("head3", "h", kHeads);
}

void YogaCol::OnInit(Ai_Move* ai) {
    // A figure from the pool can be used again, so its parts are looked up the first time and
    // kept.
    if (model.empty()) BindParts();
    transform()->SetParent(ai->transform(), false);
    transform()->setLocalPosition({});
    transform()->setLocalRotation(engine::Quaternion::Identity());
    int hair = -1;
    if (auto* c = dynamic_cast<AiCustomer_Move*>(ai))
        if (BodyPartsCol* up = c->bodyPartsCol_up.get()) hair = up->bodyIndexArr[0];
    OnInit(ai, 0, hair);
    begin = true;
}

void YogaCol::OnInit(Ai_Move* ai, int, int hairindex) {
    if (hairindex < 0) {
        int skin = 0;
        if (auto* c = dynamic_cast<AiCustomer_Move*>(ai))
            if (BodyPartsCol* up = c->bodyPartsCol_up.get())
                if (BodyInitPartsColI* f = up->InitFront()) skin = f->skinColor;
        // Plain heads by skin colour start at 10, so skin 2 shows head 12. With no skin to read,
        // it is head 10.
        hairindex = skin + 10;
    }
    // In each of the three lists the matching head is switched on and all others off, which also
    // clears the choice of the figure's previous user.
    for (auto* list : {&head1, &head2, &head3})
        for (size_t i = 0; i < list->size(); ++i)
            if (engine::GameObject* g = (*list)[i].get()) g->SetActive(static_cast<int>(i) == hairindex);
    ChoosePose();
}

void YogaCol::ChoosePose() {
    int level = 0;
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    if (mgr) {
        const auto& rooms = mgr->GetAllShopRoomData(2);
        if (rooms.size() > 7 && rooms[7]) level = rooms[7]->roomLevel;
    }
    // Higher room levels open more poses: below 20 it is pose 0, from 20 to 59 a draw from the
    // first two, and from 60 to 99 one from the first three.
    pose = level < 20 ? 0 : level <= 59 ? engine::Random::Range(0, 2) : level <= 99 ? engine::Random::Range(0, 3) : 0;
    for (size_t i = 0; i < model.size(); ++i)
        if (engine::GameObject* g = model[i].get()) g->SetActive(static_cast<int>(i) == pose);
    // Update counts this down and then chooses again, so a pose lasts up to 5 seconds, and the
    // same one may be drawn twice in a row.
    downTime = engine::Random::Range(0.0f, 5.0f);
}

void YogaCol::Update() {
    if (!begin) return;
    downTime -= engine::Time::deltaTime();
    if (downTime < 0) ChoosePose();
}
