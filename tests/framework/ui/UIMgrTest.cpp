/*
 * Checks the panel manager from start-up to clearing: where panels are placed, when their hooks
 * run, which of them stay shown and what is logged on failure. A test calls ShowUI, HideUI or a
 * relative on mgr and then reads the manager's dictionaries, the panel objects and the shared
 * journal of hook calls. Panels are kept under the lower-cased class name, so "PanelA" is found as
 * "panela". A loaded panel stays in dicAllUI when hidden, while dicShowingUI holds those on
 * screen. Log texts are matched exactly, including the width of the exclamation marks.
 */
#include "mall/events/TaskManager.h"
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/ScreenAdita.h"

using namespace uitest;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using Vantor::UIMgr;

namespace {

// Records what the manager asks for, then builds from the factory.
struct RecordingLoader : Vantor::IPanelLoader {
    std::vector<std::pair<std::string, std::string>> asked;
    // Building through the factory gives a real panel, so the rest of the show runs as usual after
    // the request is noted.
    GameObject* LoadPanel(const std::string& bundle, const std::string& asset) override {
        asked.emplace_back(bundle, asset);
        return Vantor::PanelFactory::Build(asset);
    }
};

TEST_F(UiTest, RootTemplateGivesLayersAndStartsTheManager) {
    GameObject* root = engine::World::Get().Find("UIRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<UIMgr>(), mgr);
    // Living in the persistent scene is what lets shown panels outlast a scene load, as the wait
    // queue test relies on.
    EXPECT_EQ(root->scene(), engine::World::Get().PersistentScene());
    const char* names[] = {"WorldToScreen", "Bottom", "View", "Dialog", "Front", "Guide", "Tips"};
    engine::Transform* layers[] = {mgr->WorldToScreenTrans.get(), mgr->BottomTrans.get(), mgr->ViewTrans.get(),
                                   mgr->DialogTrans.get(), mgr->FrontTrans.get(), mgr->GuideTrans.get(),
                                   mgr->TipsTrans.get()};
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(layers[i], nullptr) << names[i];
        EXPECT_EQ(layers[i]->gameObject()->name(), names[i]);
        EXPECT_EQ(layers[i]->GetSiblingIndex(), i);  // drawing order follows the levels
    }
    ASSERT_TRUE(mgr->DesignObj);
    EXPECT_FALSE(mgr->DesignObj->activeSelf());
    // The preload test writes to entries 0 and 3 of this list, so it needs at least four.
    EXPECT_EQ(mgr->PreLoadPanelName.size(), 10u);
    // A second Init finds the root in the scene instead of making another.
    UIMgrLoader::Init();
    EXPECT_EQ(engine::World::Get().FindObjectsOfType<UIMgr>().size(), 1u);
}

TEST_F(UiTest, PanelKeyBundleAndPlacement) {
    auto loader = std::make_shared<RecordingLoader>();
    UIMgr::SetPanelLoader(loader);
    mgr->ShowUI<StoreRoomPanel>();
    ASSERT_EQ(loader->asked.size(), 1u);
    // The key serves as both bundle and asset name, while the object further down keeps the class
    // name's capitals.
    EXPECT_EQ(loader->asked[0], std::make_pair(std::string("storeroompanel"), std::string("storeroompanel")));
    EXPECT_EQ(UIMgr::PanelBundleFile(UIMgr::PanelKey("StoreRoomPanel")), "storeroompanel.ab");
    auto* panel = mgr->GetUIByAllUIDic<StoreRoomPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->name(), "StoreRoomPanel");
    EXPECT_EQ(panel->transform()->parent(), mgr->ViewTrans.get());
    auto* rt = panel->gameObject()->rectTransform();
    // Anchors from 0 to 1 with a zero sizeDelta make the panel fill its layer.
    EXPECT_EQ(rt->anchorMin, (engine::Vector2{0, 0}));
    EXPECT_EQ(rt->anchorMax, (engine::Vector2{1, 1}));
    EXPECT_EQ(rt->sizeDelta, (engine::Vector2{0, 0}));
    // The 1080 wide screen is 1.5 times the 720 reference width, and 1920 / 1.5 gives the height
    // of 1280.
    EXPECT_EQ(rt->rectSize(), (engine::Vector2{720, 1280}));  // the reference canvas, width-matched
    EXPECT_TRUE(mgr->CheckUIisShow<StoreRoomPanel>());
    EXPECT_TRUE(mgr->dicShowingUI.ContainsKey("storeroompanel"));
    // The instance is kept: a second show after a hide loads nothing.
    mgr->HideUI<StoreRoomPanel>();
    mgr->ShowUI<StoreRoomPanel>();
    EXPECT_EQ(loader->asked.size(), 1u);
}

