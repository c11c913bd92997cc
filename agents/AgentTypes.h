#pragma once
// The agents' shared enumerations (animation state, facing, kind and way of arrival) and the
// shopping fields the rooms use.
#include <cstdint>

enum class AiState : int32_t {
    move = 0, stop = 1, coffee = 2, sit = 3, Lie = 4, pose1 = 5, pose2 = 6, pose3 = 7, clothing = 8,
    clothing2 = 9, Bag = 10, perfume = 11, shoe = 12, shoe2 = 13, makeup = 14, Cap = 15, jewelrystore = 16,
    wash = 17, hair = 18, Jewelrystore2 = 19, Manicure = 20, cashier = 21, greet = 22, sell = 23, tidy = 24,
    mopthefloor = 25, makecoffee = 26, cleartable = 27, nod = 28, Refusetrolley = 29,
};

// The facing of a figure.
enum class AiDir : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

enum class WorkerType : int32_t { cashier = 0, sales = 1, shopColl = 2, client = 3, monster = 4, Thief = 5 };

// Where the camera controller moves to.
enum class CamToTrans : int {
    CamTo_ShopRoom = 0, CamTo_TechTree = 1, CamTo_Fountain = 2, CamTo_Door = 3, CamTo_Vending = 4,
    CamTo_Toilets = 5, CamTo_Office = 6, CamTo_Parking = 7, CamTo_Canteen = 8,
};

// How a customer came: it decides the way out.
enum class SourceType : int32_t { parking_down = 0, parking_up = 1, walk = 2 };

// The states of a customer's visit inside a shop.
enum class StorllState : int32_t {
    None = 0, Storll_walk = 1, Storll_idle = 2, Storll_GOTOtryClothes = 3, Storll_tryClothesIng = 4,
    Storll_tryClothesOver = 5, Storll_tryShoes = 6, Storll_out = 7, over = 8,
};

// The comment-bubble kinds; the value is the BubbleSystem row id.
enum class BubbleType : int {
    QueueTimeout_ClassRoom = 1, QueueFull_ClassRoom = 2, QueueTimeout_WC = 3, QueueFull_WC = 4,
    QueueTimeout_Canteen = 5, QueueFull_Canteen = 6, QueueTimeout_ParkingLot = 7, QueueFull_ParkingLot = 8,
    Succeed_ClassRoom1 = 9, Failed_ClassRoom1 = 10, Succeed_WC = 29, Succeed_Canteen = 30,
    unlock_classRoom = 31, unlock_WC = 32, unlock_Canteen = 33,
};

// The progress-bar kinds, indexing the bar lists.
enum class CdFillType : int { storll = 0, Cashier = 1, Sales = 2, TryCloth = 3, canteen_eat = 4, clealUp = 5, wc = 6 };

// A customer's shopping fields, as the rooms read and write them (Ai_Move holds them).
struct AiShopState {
    bool ShoppingisSucc = false;
    bool beSold = false;
    bool superTourist = false;
    bool isMonster = false;
    float addRevenue = 1;
    bool repeatPurchases = false;
    int checkIndex = 0;            // the cashier point it heads for
    int sitIndex = 0;              // its seat or yoga place
    bool changeClothes = false;
    bool arrivedCheckPos = true;   // stands at its queue's check position
    bool VisitedAllStores = true;
    bool isStorll = false;
    int m_RoleID = 1000;
};

const char* AiStateName(AiState s);
const char* StorllStateName(StorllState s);
