/*
 * Works out from the device's model identifier whether it is a pad and which iPhone it is, and
 * answers a screen-shape question from that. Init must run first, since it fills the static isPad
 * and dev that IsIphoneExtraHigt reads; with their defaults the answer is true.
 */
#include "services/IphoneDeviceMgr.h"

#include <cctype>
#include <utility>

#include "engine/Log.h"
#include "services/DeviceMgrs.h"

void IphoneDeviceMgr::Init() {
    std::string lower = DeviceFacts::deviceModel;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // rfind with position 0 tests only the start of the text: "iPad13,4" becomes "ipad13,4" and
    // matches, "iphone14,7" does not.
    isPad = lower.rfind("ipa", 0) == 0;  // "iPad...", never "iPhone..."
    dev = InitDeviceModel(DeviceFacts::deviceModel);
}

// Exact, case-sensitive match, which is why Init passes the identifier unlowered. The number in it
// is not the model's name: "iPhone15,2" is iPhone14Pro, "iPhone15,4" is iPhone15. Pads and
// unlisted phones give UnKnow.
IphoneDeviceModel IphoneDeviceMgr::InitDeviceModel(const std::string& model) {
    engine::Log::Info("设备型号：" + model);
    using M = IphoneDeviceModel;
    static const std::pair<const char*, M> kModels[] = {
        {"iPhone8,4", M::iPhoneSE},        {"iPhone12,8", M::iPhoneSE2},      {"iPhone14,6", M::iPhoneSE3},
        {"iPhone7,2", M::iPhone6},         {"iPhone7,1", M::iPhone6Plus},     {"iPhone9,1", M::iPhone7},
        {"iPhone9,3", M::iPhone7},         {"iPhone9,2", M::iPhone7Plus},     {"iPhone9,4", M::iPhone7Plus},
        {"iPhone10,1", M::iPhone8},        {"iPhone10,4", M::iPhone8},        {"iPhone10,2", M::iPhone8Plus},
        {"iPhone10,5", M::iPhone8Plus},    {"iPhone10,3", M::iPhoneX},        {"iPhone10,6", M::iPhoneX},
        {"iPhone11,8", M::iPhoneXR},       {"iPhone11,2", M::iPhoneXS},       {"iPhone11,4", M::iPhoneXSMax},
        {"iPhone11,6", M::iPhoneXSMax},    {"iPhone12,1", M::iPhone11},       {"iPhone12,3", M::iPhone11Pro},
        {"iPhone12,5", M::iPhone11ProMax}, {"iPhone13,2", M::iPhone12},       {"iPhone13,1", M::iPhone12mini},
        {"iPhone13,3", M::iPhone12Pro},    {"iPhone13,4", M::iPhone12ProMax}, {"iPhone14,5", M::iPhone13},
        {"iPhone14,4", M::iPhone13mini},   {"iPhone14,2", M::iPhone13Pro},    {"iPhone14,3", M::iPhone13ProMax},
        {"iPhone14,7", M::iPhone14},       {"iPhone14,8", M::iPhone14Plus},   {"iPhone15,2", M::iPhone14Pro},
        {"iPhone15,3", M::iPhone14ProMax}, {"iPhone15,4", M::iPhone15},       {"iPhone15,5", M::iPhone15Plus},
        {"iPhone16,1", M::iPhone15Pro},    {"iPhone16,2", M::iPhone15ProMax}, {"iPhone17,3", M::iPhone16},
        {"iPhone17,4", M::iPhone16Plus},   {"iPhone17,1", M::iPhone16Pro},    {"iPhone17,2", M::iPhone16ProMax},
    };
    for (const auto& [id, m] : kModels)
        if (model == id) return m;
    return M::UnKnow;
}

bool IphoneDeviceMgr::IsIphoneExtraHigt() {
    if (isPad) {
        engine::Log::Info("Pad");
        return false;
    }
    const int v = static_cast<int>(dev);
    // Relies on the enum's numbering: 25 is iPhone14 and 36 is iPhone16ProMax, so iPhone13ProMax
    // at 24 is out. An unlisted phone counts as extra tall. A model numbered above 36 needs the
    // range widened.
    return dev == IphoneDeviceModel::UnKnow || (v >= 25 && v <= 36);
}