TEST_F(UiTest, PanelsGoToTheirLayers) {
    mgr->ShowUI<PanelA>();
    mgr->ShowUI<BottomPanel>();
    mgr->ShowUI<TipsPanel>();
    EXPECT_EQ(mgr->GetUIByAllUIDic<PanelA>()->transform()->parent(), mgr->ViewTrans.get());
    EXPECT_EQ(mgr->GetUIByAllUIDic<BottomPanel>()->transform()->parent(), mgr->BottomTrans.get());
    EXPECT_EQ(mgr->GetUIByAllUIDic<TipsPanel>()->transform()->parent(), mgr->TipsTrans.get());
}

TEST_F(UiTest, SecondShowLogsAndKeepsTheFirstData) {
    mgr->ShowUI<PanelA>(std::make_shared<TestPanelData>(1));
    LogCapture log;
    // The panel is still up, so the call ends with one Info message. The new data is dropped and
    // OnShow does not run, which leaves lastValue at 1.
    mgr->ShowUI<PanelA>(std::make_shared<TestPanelData>(2));
    EXPECT_TRUE(log.Contains("panela:该面板已经显示出来了!"));
    EXPECT_EQ(log.CountLevel(LogLevel::Info), 1u);
    EXPECT_EQ(mgr->GetUIByAllUIDic<PanelA>()->lastValue, 1);
    EXPECT_EQ(J().Count("PanelA.OnShow(2)"), 0u);
}

TEST_F(UiTest, ReshowRunsOnShowWithNewDataButNotInit) {
    mgr->ShowUI<PanelA>(std::make_shared<TestPanelData>(1));
    mgr->HideUI<PanelA>();
    EXPECT_FALSE(mgr->GetUIByAllUIDic<PanelA>()->gameObject()->activeSelf());
    mgr->ShowUI<PanelA>(std::make_shared<TestPanelData>(7));
    // The journal is compared whole, so an extra or misplaced hook call would fail too. OnInit
    // appears once, ahead of the first OnShow.
    EXPECT_EQ(J().lines, (std::vector<std::string>{"PanelA.OnInit", "PanelA.OnShow(1)", "PanelA.OnHide",
                                                   "PanelA.OnShow(7)"}));
}

TEST_F(UiTest, HidingWhatIsNotShownDoesNothing) {
    LogCapture log;
    // Hiding must not load the panel either, which the null lookup at the end of the test
    // confirms.
    mgr->HideUI<PanelA>();  // never loaded
    mgr->ShowUI<PanelB>();
    mgr->HideUI<PanelB>();
    // Drops what the show and the first hide logged, so that the check covers the repeated hide
    // alone.
    log.Clear();
    // The text overload is given the lower-case key.
    mgr->HideUI("panelb");  // loaded, not shown
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_EQ(J().Count("PanelB.OnHide"), 1u);
    EXPECT_EQ(mgr->GetUIByAllUIDic<PanelA>(), nullptr);
}

