/*
 * Turns a box kind into a list of awards. Roll expands the box's row into one tier entry per slot,
 * then takes the slots in random order and passes each tier through Candidates and Pick. The
 * awards drawn so far go back into Candidates, so the order of the slots influences what the later
 * ones can give. A slot whose pick fails is lost, and the box then holds fewer awards.
 */
#include "ui/store/box/BoxRoll.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "player/PlayerDataMgr.h"
#include "tables/AppConst.h"
#include "tables/Box.h"
#include "tables/BoxReward1.h"
#include "tables/BoxReward2.h"
#include "tables/BoxReward3.h"
#include "tables/BoxReward4.h"
#include "tables/Worker.h"

namespace BoxRoll {

namespace {

template <class Getter>
std::vector<BoxRewardRow> Rows() {
    std::vector<BoxRewardRow> out;
    for (const auto& r : Getter::GetArray()) out.push_back({r.ID, r.RewardID, r.RewardNum, r.weight});
    return out;
}

bool InBox(int id, const std::vector<BoxAward>& current) {
    return std::any_of(current.begin(), current.end(), [id](const BoxAward& a) { return a.id == id; });
}

// The manager works in a shop room of the current mall that the player has opened.
bool RoomOpen(int workerId) {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Inst();
    const Worker_PropertyBase& w = Worker_DataGetter::GetDataByID(workerId);
    const int chapter = mgr->GetGameChaperId();
    const int room = chapter == 1 ? w.roomId1 : w.roomId2;
    if (room <= 0) return false;
    // Rooms count from 1: room 3 is open once the chapter's list holds at least three entries.
    return static_cast<int>(mgr->GetAllShopRoomData(chapter).size()) > room - 1;
}

bool Owns(int workerId) { return Vantor::PlayerDataMgr::Inst()->GetWorkerSave(workerId) != nullptr; }

}  // namespace

std::vector<BoxRewardRow> TierRows(int tier) {
    switch (tier) {
        case 1: return Rows<BoxReward1_DataGetter>();
        case 2: return Rows<BoxReward2_DataGetter>();
        case 3: return Rows<BoxReward3_DataGetter>();
        case 4: return Rows<BoxReward4_DataGetter>();
        default: engine::Log::Error("宝箱奖励档位错误：" + std::to_string(tier)); return {};
    }
}

// A manager already drawn stays eligible even when its room is closed. In tiers 2 to 4 a points
// row (id 0 or less) passes the filter only if that same id is in the box. An unknown tier gives
// no rows, which Pick then rejects.
std::vector<BoxRewardRow> Candidates(int tier, const std::vector<BoxAward>& current) {
    std::vector<BoxRewardRow> rows = TierRows(tier);
    if (tier == 1) return rows;
    std::vector<BoxRewardRow> out;
    for (const BoxRewardRow& r : rows)
        if (InBox(r.RewardID, current) || (r.RewardID > 0 && RoomOpen(r.RewardID))) out.push_back(r);
    return out.empty() ? rows : out;
}

// Walks the running total until it passes the draw. Weights 10, 30, 60 sum to 100: a draw of 9
// takes the first row, 10 the second, 40 the third. Negative weights count as 0, and such rows are
// never taken.
std::optional<BoxAward> Pick(const std::vector<BoxRewardRow>& rows) {
    // Summed in 64 bits so that a total too large for the int draw is detected rather than
    // wrapped.
    int64_t sum = 0;
    for (const BoxRewardRow& r : rows) sum += std::max(0, r.weight);
    if (sum <= 0 || sum > INT32_MAX) {
        engine::Log::Error("宝箱奖励权重错误：" + std::to_string(sum));
        return std::nullopt;
    }
    const int draw = engine::Random::Range(0, static_cast<int>(sum));
    int64_t run = 0;
    for (const BoxRewardRow& r : rows) {
        run += std::max(0, r.weight);
        if (run > draw) {
            if (r.RewardNum.empty()) {
                engine::Log::Error("宝箱奖励数量缺失：" + std::to_string(r.ID));
                return std::nullopt;
            }
            // One entry is a fixed amount; with more, the first two bound the draw.
            const int num = r.RewardNum.size() == 1 ? r.RewardNum[0] : engine::Random::Range(r.RewardNum[0], r.RewardNum[1]);
            return BoxAward{r.RewardID, num};
        }
    }
    return std::nullopt;
}

std::vector<BoxAward> Roll(int boxIndex) {
    const Box_PropertyBase& box = Box_DataGetter::GetDataByIndex(boxIndex);
    const bool hasChance = box.MustProb.size() >= 2;
    std::vector<int> slots;
    const size_t groups = std::min(box.MustId.size(), box.recruitNum.size());
    for (size_t i = 0; i < groups; ++i) {
        for (int n = 0; n < box.recruitNum[i]; ++n) {
            // Drawn per slot, so a group of two chance slots may keep one and lose the other.
            if (hasChance && box.MustId[i] == box.MustProb[0] && engine::Random::Range(0, 100) > box.MustProb[1]) continue;
            slots.push_back(box.MustId[i]);
        }
    }
    if (slots.empty()) return {};
    if (boxIndex == 0) {
        const std::vector<int>& first = Const_DataGetter::Data().fristOpenBoxID;
        // Ownership decides here, not the number of boxes opened. The first manager in the list
        // still missing becomes the whole box, replacing the rolled slots.
        if (!first.empty() && first[0] > 0 && !Owns(first[0])) return {{first[0], 1}};
        if (first.size() > 1 && first[1] > 0 && !Owns(first[1])) return {{first[1], 1}};
    }
    std::vector<BoxAward> out;
    const size_t rounds = slots.size();
    for (size_t round = 0; !slots.empty(); ++round) {
        if (round >= rounds) {
            engine::Log::Error("奖励随机出错");
            break;
        }
        const size_t at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(slots.size())));
        const int tier = slots[at];
        // Removing the slot before the pick means a failed pick is not tried again.
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(at));
        if (auto a = Pick(Candidates(tier, out))) out.push_back(*a);
    }
    return out;
}

}  // namespace BoxRoll
