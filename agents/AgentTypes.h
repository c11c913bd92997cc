#pragma once
// The agents' shared enumerations: animation state, facing, kind and way of arrival.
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

// How a customer came: it decides the way out.
enum class SourceType : int32_t { parking_down = 0, parking_up = 1, walk = 2 };

// The states of a customer's visit inside a shop.
enum class StorllState : int32_t {
    None = 0, Storll_walk = 1, Storll_idle = 2, Storll_GOTOtryClothes = 3, Storll_tryClothesIng = 4,
    Storll_tryClothesOver = 5, Storll_tryShoes = 6, Storll_out = 7, over = 8,
};

const char* AiStateName(AiState s);
const char* StorllStateName(StorllState s);