TEST_F(UiTest, ShowModes) {
    struct Case {
        bool hideAll;
        bool bottomStays;
        int countNotUp;
    } cases[] = {{true, false, 1}, {false, true, 1}};
    for (auto& c : cases) {
        // Run again for each case to get a fresh world and manager. It also reassigns mgr, so no
        // pointer from the previous round may be used after it.
        SetUp();
        mgr->ShowUI<BottomPanel>();
        mgr->ShowUI<PanelA>();
        mgr->ShowUI<TipsPanel>();
        // Three panels are up, but the one with AlwaysDisplayed set is left out of the count.
        EXPECT_EQ(mgr->GetShowUICount_NotUp(), 2);  // the bottom panel is always displayed
        if (c.hideAll) mgr->ShowUI<HideAllPanel>();
        else mgr->ShowUI<ExceptTopPanel>();
        EXPECT_EQ(mgr->CheckUIIsShow<BottomPanel>(), c.bottomStays) << c.hideAll;
        EXPECT_FALSE(mgr->CheckUIIsShow<PanelA>());
        // The Tips panel goes in both modes. Staying up under HideAllExceptTop depends on
        // AlwaysDisplayed, not on a high layer.
        EXPECT_FALSE(mgr->CheckUIIsShow<TipsPanel>());
        // The count is 1 in both cases: the panel just shown. The bottom panel does not add to it
        // even where it stays.
        EXPECT_EQ(mgr->GetShowUICount_NotUp(), c.countNotUp);
        EXPECT_EQ(mgr->GetUIByAllUIDic<BottomPanel>()->gameObject()->activeSelf(), c.bottomStays);
    }
}

TEST_F(UiTest, HideAllUIBothWaysAndPanelsShownMeanwhileStay) {
    mgr->ShowUI<BottomPanel>();
    mgr->ShowUI<PanelA>();
    // False spares the panels marked AlwaysDisplayed, true hides them as well.
    mgr->HideAllUI(false);
    EXPECT_TRUE(mgr->CheckUIIsShow<BottomPanel>());
    EXPECT_FALSE(mgr->CheckUIIsShow<PanelA>());
    mgr->HideAllUI(true);
    EXPECT_EQ(mgr->dicShowingUI.Count(), 0u);
    // A panel whose hide step shows the bottom panel again leaves it shown.
    mgr->ShowUI<ReturnsPanel>();
    mgr->ShowUI<PanelA>();
    // ReturnsPanel calls ShowUI from its OnHide, so dicShowingUI gains an entry while the manager
    // is still hiding. The hide must cope with that change and must not sweep away the new entry.
    mgr->HideAllUI(true);
    EXPECT_TRUE(mgr->CheckUIIsShow<BottomPanel>());
    EXPECT_FALSE(mgr->CheckUIIsShow<ReturnsPanel>());
    EXPECT_EQ(mgr->dicShowingUI.Count(), 1u);
}

TEST_F(UiTest, PreloadLoadsWithoutInitialising) {
    mgr->PreLoadPanelName[0] = "PanelA";
    // No panel is registered under this name, so loading it fails. That must not stop the other
    // entries.
    mgr->PreLoadPanelName[3] = "Ghost";
    LogCapture log;
    mgr->InitPreLoadPanel();
    auto* a = mgr->GetUIByAllUIDic<PanelA>();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(mgr->CheckUIIsShow<PanelA>());
    EXPECT_EQ(J().lines, (std::vector<std::string>{"PanelA.OnPreLoad"}));
    EXPECT_TRUE(log.Contains("预加载面板:PanelA"));
    // One failure leaves two messages, the first with the lower-case key and the second with the
    // name as listed.
    EXPECT_TRUE(log.Contains("加载:ghost失败!"));
    EXPECT_TRUE(log.Contains("加载Ghost失败！"));
    // A second preload of a loaded panel does nothing; the first show initialises it.
    mgr->InitPreLoadPanel();
    EXPECT_EQ(J().Count("PanelA.OnPreLoad"), 1u);
    mgr->ShowUI<PanelA>();
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(J().Count("PanelA.OnInit"), 1u);
}

