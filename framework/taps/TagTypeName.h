#pragma once
// The things a tap in the mall can hit. The engine tag of a target object is the member's
// name exactly (case included); TagController turns a member into that text.
enum class TagTypeName {
    StartTag = 0,
    ShopRoom = 1,
    ToiletsRoom = 2,
    WaitOpen = 3,
    vending = 4,
    WishHouse = 5,
    ParkingLot = 6,
    Billboard = 7,
    buildList = 8,
    vendingUI = 9,
    fountain = 10,
    office = 11,
    Monster = 12,
    CashierGoldUI = 13,
    lazyUI = 14,
    Thief = 15,
    Canteen = 16,
    InvestorRole = 17,
    bus = 18,
    EndTag = 19,
};

inline constexpr int kTagTypeNameCount = 20;
