/*
 * Fills in the picture, background and name of the save's current chapter, then runs the bar and
 * requests that chapter's scene. Awake does the one-time set-up and starts the bar itself, so no
 * other call is needed. Update then advances curLoadedValue through LoadingProgress and writes it
 * to the fill image, the label and the particle.
 */
#include "framework/loading/JumpSceneMgr.h"

#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/language/LanguageMgr.h"
#include "framework/loading/LoadingProgress.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "tables/AllTables.h"

namespace {

// The picture of a chapter, or none (logged) when the scene lists no picture for it.
const engine::ui::Sprite* PictureOf(const std::vector<engine::ui::Sprite>& list, int chapter, const char* field) {
    // Chapters count from 1 and the list from 0: chapter 1 takes entry 0, while chapter 0 gives -1
    // and is refused. The result points into the list, so it holds only while the list is
    // unchanged; Awake copies the sprite at once.
    const int i = chapter - 1;
    if (i >= 0 && i < static_cast<int>(list.size())) return &list[static_cast<size_t>(i)];
    engine::Log::Error("JumpSceneMgr: " + std::string(field) + " has no picture for chapter " + std::to_string(chapter));
    return nullptr;
}

// Replaces the whole list. An empty array is accepted and leaves it empty; a single entry that is
// not a string fails the field, with the entries before it already stored.
bool ReadSprites(const nlohmann::json& v, std::vector<engine::ui::Sprite>& out, std::string& err) {
    if (!v.is_array()) {
        err = "expected a list of sprite names";
        return false;
    }
    out.clear();
    for (auto& e : v) {
        if (!e.is_string()) {
            err = "expected a list of sprite names";
            return false;
        }
        out.emplace_back(e.get<std::string>());
    }
    return true;
}

}  // namespace

// The current chapter must already be the target mall when this runs, because it is read here once
// and Update later loads from the stored sceneID.
void JumpSceneMgr::Awake() {
    const int chapter = PlayerSettingsSource::CurChapter();
    sceneID = chapter;
    startLoad = true;
    curLoadedValue = 0;
    if (engine::ui::Image* img = mapIcon_img.get())
        if (const auto* s = PictureOf(icon, chapter, "icon")) img->sprite = *s;
    if (engine::ui::Image* img = BgIcon_img.get())
        if (const auto* s = PictureOf(BGIcon, chapter, "BGIcon")) img->sprite = *s;
    if (engine::ui::Text* t = mapName.get())
        t->text = LanguageMgr::GetTranstionStr(ChapterMap_DataGetter::GetDataByID(sceneID).MapDisplayName);
}

void JumpSceneMgr::Update() {
    if (!startLoad) return;
    rate = LoadingProgress::RateFor(curLoadedValue);
    curLoadedValue = LoadingProgress::Advance(curLoadedValue, engine::Time::fixedDeltaTime(), rate);
    // The value is set to 100 before the display lines below, so the last pass writes a full bar
    // and "Loading...100%". With startLoad cleared, later frames leave at the top.
    if (curLoadedValue >= LoadingProgress::kDoneAt) {
        curLoadedValue = 100;
        sceneID = LoadingProgress::PlayableChapter(sceneID);
        engine::World::Get().LoadScene(LoadingProgress::ChapterSceneName(sceneID));
        startLoad = false;
    }
    if (engine::ui::Image* fill = LoadFillImage.get()) fill->setFillAmount(curLoadedValue / 100.0f);
    if (engine::ui::Text* label = PrecenText.get()) label->text = LoadingProgress::Label(curLoadedValue);
    SetParticPos(curLoadedValue / 100.0f);
}

void JumpSceneMgr::SetParticPos(float r) {
    particPos.x = distance * r;
    if (engine::Transform* t = ParticTrans.get()) t->setLocalPosition(particPos);
}

void JumpSceneMgr::Register() {
    // The two sprite lists need Custom readers that go through ReadSprites; the casts hold because
    // the readers are registered for JumpSceneMgr itself.
    engine::ComponentRegistry::Get()
        .Register<JumpSceneMgr>("JumpSceneMgr")
        .Custom("icon",
                [](engine::Component& c, const nlohmann::json& v, engine::FieldContext&, std::string& err) {
                    return ReadSprites(v, static_cast<JumpSceneMgr&>(c).icon, err);
                })
        .Custom("BGIcon",
                [](engine::Component& c, const nlohmann::json& v, engine::FieldContext&, std::string& err) {
                    return ReadSprites(v, static_cast<JumpSceneMgr&>(c).BGIcon, err);
                })
        .Field("mapIcon_img", &JumpSceneMgr::mapIcon_img)
        .Field("BgIcon_img", &JumpSceneMgr::BgIcon_img)
        .Field("mapName", &JumpSceneMgr::mapName)
        .Field("LoadFillImage", &JumpSceneMgr::LoadFillImage)
        .Field("PrecenText", &JumpSceneMgr::PrecenText)
        .Field("ParticTrans", &JumpSceneMgr::ParticTrans)
        .Field("particPos", &JumpSceneMgr::particPos)
        .Field("distance", &JumpSceneMgr::distance);
}
