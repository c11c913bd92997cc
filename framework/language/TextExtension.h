#pragma once
// Text helpers: a text component shows a line of the current language and follows language
// changes (LanguageMgr keeps the registration).
#include <string>

namespace engine::ui {
class Text;
}

class TextExtension {
public:
    // LanguageMgr::SetTranstionStr with no arguments; returns the text shown.
    static std::string SetText(engine::ui::Text* text, int group, int line);
    // Called by the settings screen after a language change; LanguageMgr already rewrote the
    // registered texts, so there is nothing left to do.
    static void SwitchTextLanguage() {}
};
