// Technology effects, the income boosts, and the numbers that summarise a mall: revenue per
// minute, customers per minute on foot and by car, the good-review share.
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "player/PlayerData.h"
#include "player/IMallRevenue.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "player/SkillBonusMgr.h"
#include "tables/AllTables.h"

namespace Vantor {

namespace {

// A coefficient list that is shorter than expected reads as 0, so that part of the income drops
// out instead of reading past the end.
float At(const std::vector<float>& v, size_t i) { return i < v.size() ? v[i] : 0.0f; }

// A technology row index from the save or a panel; one past the table is refused (the lookup
// would fall back to the first row and change another technology's effect).
bool TechRowOk(int index) {
    if (index >= 0 && index < MallSkill_DataGetter::GetArrayLenth()) return true;
    engine::Log::Error("科技下标越界:" + std::to_string(index));
    return false;
}

// Approximate float equality with zero as the engine compares: only 0 and values below eight
// times the smallest positive float.
bool ApproximatelyZero(float f) { return std::fabs(f) < 8.0f * std::numeric_limits<float>::denorm_min(); }

// Whole customers per minute: A x (ratio + 100) / 100, rounded up.
int RoundedUpFlow(int attribute, int ratio) {
    // The product is made in 64 bits so that it cannot overflow. An attribute of 33 with a ratio
    // of 15 gives 33 x 115 = 3795, so 37 with a remainder, and the result is 38. Negative values
    // need no step, since the division already cuts towards zero.
    const int64_t v = static_cast<int64_t>(attribute) * (static_cast<int64_t>(ratio) + 100);
    int64_t r = v / 100 + (v % 100 > 0 ? 1 : 0);
    if (r > INT32_MAX) r = INT32_MAX;
    if (r < INT32_MIN) r = INT32_MIN;
    return static_cast<int>(r);
}

}  // namespace

// ---- technology effects -------------------------------------------------------------------------

std::shared_ptr<TechSkillSave> PlayerDataMgr::GetTechSkillSave() {
    if (!data) return nullptr;
    if (!data->techSkillSave) data->techSkillSave = std::make_shared<TechSkillSave>(1);
    return data->techSkillSave;
}

// Rebuilds the shared effect table from the saved levels. It is cleared first, so that effects
// left from an earlier state do not survive.
void PlayerDataMgr::InitSkillBonus() {
    TechSkillEff::skillEffList.clear();
    auto save = GetTechSkillSave();
    if (!save) return;
    for (const auto& [index, level] : save->skillList) {
        if (!TechRowOk(index)) continue;
        const int skillId = MallSkill_DataGetter::GetDataByIndex(index).SkillId;
        // Level 0 means listed but not unlocked and gives no effect. Otherwise level n reads row n
        // - 1 of that skill.
        const float value = level > 0 ? MallSkillLevel_DataGetter::GetDataBySameID(skillId, level - 1).EffectValue : 0.0f;
        // Effects are keyed by SkillId while the save is keyed by row index, so the index has to
        // be translated each time.
        TechSkillEff::skillEffList[static_cast<TechType>(skillId)] = value;
    }
}

// Sets the level to 1 and puts the first effect in force. Save and effect table are changed
// together, so InitSkillBonus need not run again.
void PlayerDataMgr::UnlockTechSkill(int index) {
    auto save = GetTechSkillSave();
    if (!save || !TechRowOk(index)) return;
    DictSet(save->skillList, index, 1);
    const int skillId = MallSkill_DataGetter::GetDataByIndex(index).SkillId;
    TechSkillEff::skillEffList[static_cast<TechType>(skillId)] =
        MallSkillLevel_DataGetter::GetDataBySameID(skillId, 0).EffectValue;
}

// An index not yet in the save is recorded at level 0, so reading a level can add an entry.
int PlayerDataMgr::GetTechSkillLv(int index) {
    auto save = GetTechSkillSave();
    if (!save) return 0;
    if (const int* lv = DictFind(save->skillList, index)) return *lv;
    DictSet(save->skillList, index, 0);
    return 0;
}

void PlayerDataMgr::UpTechSkill(int index) {
    auto save = GetTechSkillSave();
    if (!save || !TechRowOk(index)) return;
    // A reference to the stored level, created as 0 if missing, so the increase below goes
    // straight into the save. A technology raised from 0 thus ends at level 1 with the first row's
    // effect, as UnlockTechSkill leaves it.
    int& level = DictFind(save->skillList, index) ? *DictFind(save->skillList, index) : DictSet(save->skillList, index, 0);
    SaveMath::AddSaturated(level, 1);
    const int skillId = MallSkill_DataGetter::GetDataByIndex(index).SkillId;
    TechSkillEff::skillEffList[static_cast<TechType>(skillId)] =
        MallSkillLevel_DataGetter::GetDataBySameID(skillId, level - 1).EffectValue;
}

// Reads only the effect table, not the save, so InitSkillBonus must have filled it. A technology
// without an entry gives no bonus.
float PlayerDataMgr::GetSkillBonusCount(TechType techType) const {
    auto it = TechSkillEff::skillEffList.find(techType);
    return it == TechSkillEff::skillEffList.end() ? 0.0f : it->second;
}

// ---- boosts -------------------------------------------------------------------------------------------

float PlayerDataMgr::GetDirectorCoe() {
    // A factor for income. The constant is a percentage added on top: 100 gives 1 + 100 x 0.01 =
    // 2. It holds while DoubleIncome_DownTime is above zero; otherwise the factor is 1.
    auto store = GetStoreData();
    if (store && store->DoubleIncome_DownTime > 0) return 1.0f + Const_DataGetter::Data().doubleIncomeCoe * 0.01f;
    return 1.0f;
}

float PlayerDataMgr::GetOfflineAnimaCoe() {
    // Gives the bare share, without the 1 that GetDirectorCoe adds: 50 becomes 0.5. Without
    // buyAdministrator it is 0, not 1.
    auto store = GetStoreData();
    if (store && store->buyAdministrator) return Const_DataGetter::Data().offlineDoubleIncomeCoe * 0.01f;
    return 0.0f;
}

// True while the speed-up advert of this mall is in progress. The list getter fills in missing
// records, so a mall that has never had one gets it here.
bool PlayerDataMgr::CheckUpRevenue(int chapterID) {
    auto* list = GetAllTouchAdSaveList(chapterID);
    if (!list) return false;
    const auto* speedUp = DictFind(*list, TouchAdType::T_SpeedUp);
    return speedUp && *speedUp && (*speedUp)->touchAdState == TouchAdState::inProgress;
}

bool PlayerDataMgr::CheckAddSpeed(int chapterID) const {
    (void)chapterID;
    return false;
}

// ---- revenue per minute ----------------------------------------------------------------------------

engine::BigInteger PlayerDataMgr::ShopRoomRevenueTerm(const ClassRoomSave& room, bool haveBueff, int chapterId) {
    // Resolved once, so that every rule below is asked about the same mall.
    const int ch = ResolveChapter(chapterId);
    SkillBonusMgr* rules = SkillBonusMgr::Inst();
    // The flag swaps only the earning and the browse time between the rules' figure and the stored
    // one. The buying chance and the repeat purchases come from the rules either way.
    const engine::BigInteger E = haveBueff ? rules->GetShopRoomRevenue_chapter(room.id, ch) : room.curRoomEarning;
    const float prob = rules->GetShoppingProb(room.id, ch);
    const float time = haveBueff ? rules->GetShopRoomTime(room) : room.CurTime;
    const int customers = room.customersNum;
    const int repeat = rules->GetRepeatPurchases(room);
    // A browse time of -4 s or less has no rate (it would divide by zero or turn negative).
    if (!(time + 4.0f > 0.0f)) return engine::BigInteger(0);
    // With a chance of 50, a time of 11 s, 3 customers and a repeat value of 20: a is 0.5, b is 60
    // / 15 = 4, c is 12 and e is 0.2 x 0.75 + 1 = 1.15. The factor is 0.5 x 12 x 1.15 = 6.9, so an
    // earning of 100 brings 690 a minute.
    const float a = prob / 100.0f;
    const float b = 60.0f / (time + 4.0f);
    const float c = b * static_cast<float>(customers);
    const float e = (static_cast<float>(repeat) / 100.0f) * 0.75f + 1.0f;
    const float factor = (a * c) * e;
    return SaveMath::Multiplication(E, factor);
}

// Adds up the shop rooms, the food court and the toilets, then applies the general income
// coefficient. A facility that has not been built adds nothing.
engine::BigInteger PlayerDataMgr::_GetShoppingMallRevenue(bool haveBueff, int chapterId) {
    const int ch = ResolveChapter(chapterId);
    auto mall = GetChapterData(ch);
    const engine::BigInteger one(1);
    // The figure is at least 1, even for a missing mall, so callers can multiply or divide by it
    // without meeting zero.
    if (!mall) return one;
    SkillBonusMgr* rules = SkillBonusMgr::Inst();
    // Must remain a named local: it then lives until the function returns and spans all the rule
    // calls below, whereas an unnamed temporary would end on this line.
    const SkillBonusMgr::ManagerMemo memo;
    const auto& consts = Const_DataGetter::Data();
    engine::BigInteger total(0);
    for (const auto& room : mall->classRoomSave)
        if (room) total += ShopRoomRevenueTerm(*room, haveBueff, ch);
    if (auto canteen = GetCanteenRoomData(ch)) {
        const engine::BigInteger E = haveBueff ? rules->GetCanteenRevenue_chapter(ch) : canteen->curRoomEarning;
        const int seats = canteen->CurSitCount;
        const float t1 = rules->GetCanteenTime1(ch);
        const float t2 = rules->GetCanteenTime2(canteen.get(), 0, ch);
        // Skips the division when both times are 0, and also when there are no seats. With E at
        // 50, 20 s in total, 4 seats and a coefficient of 0.5, the term is 50 x 3 x 4 x 0.5 = 300.
        if (!ApproximatelyZero((t1 + t2) * static_cast<float>(seats)))
            total += SaveMath::Multiplication(SaveMath::Multiplication(E, 60.0f / (t1 + t2)) * engine::BigInteger(seats),
                                              At(consts.canteenIncomeCoe, 0));
    }
    if (auto wc = GetWcData(ch)) {
        // The toilets follow the food court's pattern with a single time: 30 s gives 60 / 30 = 2
        // uses a minute per seat. They use the second entry of the same coefficient list.
        const engine::BigInteger E = haveBueff ? rules->GetToiletsRevenue(ch) : wc->curRoomEarning;
        // Saves the game makes always have a positive use time; a bad one adds nothing.
        if (wc->curTime > 0.0f)
            total += SaveMath::Multiplication(SaveMath::Multiplication(E, 60.0f / wc->curTime) * engine::BigInteger(wc->CurSitCount),
                                              At(consts.canteenIncomeCoe, 1));
    }
    engine::BigInteger result = SaveMath::Multiplication(total, consts.MallIncomeCoe);
    // A mall that earns nothing, or whose terms sum to less than zero, is also reported as 1.
    return result.Sign() <= 0 ? one : result;
}

}  // namespace Vantor

