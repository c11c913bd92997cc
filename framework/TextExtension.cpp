/*
 * Passes the group and line straight on to LanguageMgr and returns its string.
 */
#include "framework/TextExtension.h"

#include "framework/LanguageMgr.h"

std::string TextExtension::SetText(engine::ui::Text* text, int group, int line) {
    return LanguageMgr::SetTranstionStr(text, group, line);
}
