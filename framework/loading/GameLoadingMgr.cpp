/*
 * Runs the start-up progress bar from BegainLoading until the chapter scene is requested.
 * BegainLoading picks a canvas and resets the value; from then on Update advances it through
 * LoadingProgress, and ShowProgress hands it to the fill image, the label and the particle. Until
 * that call startLoad is false and Update returns at once.
 */
#include "framework/loading/GameLoadingMgr.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "framework/loading/LoadingProgress.h"
#include "framework/globalmethod/PlayerSettingsSource.h"

void GameLoadingMgr::BegainLoading() {
    ShowLoadingCanvas();
    startLoad = true;
    m_curLoadedValue = 0;
    sceneID = PlayerSettingsSource::CurChapter();
}

// A 1080 x 2400 screen gives 2.22, so the tall canvas shows and m_dis is 720; 1080 x 1920 gives
// 1.78, so the ordinary one shows with 541. The later steps accept a null loadingItem.
void GameLoadingMgr::ShowLoadingCanvas() {
    const int w = engine::Application::ScreenWidth();
    const int h = engine::Application::ScreenHeight();
    // A screen without a width counts as ordinary rather than infinitely tall.
    const float aspect = w > 0 ? static_cast<float>(h) / static_cast<float>(w) : 0.0f;
    const bool tall = aspect > kTallAspect;
    engine::GameObject* high = hightCanvasObj.get();
    engine::GameObject* normal = normalCanvasObj.get();
    if (high) high->SetActive(tall);
    if (normal) normal->SetActive(!tall);
    m_dis = tall ? kTallTravel : kNormalTravel;

    engine::GameObject* shown = tall ? high : normal;
    loadingItem = shown ? shown->GetComponent<SceneLoadingItem>() : nullptr;
    if (!loadingItem) {
        // The bar still runs and still loads the mall; only the display is missing.
        engine::Log::Error(std::string("GameLoadingMgr: the ") + (tall ? "tall" : "ordinary") +
                           " loading canvas or its SceneLoadingItem is missing");
        return;
    }
    if (Vantor::ScreenAdita* adita = loadingItem->screenAdita.get()) adita->Init(true);
}

// At rate 0.5 on the tall canvas x becomes 360; y and z keep what the field already holds.
void GameLoadingMgr::SetParticPostion(float rate) {
    particPostion.x = m_dis * rate;
    SceneLoadingItem* item = loadingItem.get();
    if (engine::Transform* t = item ? item->ParticTrans.get() : nullptr) t->setLocalPosition(particPostion);
}

void GameLoadingMgr::Update() {
    if (!startLoad) return;
    m_rate = LoadingProgress::RateFor(m_curLoadedValue);
    m_curLoadedValue = LoadingProgress::Advance(m_curLoadedValue, engine::Time::fixedDeltaTime(), m_rate);
    // Easing only creeps towards 100, so 99.99 counts as full and is raised to exactly 100 for the
    // label. Clearing startLoad in the same pass keeps the scene from being requested again on the
    // next frame.
    if (m_curLoadedValue >= LoadingProgress::kDoneAt) {
        m_curLoadedValue = 100;
        sceneID = LoadingProgress::PlayableChapter(sceneID);
        engine::World::Get().LoadScene(LoadingProgress::ChapterSceneName(sceneID));
        startLoad = false;
    }
    ShowProgress();
}

void GameLoadingMgr::ShowProgress() {
    SceneLoadingItem* item = loadingItem.get();
    if (item) {
        if (engine::ui::Image* fill = item->LoadFillImage.get()) fill->setFillAmount(m_curLoadedValue / 100.0f);
        if (engine::ui::Text* label = item->PrecenText.get()) label->text = LoadingProgress::Label(m_curLoadedValue);
    }
    SetParticPostion(m_curLoadedValue / 100.0f);
}

void GameLoadingMgr::Register() {
    auto& r = engine::ComponentRegistry::Get();
    r.Register<SceneLoadingItem>("SceneLoadingItem")
        .Field("screenAdita", &SceneLoadingItem::screenAdita)
        .Field("LoadFillImage", &SceneLoadingItem::LoadFillImage)
        .Field("PrecenText", &SceneLoadingItem::PrecenText)
        .Field("ParticTrans", &SceneLoadingItem::ParticTrans)
        .Field("gameNameObj", &SceneLoadingItem::gameNameObj);
    // loadingItem, m_dis and the progress values stay unregistered because they are filled at run
    // time.
    r.Register<GameLoadingMgr>("GameLoadingMgr")
        .Field("normalCanvasObj", &GameLoadingMgr::normalCanvasObj)
        .Field("hightCanvasObj", &GameLoadingMgr::hightCanvasObj)
        .Field("particPostion", &GameLoadingMgr::particPostion);
}