TEST_F(UiTest, LoadFailuresLogAndRecordNothing) {
    struct BadLoader : Vantor::IPanelLoader {
        bool rect = true;
        GameObject* LoadPanel(const std::string&, const std::string& asset) override {
            // An object without a panel script, which the manager has to reject and destroy. For
            // the Tips panel the loader returns null, the other way to fail.
            if (asset == "panela") return GameObject::Create("NoScript", nullptr, true);
            if (asset == "panelb") return Vantor::PanelFactory::Build("panelb");
            return nullptr;
        }
    };
    UIMgr::SetPanelLoader(std::make_shared<BadLoader>());
    LogCapture log;
    mgr->ShowUI<PanelA>();
    EXPECT_TRUE(log.Contains("请在panela上挂载脚本！"));
    EXPECT_TRUE(log.Contains("加载PanelA失败！"));
    mgr->ShowUI<TipsPanel>();
    EXPECT_TRUE(log.Contains("加载:tipspanel失败!"));
    // Neither failure may leave an entry behind, or a later show would find a panel that does not
    // exist.
    EXPECT_EQ(mgr->dicAllUI.Count(), 0u);
    EXPECT_EQ(mgr->dicShowingUI.Count(), 0u);
    EXPECT_EQ(engine::World::Get().Find("NoScript"), nullptr);  // the rejected instance is gone
}

TEST_F(UiTest, ClosePanelHidesByObjectName) {
    mgr->ShowUI<PanelA>();
    // The panel closes itself by its object name, so that name has to lead to the same key it was
    // shown under.
    mgr->GetUIByAllUIDic<PanelA>()->ClosePanel();
    EXPECT_FALSE(mgr->CheckUIIsShow<PanelA>());
    int actions = 0;
    mgr->ShowUI<PanelA>();
    // The callback has run by the time HideUI returns, as no frame is stepped before the count is
    // read.
    mgr->HideUI<PanelA>([&] { ++actions; });
    EXPECT_EQ(actions, 1);
}

TEST_F(UiTest, WaitQueue) {
    using Vantor::PanelType;
    std::vector<PanelType> onlyOverA{PanelType::Of<PanelA>()};
    auto data = std::make_shared<TestPanelData>(5);
    // An empty list sets no condition, so the answer is yes even with nothing on screen.
    EXPECT_TRUE(mgr->IsCanShowUI(PanelType::Of<TipsPanel>(), data, {}));
    // A list that cannot be met because no panel is up gives no, and the request is not queued.
    EXPECT_FALSE(mgr->IsCanShowUI(PanelType::Of<TipsPanel>(), data, onlyOverA));  // nothing shown
    EXPECT_TRUE(UIMgr::WaitingShowList.empty());
    mgr->ShowUI<PanelA>();
    EXPECT_TRUE(mgr->IsCanShowUI(PanelType::Of<TipsPanel>(), data, onlyOverA));
    mgr->ShowUI<PanelB>();
    // PanelB is up and not in the list, so this request is refused and queued.
    EXPECT_FALSE(mgr->IsCanShowUI(PanelType::Of<TipsPanel>(), data, onlyOverA));
    ASSERT_EQ(UIMgr::WaitingShowList.size(), 1u);
    // The same type again replaces the data of its entry.
    EXPECT_FALSE(mgr->IsCanShowUI(PanelType::Of<TipsPanel>(), std::make_shared<TestPanelData>(6), onlyOverA));
    ASSERT_EQ(UIMgr::WaitingShowList.size(), 1u);
    // With PanelB gone only PanelA is left, which the list allows. The waiting panel is shown
    // within this call, with the replaced data 6, and leaves the queue.
    mgr->HideUI<PanelB>();
    EXPECT_TRUE(mgr->CheckUIIsShow<TipsPanel>());
    EXPECT_EQ(mgr->GetUIByAllUIDic<TipsPanel>()->lastValue, 6);
    EXPECT_TRUE(UIMgr::WaitingShowList.empty());
    // A scene load empties the queue.
    mgr->ShowUI<PanelB>();
    mgr->IsCanShowUI(PanelType::Of<HorizPanel>(), nullptr, onlyOverA);
    ASSERT_EQ(UIMgr::WaitingShowList.size(), 1u);
    // Supplies an empty scene as text, so the load needs no scene file.
    engine::World::Get().SetSceneSource([](const std::string&) { return std::string(R"({"objects": []})"); });
    engine::World::Get().LoadSceneNow("Jump");
    EXPECT_TRUE(UIMgr::WaitingShowList.empty());
    EXPECT_TRUE(mgr->CheckUIIsShow<PanelA>());  // panels survive the load
}

