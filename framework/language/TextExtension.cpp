/*
 * Passes its arguments straight to LanguageMgr, which sets and returns the text.
 */
#include "framework/language/TextExtension.h"

#include "framework/language/LanguageMgr.h"

std::string TextExtension::SetText(engine::ui::Text* text, int group, int line) {
    return LanguageMgr::SetTranstionStr(text, group, line);
}
