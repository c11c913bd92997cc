#pragma once
// Tag texts of the tap targets.
#include <array>
#include <string>

#include "framework/startup/Singleton.h"
#include "framework/taps/TagTypeName.h"

class TagController : public Vantor::Singleton<TagController> {
public:
    TagController() { SetFrameHooks(false, false, false); }

    // The member's name, the engine tag of that target; "" for a value outside the enumeration.
    std::string GetTagToString(TagTypeName tagTypeName) const;
    // The names of the values 0..19 in value order.
    std::array<std::string, kTagTypeNameCount> ConverTag() const;

    // The same names without a scene object (the tap dispatch reads them every tap).
    static const std::string& Name(TagTypeName tagTypeName);
};
