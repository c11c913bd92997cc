#pragma once
// The rules that turn a room's saved base values into the numbers the simulation uses: the gold
// of one sale, browse, cashier and selling times, the purchase and repeat-purchase chances, and
// the earnings of the toilets, food court and vending machine. Sources of bonuses: the shop's
// manager (its stage row and record), the technology effects and the two income boosts. Pure
// reads of the saved state and the tables; main thread only.
#include "engine/BigInteger.h"
#include "framework/startup/Singleton.h"

struct WorkerLevel_PropertyBase;

namespace Vantor {

class ClassRoomSave;
class CanteenSave;
class WorkerSave;

class SkillBonusMgr : public Singleton<SkillBonusMgr> {
public:
    SkillBonusMgr() { SetFrameHooks(false, false, false); }

    // One sale in shop `classRoomID` (1-based) of the current mall; with doubleB the boost
    // coefficient (double income + administrator) applies.
    engine::BigInteger GetShopRoomRevenue(int classRoomID, bool doubleB);
    // The same for any mall, without the boost coefficient.
    engine::BigInteger GetShopRoomRevenue_chapter(int classRoomID, int chapter);
    // Browse time (manager reduction, cut toward zero to a tenth of a second).
    float GetShopRoomTime(const ClassRoomSave& roomSave);
    float GetShopRoomTime(float time, const ClassRoomSave& roomSave);
    // Browse time for display: manager, technology and speed-up terms, no rounding.
    float GetShopRoomTime1(const ClassRoomSave& roomSave);
    // Service time of cashier slot `index`.
    float GetShopRoomTime2(const ClassRoomSave& roomSave, int index);
    // Selling time of clerk slot `index` (or of a given time).
    float GetShopRoomTime3(const ClassRoomSave& roomSave, int index);
    float GetShopRoomTime3(const ClassRoomSave& roomSave, float time);
    // Repeat-purchase chance in percent.
    int GetRepeatPurchases(const ClassRoomSave& roomSave);
    // Chance in percent (0..100) that a customer buys; chapterId 0 or -1: the current mall.
    float GetShoppingProb(int _roomID, int chapterId);
    engine::BigInteger GetVendingRevenue();
    // One toilet use of a mall, with the boost coefficient.
    engine::BigInteger GetToiletsRevenue(int chapterID);
    // The current mall's toilet earning, with the boost coefficient only when doubleB.
    engine::BigInteger GetToiletsRevenue(bool doubleB);
    engine::BigInteger GetCanteenRevenue();
    engine::BigInteger GetCanteenRevenue_chapter(int chapter);
    // Eating time and food-court cashier time.
    float GetCanteenTime1(int chapterId);
    float GetCanteenTime2(const CanteenSave* roomSave, int index, int chapterId);

    // The manager of a shop room as the rules see it: none unless `shopMgrId` names an owned
    // staff member.
    struct Manager {
        const WorkerSave* save = nullptr;
        const WorkerLevel_PropertyBase* row = nullptr;
        float s1 = 0;  // the record's effective skill-1 value
        explicit operator bool() const { return save && row; }
    };
    static Manager ManagerOf(const ClassRoomSave& roomSave);

    // While one lives, each room's manager is looked up once (the mall summary asks four rules
    // about every room and nothing changes in between).
    class ManagerMemo {
    public:
        ManagerMemo();
        ~ManagerMemo();
        ManagerMemo(const ManagerMemo&) = delete;
        ManagerMemo& operator=(const ManagerMemo&) = delete;
    };

private:
    engine::BigInteger ShopRevenue(int classRoomID, int chapter);
};

// Holds no state and offers nothing; kept because scenes name it.
class AllSkillBuffMgr : public Singleton<AllSkillBuffMgr> {
public:
    AllSkillBuffMgr() { SetFrameHooks(false, false, false); }
};

}  // namespace Vantor
