#pragma once
// The iPhone model facts of the iOS build (kept for it; nothing on Android calls them): whether the
// device is a pad, which iPhone it is by Apple's model identifier, and whether its screen is one of
// the extra-tall ones.
#include <cstdint>
#include <string>

enum class IphoneDeviceModel : int32_t {
    UnKnow = 0,
    iPhoneSE = 1, iPhoneSE2 = 2, iPhoneSE3 = 3,
    iPhone6 = 4, iPhone6Plus = 5, iPhone7 = 6, iPhone7Plus = 7, iPhone8 = 8, iPhone8Plus = 9,
    iPhoneX = 10, iPhoneXR = 11, iPhoneXS = 12, iPhoneXSMax = 13,
    iPhone11 = 14, iPhone11Pro = 15, iPhone11ProMax = 16,
    iPhone12 = 17, iPhone12mini = 18, iPhone12Pro = 19, iPhone12ProMax = 20,
    iPhone13 = 21, iPhone13mini = 22, iPhone13Pro = 23, iPhone13ProMax = 24,
    iPhone14 = 25, iPhone14Plus = 26, iPhone14Pro = 27, iPhone14ProMax = 28,
    iPhone15 = 29, iPhone15Plus = 30, iPhone15Pro = 31, iPhone15ProMax = 32,
    iPhone16 = 33, iPhone16Plus = 34, iPhone16Pro = 35, iPhone16ProMax = 36,
};

class IphoneDeviceMgr {
public:
    static inline bool isPad = false;
    static inline IphoneDeviceModel dev = IphoneDeviceModel::UnKnow;

    // Reads the device's model identifier (DeviceFacts::deviceModel, "iPhone14,7" and the like).
    static void Init();
    static IphoneDeviceModel InitDeviceModel(const std::string& model);
    static bool IsIphoneExtraHigt();
};

// Placeholders of the iOS build's tracking consent, Game Center and notifications.
class AppTrackingIOS {};
class IOS_GameCenter {};
class NotificationIOS {};
