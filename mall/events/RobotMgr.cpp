/*
 * Keeps the rival list in the player's save filled, sorted and named. OnInit tops the list up,
 * sorts it and names the robots at its head; RenovateRankingLing raises the scores once a new
 * calendar day has begun, then sorts and names again. Names go by rank, so sorting comes first in
 * both. A naming pass shares nameRandList between its SetName calls, and the call for index 0
 * rebuilds it, so a pass has to start at 0.
 */
#include "mall/events/RobotMgr.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/helpers/DataTimeHelp.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/RankingSave.h"
#include "player/SaveMath.h"
#include "tables/RankList.h"
#include "tables/Tower_RankingList.h"

namespace Vantor {

namespace {

using engine::BigInteger;

PlayerData* Data() { return PlayerDataMgr::Inst()->data.get(); }

// Element i of a bound pair; a missing element reads as 0.
BigInteger At(const std::vector<BigInteger>& v, size_t i) { return i < v.size() ? v[i] : BigInteger(0); }

// Whole days since the start of the calendar.
int64_t DayNumber(const engine::DateTime& t) { return t.Ticks() / engine::TimeSpan::TicksPerDay; }

// An empty entry counts as score 0. The zero is static because the function returns a reference.
const BigInteger& Score(const std::shared_ptr<RankingRobotData>& r) {
    static const BigInteger zero(0);
    return r ? r->floos : zero;
}

}  // namespace


void RobotMgr::OnInit() {
    PlayerData* data = Data();
    if (!data) return;
    auto& robots = data->robotList;
    // Only what is missing of the 200 is added: a save that lost its ranking record but kept
    // its rivals must not end up with twice as many.
    while (static_cast<int>(robots.size()) < kRobotCount) robots.push_back(std::make_shared<RankingRobotData>(0));
    CompareToRobot_floos();
    const int render = Tower_RankingList_DataGetter::GetDataByIndex(0).RenderCount;
    for (int i = 0; i < render && i < static_cast<int>(robots.size()); ++i)
        if (robots[static_cast<size_t>(i)]) robots[static_cast<size_t>(i)]->nameIndex = SetName(i);
}

void RobotMgr::CompareToRobot_floos() {
    PlayerData* data = Data();
    if (!data) return;
    // Highest score first; the stable sort leaves equal scores in their previous order, so ranks
    // do not shuffle between calls.
    std::stable_sort(data->robotList.begin(), data->robotList.end(),
                     [](const auto& a, const auto& b) { return Score(a) > Score(b); });
}

int RobotMgr::SetName(int index) {
    PlayerData* data = Data();
    if (!data || index < 0 || static_cast<size_t>(index) >= data->robotList.size()) return 0;
    auto& robots = data->robotList;
    // Starts a pass: the free list gets all name indexes, then loses those held by the first
    // RenderCount + 10 robots. If the top three hold names 4, 7 and 4, the third is set to -1 and
    // draws a new one on its turn. An index outside the name table is not found in the list either
    // and is cleared the same way.
    if (index == 0) {
        nameRandList.clear();
        const int names = RankList_DataGetter::GetArrayLenth();
        for (int i = 0; i < names; ++i) nameRandList.push_back(i);
        const int render = Tower_RankingList_DataGetter::GetDataByIndex(0).RenderCount;
        for (int i = 0; i < render + 10 && i < static_cast<int>(robots.size()); ++i) {
            auto& robot = robots[static_cast<size_t>(i)];
            if (!robot || robot->nameIndex < 0) continue;
            auto it = std::find(nameRandList.begin(), nameRandList.end(), robot->nameIndex);
            if (it != nameRandList.end())
                nameRandList.erase(it);
            else
                robot->nameIndex = -1;  // a robot above already has this name
        }
    }
    const auto& robot = robots[static_cast<size_t>(index)];
    if (robot && robot->nameIndex >= 0) return robot->nameIndex;
    if (nameRandList.empty()) {
        engine::Log::Error("改名字出错:" + std::to_string(index));
        return 0;
    }
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(nameRandList.size())));
    const int name = nameRandList[pick];
    // Taking the drawn name out of the list keeps later calls of the same pass from drawing it
    // again.
    nameRandList.erase(nameRandList.begin() + static_cast<std::ptrdiff_t>(pick));
    return name;
}

void RobotMgr::RenovateRankingLing() {
    PlayerData* data = Data();
    if (!data || !data->rankingSave || data->robotList.empty()) return;
    const engine::DateTime now = DataTimeHelp::Now();
    // Calendar days are compared, not elapsed hours: 23:59 followed by 00:01 counts as a new day.
    // An absence of several days still gives one round of growth, and a clock set back gives none.
    if (DayNumber(now) <= DayNumber(data->rankingSave->RecRankingTime)) return;
    engine::Log::Info("刷新一次排行");
    const BigInteger P = PlayerDataMgr::Inst()->GetPlayerFloos();
    const auto& t = Tower_RankingList_DataGetter::GetDataByIndex(0);
    for (auto& robot : data->robotList) {
        if (!robot) continue;
        const BigInteger& F = robot->floos;
        // A robot level with the player counts as behind.
        const bool behind = F <= P;
        const std::vector<BigInteger>* range = nullptr;
        // The first bracket includes its lower bound and the later ones do not, so with brackets 0
        // to 100 and 100 to 200 a score of 100 falls in the first. The last test has no upper
        // bound. A score that fits no bracket keeps its value.
        if (At(t.FloorsArr1, 0) <= F && F <= At(t.FloorsArr1, 1))
            range = behind ? &t.AddFloors5 : &t.AddFloors1;
        else if (At(t.FloorsArr2, 0) < F && F <= At(t.FloorsArr2, 1))
            range = behind ? &t.AddFloors6 : &t.AddFloors2;
        else if (At(t.FloorsArr3, 0) < F && F <= At(t.FloorsArr3, 1))
            range = behind ? &t.AddFloors7 : &t.AddFloors3;
        else if (At(t.FloorsArr10, 0) < F && F <= At(t.FloorsArr10, 1))
            range = behind ? &t.AddFloors9 : &t.AddFloors10;
        else if (F > At(t.FloorsArr4, 0))
            range = behind ? &t.AddFloors8 : &t.AddFloors4;
        if (range) robot->floos = F + SaveMath::Range_BigInt(At(*range, 0), At(*range, 1));
    }
    CompareToRobot_floos();
    // Capping after the sort cannot upset the order: scores above the cap become equal and lower
    // ones stay below.
    for (auto& robot : data->robotList)
        if (robot && robot->floos > t.MaxFloor) robot->floos = t.MaxFloor;
    const int render = t.RenderCount;
    // Robots this far down give up their names, which makes them free for the pass that follows.
    for (size_t i = static_cast<size_t>(std::max(0, render + 9)); i < data->robotList.size(); ++i)
        if (data->robotList[i]) data->robotList[i]->nameIndex = -1;
    for (int i = 0; i < render && i < static_cast<int>(data->robotList.size()); ++i)
        if (data->robotList[static_cast<size_t>(i)]) data->robotList[static_cast<size_t>(i)]->nameIndex = SetName(i);
    data->rankingSave->SetRecRankingTime();
    data->rankingSave->GetPlayerRanking();
}

}  // namespace Vantor
