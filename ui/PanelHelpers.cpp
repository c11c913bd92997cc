/*
 * Small helpers for panels: short calls for sounds and translated text, and GrowList, which
 * lengthens a list by copying its first row. GrowList copies the widgets first and reconnects the
 * buttons' markers afterwards, using paths relative to the row.
 */
#include "ui/PanelHelpers.h"

#include <cctype>
#include <utility>

#include "engine/core/SceneLoader.h"
#include "engine/ui/WidgetCopy.h"
#include "framework/audio/AudioMgr.h"
#include "player/PlayerDataMgr.h"

namespace PanelUi {

Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }
void Sound(MusicEffType t) { AudioMgr::Inst()->PlayMusicEff(t); }
void Click() { Sound(MusicEffType::M_Click); }
void SetLang(engine::ui::Text* t, int group, int line, const LanguageArgs& args) {
    if (t) LanguageMgr::SetTranstionStr(t, group, line, args);
}

namespace {
// The path of `t` below `root` ("a/b"), or "" when it is not below it.
std::string PathBelow(const engine::Transform* root, const engine::Transform* t) {
    // Built from the bottom up: for Row/Icon/Max with root Row, "Max" becomes "Icon/Max". The root
    // itself also gives "".
    std::string path;
    for (; t && t != root; t = t->parent()) path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return t == root ? path : std::string();
}
std::string NumberedName(const std::string& templateName, size_t number) {
    // Trailing digits are replaced, not extended: "Item1" with 2 gives "Item2".
    size_t end = templateName.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(templateName[end - 1]))) --end;
    return templateName.substr(0, end) + std::to_string(number);
}
}  // namespace

std::vector<engine::GameObject*> GrowList(engine::Transform* list, int count,
                                          const std::function<void(engine::GameObject*, engine::GameObject*)>& extra) {
    std::vector<engine::GameObject*> made;
    // The first child is the template, so an empty list cannot grow.
    if (!list || list->childCount() == 0) return made;
    engine::GameObject* tmpl = list->GetChild(0)->gameObject();
    std::vector<std::pair<ComButton*, ComButton*>> buttons;
    auto copy = [&buttons, &extra](engine::GameObject* from, engine::GameObject* to) {
        if (auto* b = from->GetComponent<ComButton>()) {
            auto* c = to->AddComponent<ComButton>();
            c->m_NormalSprite = b->m_NormalSprite;
            c->m_orangSprite = b->m_orangSprite;
            c->m_GraySprite = b->m_GraySprite;
            // Only noted here, because the marker may not have been copied yet.
            buttons.emplace_back(b, c);
        }
        if (extra) extra(from, to);
    };
    // Rows are added, never removed: with 1 row and a count of 3, rows 2 and 3 are made and
    // returned. The signed comparison makes a negative count add nothing.
    while (static_cast<int>(list->childCount()) < count) {
        engine::GameObject* row = engine::GameObject::Create(NumberedName(tmpl->name(), list->childCount() + 1), list, true);
        engine::SceneLoader::SetBuilding(row, true);
        // Without this, the previous row's buttons would be tied to the new row's markers.
        buttons.clear();
        engine::ui::CopyWidgets(tmpl, row, copy);
        // A marker is another object of the row: found in the copy by its place in the template.
        for (auto& [from, to] : buttons)
            if (engine::GameObject* marker = from->m_MaxLevSprite.get())
                if (const std::string path = PathBelow(tmpl->transform(), marker->transform()); !path.empty())
                    if (engine::Transform* found = row->transform()->Find(path))
                        to->m_MaxLevSprite = engine::Handle<engine::GameObject>(found->gameObject());
        // Activated only once the widgets and markers are in place.
        engine::SceneLoader::Activate(row);
        row->SetActive(true);
        made.push_back(row);
    }
    return made;
}

}  // namespace PanelUi