// Supplies the object used when no other IMallRevenue is installed. The local static is built on
// the first call and shared from then on, so returning a reference to it is valid.
template <> IMallRevenue& Vantor::Served<IMallRevenue>::StandIn() {
    static RulesMallRevenue rules;
    return rules;
}
template <> const char* Vantor::Served<IMallRevenue>::Name() { return "IMallRevenue"; }

// Calls the calculation directly. The public GetShoppingMallRevenue may itself route to an
// IMallRevenue, and going through it could lead back here.
engine::BigInteger RulesMallRevenue::GetShoppingMallRevenue(int chapterId) {
    return Vantor::PlayerDataMgr::Inst()->_GetShoppingMallRevenue(true, chapterId);
}

namespace Vantor {

engine::BigInteger PlayerDataMgr::GetShoppingMallRevenue(int chapterId) const {
    // A test double of the figure, when a test installed one.
    if (!Served<IMallRevenue>::IsStandIn()) return Served<IMallRevenue>::Get().GetShoppingMallRevenue(chapterId);
    // The calculation is not declared const, so the cast is needed to call it from this const
    // method.
    return const_cast<PlayerDataMgr*>(this)->_GetShoppingMallRevenue(true, chapterId);
}

engine::BigInteger PlayerDataMgr::GetShoppingMallRevenue_NotBuff(int chapterId) { return GetShoppingMallRevenue(chapterId); }

engine::BigInteger PlayerDataMgr::CalculatingTuitionBenefits(int chapterId) { return GetShoppingMallRevenue(chapterId); }

engine::BigInteger PlayerDataMgr::RenderUIRevenue(int chapterId) {
    (void)chapterId;  // always the current mall
    return GetShoppingMallRevenue(-1);
}

// Adds the revenue of every mall. It counts ids from 1 to the number of entries instead of reading
// the stored keys, so it relies on mall ids running from 1 without gaps.
engine::BigInteger PlayerDataMgr::GetPlayerFloos() const {
    engine::BigInteger sum(0);
    if (!data || !data->chapterData) return sum;
    const int malls = static_cast<int>(data->chapterData->size());
    for (int id = 1; id <= malls; ++id) sum += GetShoppingMallRevenue(id);
    return sum;
}

// ---- customers per minute and reviews -----------------------------------------------------------------

static int FlowRatio(float goodShare) {
    const auto& ratios = Const_DataGetter::Data().PassengerflowRatio;
    // Turns the share into a percentage: 0.75 gives 75, which falls in band 3. The NaN test comes
    // before the cast because converting NaN to int is undefined.
    const float scaled = goodShare * 100.0f;
    const int g = std::isnan(scaled) ? 0 : static_cast<int>(scaled);
    const size_t band = g >= 80 ? 4 : g >= 60 ? 3 : g >= 40 ? 2 : g >= 20 ? 1 : 0;
    // A missing band gives a ratio of 0, which RoundedUpFlow treats as no change to the flow.
    return band < ratios.size() ? ratios[band] : 0;
}

// Customers on foot: the attribute of the current flow level, adjusted by the review ratio. Levels
// start at 1 and rows at 0, hence lv - 1. An attribute of 20 with a ratio of 10 gives 20 x 110 /
// 100 = 22.
int PlayerDataMgr::CalculateStudentsPerMinute(int chapter) {
    auto flow = GetCustomerFlowSave(chapter);
    if (!flow) return 0;
    const int ratio = FlowRatio(CheckGoodReviewsProp());
    const int A = CustomerFlow_DataGetter::GetDataByIndex(flow->lv - 1).Attribute;
    return RoundedUpFlow(A, ratio);
}

int PlayerDataMgr::CalculateStudentsPerMinute_parkingLot(int chapter) {
    // Only the presence of the flow record matters here; its level is not used. The base figure
    // for cars comes from the 1F parking level instead.
    if (!GetCustomerFlowSave(chapter)) return 0;
    // Through the creating getter: a mall without a parking record gets one.
    auto lot = GetParkingLotSave(chapter);
    if (!lot) return 0;
    const int ratio = FlowRatio(CheckGoodReviewsProp());
    const int A = ParkingLot1F_DataGetter::GetDataByIndex(lot->Lv1F - 1).Attribute;
    return RoundedUpFlow(A, ratio);
}

// The share of good reviews in the current mall, from 0 to 1. Three good ones among four give
// 0.75.
float PlayerDataMgr::CheckGoodReviewsProp() {
    const auto& list = GetEvaluationSaveList(-1);
    // Returns before the division, which would otherwise be 0 / 0 for a mall without reviews.
    if (list.empty()) return 0.0f;
    int good = 0;
    for (const auto& e : list)
        if (e && e->goodReview) ++good;
    // The divisor is the full list size, so an empty entry counts as a review that is not good.
    return static_cast<float>(good) / static_cast<float>(list.size());
}

// Returns the mall's own list by reference. For a missing mall it is a shared list, emptied on
// each such call.
std::vector<std::shared_ptr<EvaluationSave>>& PlayerDataMgr::GetEvaluationSaveList(int chapter) {
    static std::vector<std::shared_ptr<EvaluationSave>> none;
    auto mall = GetChapterData(chapter);
    if (!mall) {
        none.clear();
        return none;
    }
    return mall->EvaluationSaveList;
}

void PlayerDataMgr::AddEvaluation(std::shared_ptr<EvaluationSave> save, int chapter) {
    auto mall = GetChapterData(chapter);
    if (!mall || !save) return;
    auto& list = mall->EvaluationSaveList;
    // Keeps the latest reviews: at 51 entries the oldest, at the front, goes before the new one is
    // added, so the list stays at 51. Just one entry is removed per call.
    if (list.size() >= 51) list.erase(list.begin());
    list.push_back(std::move(save));
}

std::shared_ptr<CustomerFlowSave> PlayerDataMgr::GetCustomerFlowSave(int chapter) {
    auto mall = GetChapterData(chapter);
    if (!mall) return nullptr;
    // Created on first use and kept in the mall, so the level read by the flow calculation is the
    // saved one.
    if (!mall->CustomerFlowLv) mall->CustomerFlowLv = std::make_shared<CustomerFlowSave>(0);
    return mall->CustomerFlowLv;
}

}  // namespace Vantor
