#pragma once
// Placed beside a text component whose words a layout fixes (a button's label): the text shows
// line `line` of group `group` of the current language from the moment it first wakes, and
// follows language changes.
#include "engine/core/Component.h"

class LanguageText : public engine::Component {
public:
    LanguageText() { SetFrameHooks(false, false, false); }

    int group = 0;
    int line = 0;

    void Awake() override;

    static void Register();
};
