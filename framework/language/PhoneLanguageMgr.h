#pragma once
// The first language of a new player, from the device's language, and the text file name of the
// player's current language.
#include <string>

// The device languages as the device-utility service numbers them.
enum class PhoneLanguage : int {
    Unkow = 0, English = 1, ChineseTraditional = 2, Japanese = 3, Korean = 4, German = 5, French = 6,
    Russian = 7, Spanish = 8, Portuguese = 9, Italian = 10, Thai = 11, India = 12, Indonesian = 13,
    Malaysia = 14, Vietnamese = 15, Dutch = 16, Polish = 17, Turkish = 18, Arabic = 19, Swedish = 20,
    Danish = 21, Norwegian = 22, Finnish = 23, ChineseSimplified = 24,
};

// The same values as plain numbers, as the service hands them over (names for the log).
namespace phone_language {
constexpr int Unkow = 0, English = 1, ChineseTraditional = 2, Japanese = 3, Korean = 4, German = 5, French = 6,
              Russian = 7, Spanish = 8, Portuguese = 9, Italian = 10, Thai = 11, India = 12, Indonesian = 13,
              Malaysia = 14, Vietnamese = 15, Dutch = 16, Polish = 17, Turkish = 18, Arabic = 19, Swedish = 20,
              Danish = 21, Norwegian = 22, Finnish = 23, ChineseSimplified = 24;
}  // namespace phone_language

class PhoneLanguageMgr {
public:
    // The LoadName of the player's language (an id missing from the sheet takes its first row).
    static std::string GetLoadLanguageName();
    // The device language's id (GetLanguageIDBySDK), logged; chosen once for a new save.
    static int GetDefaultLanguageID();
    static int GetLanguageIDBySDK();

    // The language id a device language maps to, before the offered-languages check.
    static int MapPhoneLanguage(int phoneLanguage);
    // The value's name, or its number when it has none.
    static std::string PhoneLanguageName(int phoneLanguage);
};

static_assert(phone_language::ChineseSimplified == static_cast<int>(PhoneLanguage::ChineseSimplified) &&
              phone_language::Dutch == static_cast<int>(PhoneLanguage::Dutch));
