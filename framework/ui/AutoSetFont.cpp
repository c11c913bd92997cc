/*
 * Gives the text component on the same object the font that a language id calls for. Start caches
 * that text and adds the component to a process-wide list, through which other code can reach the
 * started instances and call SetFontByID again. Until Start has run, the text handle is empty and
 * such a call does nothing.
 */
#include "framework/ui/AutoSetFont.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/resources/ResMgr.h"

std::vector<engine::Handle<AutoSetFont>>& AutoSetFont::AllText() {
    static std::vector<engine::Handle<AutoSetFont>> all;
    return all;
}

void AutoSetFont::Register() {
    engine::ComponentRegistry::Get()
        .Register<AutoSetFont>("AutoSetFont")
        .Field("Normal", &AutoSetFont::Normal)
        .Field("Thai", &AutoSetFont::Thai);
}

void AutoSetFont::Start() {
    AllText().emplace_back(this);
    text = gameObject()->GetComponent<engine::ui::Text>();
    // Id 1 lands in the default case of FontKindOf and so gives the normal font, while id 0 means
    // the player's language.
    SetFontByID(Normal ? 1 : 0);
}

AutoSetFont::FontKind AutoSetFont::FontKindOf(int languageId) {
    switch (languageId) {
        case 3: case 4: case 7: return FontKind::JP_KR;
        case 6: case 8: case 9: case 15: case 18: case 20: return FontKind::ES_FR;
        case 11: return FontKind::Thai;
        default: return FontKind::Normal;
    }
}

void AutoSetFont::SetFontByID(int id) {
    engine::ui::Text* t = text.get();
    if (!t) return;
    // Resolved before the font is chosen: with language 11 the 0 becomes 11 and Thai_Font is
    // taken.
    if (id == 0) id = PlayerSettingsSource::PlayerGameLanguageID();
    ResMgr* res = ResMgr::Inst();
    const engine::AssetPtr<engine::Font>* font = &res->NormalFont;
    switch (FontKindOf(id)) {
        case FontKind::JP_KR: font = &res->JP_KR_Font; break;
        case FontKind::ES_FR: font = &res->ES_FR_Font; break;
        case FontKind::Thai: font = &res->Thai_Font; break;
        case FontKind::Normal: break;
    }
    // A font that failed to load (logged by the resource manager) leaves the text as it is.
    if (!*font) return;
    if (t->font != (*font)->name()) t->font = (*font)->name();
}