TEST_F(UiTest, ClearUIRootStartsOver) {
    mgr->ShowUI<PanelA>();
    mgr->ShowUI<BottomPanel>();
    // A handle turns false once its object is destroyed, so it can be tested later where a plain
    // pointer would dangle.
    engine::Handle<UIBase> old(mgr->GetUIByAllUIDic<PanelA>());
    GameObject* worldUi = GameObject::Create("Bubble", mgr->WorldToScreenTrans.get(), true);
    engine::Handle<GameObject> bubble(worldUi);
    mgr->ClearUIRoot();
    EXPECT_EQ(mgr->GetUIByAllUIDic<PanelA>(), nullptr);
    EXPECT_FALSE(mgr->CheckUIIsShow<PanelA>());
    EXPECT_EQ(mgr->GetShowUICount_NotUp(), 0);
    EXPECT_TRUE(mgr->initPanelList.empty());
    // The manager's records are empty straight after the call, but the objects are checked after a
    // frame has passed.
    Frames(1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(bubble);  // the world-to-screen layer is left alone
    mgr->ShowUI<PanelA>();
    EXPECT_NE(mgr->GetUIByAllUIDic<PanelA>(), nullptr);
    // The second OnInit shows that a new instance was built and the old one not reused.
    EXPECT_EQ(J().Count("PanelA.OnInit"), 2u);
}

TEST_F(UiTest, QuestHintIsResetByAnotherPanel) {
    // The quest hint leads to the shop-room panel.
    Vantor::TaskManager::taskTipsByteStr = "StoreRoomPanel";
    Vantor::TaskManager::taskTipsType = TaskType::gold;
    // This is the panel the hint names, so showing it keeps the hint. Showing a different one sets
    // the type back to None.
    mgr->ShowUI<StoreRoomPanel>();
    EXPECT_EQ(Vantor::TaskManager::taskTipsType, TaskType::gold);
    mgr->ShowUI<PanelA>();
    EXPECT_EQ(Vantor::TaskManager::taskTipsType, TaskType::None);
}

TEST_F(UiTest, ScreenAditaMatchRule) {
    // With rever true the tall 1080x2340 screen gets match 1, with rever false the wide 1200x1600
    // one does. 1080x1920 gets 0 either way.
    struct Case {
        int w, h;
        bool rever;
        float match;
    } cases[] = {
        {1080, 2340, true, 1}, {1080, 2340, false, 0}, {1080, 1920, true, 0},
        {1080, 1920, false, 0}, {1200, 1600, true, 0}, {1200, 1600, false, 1},
    };
    // The canvas is the first child of the UI root and carries both components.
    auto* canvas = mgr->transform()->GetChild(0)->gameObject();
    auto* adita = canvas->GetComponent<Vantor::ScreenAdita>();
    auto* scaler = canvas->GetComponent<engine::ui::CanvasScaler>();
    ASSERT_NE(adita, nullptr);
    ASSERT_NE(scaler, nullptr);
    for (auto& c : cases) {
        engine::Application::SetScreenSize(c.w, c.h);
        // Neither 0 nor 1, so a match can come only from a value that Init wrote.
        scaler->matchWidthOrHeight = 0.5f;
        adita->Init(c.rever);
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.w << "x" << c.h << " " << c.rever;
    }
    // A canvas without a scaler is left alone.
    GameObject* bare = GameObject::Create("Bare", nullptr, true);
    // Has no expectation: the check is that the call returns without a scaler to write to.
    bare->AddComponent<Vantor::ScreenAdita>()->SetMatchParm(true);
}

}  // namespace
