#pragma once
// The kinds of room a customer visits, and a room's state (the saved enumeration, shared with
// the save records).
#include "player/SaveEnums.h"

enum class RoomType : int { path = 0, ShopRoom = 1, Wc = 2, vending = 3, canteen = 4 };

inline const char* RoomTypeName(RoomType t) {
    switch (t) {
        case RoomType::path: return "path";
        case RoomType::ShopRoom: return "ShopRoom";
        case RoomType::Wc: return "Wc";
        case RoomType::vending: return "vending";
        case RoomType::canteen: return "canteen";
    }
    return "?";
}

inline const char* RoomStateName(RoomState s) {
    switch (s) {
        case RoomState::_open: return "open";
        case RoomState::_waitUnlock: return "buildable";
        case RoomState::_lock: return "locked";
    }
    return "?";
}
