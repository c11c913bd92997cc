#pragma once
// Placed beside a text component: gives it the font that suits the current language.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

class AutoSetFont : public engine::Component {
public:
    AutoSetFont() { SetFrameHooks(false, false, false); }

    bool Normal = false;  // use the default font when the component starts
    bool Thai = false;    // set in scenes; read by nothing
    engine::Handle<engine::ui::Text> text;

    void Start() override;
    // 0: the player's current language.
    void SetFontByID(int id);
    void SetFont() { SetFontByID(0); }

    // The font a language id takes: "JP_KR", "ES_FR", "Thai" or "Normal".
    enum class FontKind { Normal, ES_FR, JP_KR, Thai };
    static FontKind FontKindOf(int languageId);

    // Every started AutoSetFont, for a language change (GlobalMethod.AllText). Kept for the life
    // of the process; destroyed ones read as none.
    static std::vector<engine::Handle<AutoSetFont>>& AllText();

    static void Register();
};
