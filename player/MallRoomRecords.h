#pragma once
// Saved records of a mall's rooms and facilities: shop rooms, food court, toilets, vending
// machines and the parking lot. Constructors give a new facility its first-level values from
// the tables (per-chapter tables read the current chapter's data set).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/serial/Describe.h"

namespace Vantor {

class ClassRoomSave {
public:
    int32_t id = 0;
    int32_t roomLevel = 0;
    int32_t shopMgrId = 0;
    std::vector<int32_t> cashierLv;
    std::vector<int32_t> salesLv;
    engine::BigInteger upRoomGold;
    engine::BigInteger curRoomEarning;
    float storllTime = 0;
    std::vector<float> cashierTime;
    std::vector<float> salesTime;
    std::vector<float> salesCD;
    std::vector<float> salesMul;
    engine::BigInteger UpTime1Gold;
    engine::BigInteger UpTime2Gold;
    engine::BigInteger cahierGold;
    int32_t customersNum = 0;
    int32_t customersLv = 0;
    int32_t CurTimeLv = 0;
    engine::BigInteger upTimeGold;
    float CurTime = 0;
    std::optional<std::vector<bool>> upTimeAddStar;
    float successRate = 0;
    int32_t succNum = 0;

    ClassRoomSave() = default;
    explicit ClassRoomSave(int _id);
    // The shop manager among the hired staff: the last worker whose room in `chapter` is this one.
    void InitWorker(int chapter);

    static const engine::serial::ClassDesc<ClassRoomSave>& Describe();
};

class CanteenSave {
public:
    std::vector<int32_t> Level;
    std::vector<int32_t> cashierLv;
    std::vector<int32_t> salesLv;
    std::vector<float> cashierTime;
    std::vector<float> salesTime;
    engine::BigInteger curRoomEarning;
    int32_t CurSitCount = 0;
    int32_t TimeLevel = 0;
    float storllTime = 0;
    engine::BigInteger UpTimeGold;

    CanteenSave() = default;
    explicit CanteenSave(int _id);

    static const engine::serial::ClassDesc<CanteenSave>& Describe();
};

class ToiletSave {
public:
    int32_t id = 0;
    std::vector<int32_t> Level;
    std::vector<int32_t> cashierLv;
    std::vector<float> SalesTime;
    int32_t TimeLevel = 0;
    float curTime = 0;
    engine::BigInteger UpTimeGold;
    int32_t CurSitCount = 0;
    engine::BigInteger curRoomEarning;

    ToiletSave() = default;
    explicit ToiletSave(int _id);

    static const engine::serial::ClassDesc<ToiletSave>& Describe();
};

class VendingMachineSave {
public:
    engine::BigInteger ShopIncome;
    std::vector<int32_t> Level;
    bool isUnlock = false;
    float incomeDownTime = 0;
    engine::BigInteger ShopSavedIncome;

    VendingMachineSave() = default;
    explicit VendingMachineSave(int i);
    // ShopIncome = the income bonus of every bought item at its level.
    void ComputeShopIncome();

    static const engine::serial::ClassDesc<VendingMachineSave>& Describe();
};

class ParkingSave {
public:
    int32_t Lv1F = 0;
    int32_t parkingSpacNum_1F = 0;
    int32_t parkingSpacNum_2F = 0;
    int32_t adsLv = 0;
    float ganZiCD = 0;

    ParkingSave() = default;
    // A new lot at level 1; grants the first levels' stars to the current mall.
    explicit ParkingSave(int i);

    static const engine::serial::ClassDesc<ParkingSave>& Describe();
};

}  // namespace Vantor
