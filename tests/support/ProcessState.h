#pragma once
// The one reset of process-wide state for the game's tests: every fixture calls
// ResetProcessState() at the start of SetUp and in TearDown, so a new fixture cannot forget a
// piece of state another test left behind. Whoever adds process-wide state adds its reset here.
// (The engine's own tests link only the engine and keep their own fixture.)
#include "app/GameApp.h"
#include "app/Registrations.h"
#include "battle/IBattleMainPanel.h"
#include "debug/IDebugTools.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/assets/Asset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "engine/world/Input.h"
#include "framework/console/ConsoleCommands.h"
#include "framework/files/PlayerDataPath.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgrTables.h"
#include "framework/startup/GameConfig.h"
#include "framework/ui/AutoSetFont.h"
#include "framework/startup/SdkParamLoader.h"
#include "framework/startup/StandIns.h"
#include "framework/taps/TapHandlers.h"
#include "framework/resources/ResourceCatalog.h"
#include "framework/ui/IScreenServices.h"
#include "mall/StandInMall.h"
#include "mall/scene/MallScene.h"
#include "player/IMallRevenue.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "mall/events/ConstMgr.h"
#include "mall/events/StandInCalls.h"
#include "mall/events/TaskManager.h"
#include "services/AnalyticsFile.h"
#include "services/AnalyticsMgrs.h"
#include "services/BillingStore.h"
#include "services/DeviceMgrs.h"
#include "tables/AppConst.h"
#include "tables/TableChapterProvider.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"
#include "tutorial/IGuideMgr.h"
#include "agents/IAgentScene.h"
#include "agents/IAiCustomer.h"
#include "agents/IAiWalk.h"
#include "mall/rooms/IFacilityMgrs.h"
#include "mall/rooms/IFacilityStaff.h"
#include "mall/ChapterSceneState.h"
#include "mall/IMallManagers.h"
#include "mall/layout/LayoutMiss.h"
#include "ui/store/IStoreHud.h"
#include "ui/store/StoreScreens.h"
#include "ui/StandInScreens.h"
#include "ui/rewards/IRewardScene.h"
#include "ui/rooms/IRoomScene.h"

namespace test_support {

// Every interface back to its stand-in (a test double a test installed is dropped).
inline void UninstallServed() {
    using Vantor::Served;
    Served<IScreens>::Install(nullptr);
    Served<IMainMenuPanel>::Install(nullptr);
    Served<ITopmostPanel>::Install(nullptr);
    Served<IQuestPanel>::Install(nullptr);
    Served<IOfflineEarningsPanel>::Install(nullptr);
    Served<IShutdownGamePanel>::Install(nullptr);
    Served<ITopUpBtn>::Install(nullptr);
    Served<IBattleMainPanel>::Install(nullptr);
    Served<IGuideMgr>::Install(nullptr);
    Served<IDebugConsole>::Install(nullptr);
    Served<IInputTestMgr>::Install(nullptr);
    Served<IMallScene>::Install(nullptr);
    Served<IScreenServices>::Install(nullptr);
    Served<ISkeletonDataSource>::Install(nullptr);
    Served<IMallRevenue>::Install(nullptr);
    Served<IChapterSceneState>::Install(nullptr);
    Served<IStoreScreens>::Install(nullptr);
    Served<IStoreHud>::Install(nullptr);
    Served<IRoomMgrController>::Install(nullptr);
    Served<IParkingLotMgr>::Install(nullptr);
    Served<IAIGenerator>::Install(nullptr);
    Served<IEffectMgr>::Install(nullptr);
    Served<ICameraExcursion>::Install(nullptr);
    Served<IAiWalk>::Install(nullptr);
    Served<IRewardScene>::Install(nullptr);
    Served<IAiCustomer>::Install(nullptr);
    Served<IShopEffects>::Install(nullptr);
    Served<IFacilityMgrs>::Install(nullptr);
    Served<IFacilityStaff>::Install(nullptr);
    Served<IRoomScene>::Install(nullptr);
}

// A new process's state: an empty world and input, no settings, tables, languages or assets
// loaded, the default paths, the stand-ins' logs empty, the game's statics at their start values,
// and every game folder registered (component types, tap handlers, served providers).
inline void ResetProcessState() {
    engine::World::Get().Reset();
    engine::Input::Reset();
    engine::Assets::ResetForTests();
    engine::ui::UiDriver::Reset();
    engine::Time::setTimeScale(1);
    engine::Clock::UseSystem();
    Vantor::GameConfig::ResetForTests();
    SdkParamLoader::ResetForTests();
    PlayerDataPath::Reset();
    TableRegistry::ResetAll();
    TableLoadSettings::Reset();
    TableChapterProvider::Reset();
    ResMgrTables::Reset();
    Const_DataGetter::Reset();
    Vantor::ConstMgr::ResetForTests();
    LanguageMgr::ResetForTests();
    AutoSetFont::AllText().clear();
    GlobalMethod::ResetStatics();
    GlobalMethodClock::clickTime = 0;
    Vantor::TaskManager::ResetStatics();
    EventAnalyticsMgr::ClearSent();
    AnalyticsFile::SetEnabled(false);
    BillingStore::Get().Reset();
    StandInCalls::Reset();
    StandInScreens::Get().Reset();
    StandInMall::Get().Reset();
    MallScene::Get().unlockCardIds.clear();
    FacilityStaff().Clear();
    LayoutMiss::ResetForTests();
    UninstallServed();
    Vantor::StandIns::ResetForTests();
    TapHandlers::ResetForTests();
    ResourceCatalog::ResetForTests();
    GameApp::interrupted = false;
    engine::Application::SetGraphics({});
    DeviceFacts::Reset();
    RegisterGameFolders();
}

// A player whose saved graph plays mall `chapter` (what the loading screens read).
inline void PlayerInChapter(int chapter) {
    Vantor::PlayerDataMgr* players = Vantor::PlayerDataMgr::Inst();
    engine::World::Get().DontDestroyOnLoad(players->gameObject());
    if (!players->data) players->data = std::make_shared<Vantor::PlayerData>();
    players->data->curChapter = chapter;
}

}  // namespace test_support
