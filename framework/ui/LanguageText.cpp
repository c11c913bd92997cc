/*
 * Passes the neighbouring text to the language manager on Awake, so group and line must be set by
 * then. Without a text component it does nothing.
 */
#include "framework/ui/LanguageText.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/language/LanguageMgr.h"

void LanguageText::Register() {
    engine::ComponentRegistry::Get()
        .Register<LanguageText>("LanguageText")
        .Field("group", &LanguageText::group)
        .Field("line", &LanguageText::line);
}

void LanguageText::Awake() {
    if (auto* t = gameObject()->GetComponent<engine::ui::Text>()) LanguageMgr::SetTranstionStr(t, group, line);
}
