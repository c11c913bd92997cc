/*
 * Maps tag enumeration values to their texts through one constant table, which the instance
 * methods and the static lookup share.
 */
#include "framework/taps/TagController.h"

namespace {
// Indexed by enumeration value, so the order must match TagTypeName: WaitOpen is 3 and reads the
// fourth text.
const std::array<std::string, kTagTypeNameCount> kNames = {
    "StartTag",   "ShopRoom",  "ToiletsRoom", "WaitOpen",      "vending", "WishHouse", "ParkingLot",
    "Billboard",  "buildList", "vendingUI",   "fountain",      "office",  "Monster",   "CashierGoldUI",
    "lazyUI",     "Thief",     "Canteen",     "InvestorRole",  "bus",     "EndTag"};
// Gives Name something lasting to return by reference for values out of range.
const std::string kNone;
}  // namespace

const std::string& TagController::Name(TagTypeName tagTypeName) {
    int i = static_cast<int>(tagTypeName);
    return i >= 0 && i < kTagTypeNameCount ? kNames[static_cast<size_t>(i)] : kNone;
}

std::string TagController::GetTagToString(TagTypeName tagTypeName) const { return Name(tagTypeName); }

std::array<std::string, kTagTypeNameCount> TagController::ConverTag() const { return kNames; }
