// The console's capture: folding repeats by MD5, the 200-item store, counters, colours, ids,
// the frame rate, the four-touch gesture and the draggable icon.
#include "debug/LogUIDrag.h"
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "tests/debug/DebugEnv.h"

using debug_test::DebugTest;
using engine::LogLevel;

// Drives the console's manager from each side it listens on: direct ReceiveMessage calls, the
// engine log followed by a frame, injected touches, button presses and pointer events. The results
// are read from the manager's public state, which is the item store, the counters, the text fields
// and the active flags of its panels. Time moves only when a test steps the world through Frames,
// so the tests that depend on seconds count frames instead.
TEST_F(DebugTest, RepeatsFoldIntoOneItemAndTheStoreKeepsTheNewest200) {
    LogPanelMgr* mgr = OpenConsole();
    ASSERT_NE(mgr, nullptr);
    // Emptied so that the sizes and the front item below come from this test's messages alone.
    mgr->ConsoleLogParmList.clear();
    int received = 0, collapsed = 0, dropped = 0;
    // The three callbacks split the outcomes: a new item, a repeat folded into an existing item,
    // and an item pushed out of the store.
    mgr->OnLogReceive = [&](const LogItem&) { ++received; };
    mgr->OnLogCollapse = [&](const LogItem&) { ++collapsed; };
    mgr->OnDiSpawn = [&](const LogItem&) { ++dropped; };

    // The first message makes the item and the other four fold into it, hence one received, four
    // collapsed and a count of 5.
    for (int i = 0; i < 5; ++i) mgr->ReceiveMessage("same", "trace", LogLevel::Info);
    ASSERT_EQ(mgr->ConsoleLogParmList.size(), 1u);
    EXPECT_EQ(mgr->ConsoleLogParmList.front().count, 5);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(collapsed, 4);
    // The key is the hash of the type name, the raw message and the stack joined together: "Log" +
    // "same" + "trace". The colour tags put around the stored message are not part of it.
    EXPECT_EQ(mgr->ConsoleLogParmList.front().md5, Vantor::EncryptHelpTools::GetMD5HashFromString("Logsametrace"));
    // Same text of another type, or from another stack, is another item.
    mgr->ReceiveMessage("same", "trace", LogLevel::Warning);
    mgr->ReceiveMessage("same", "other", LogLevel::Info);
    EXPECT_EQ(mgr->ConsoleLogParmList.size(), 3u);

    mgr->ConsoleLogParmList.clear();
    received = collapsed = dropped = 0;
    // The id the next new item will get, so message m0 has firstId and m5 has firstId + 5.
    const uint64_t firstId = mgr->increaseID;
    // Items m0 to m198 are announced as new. Adding m199 reaches the limit of 200, so m0 is
    // dropped and OnDiSpawn is called instead of OnLogReceive. That leaves 199 items, with ids
    // from firstId + 1 to firstId + 199.
    for (int i = 0; i < 200; ++i) mgr->ReceiveMessage("m" + std::to_string(i), "", LogLevel::Info);
    EXPECT_EQ(received, 199) << "the 200th distinct item fills the store";
    EXPECT_EQ(dropped, 1);
    ASSERT_EQ(mgr->ConsoleLogParmList.size(), 199u);
    EXPECT_EQ(mgr->ConsoleLogParmList.front().id, firstId + 1) << "the oldest item went";
    EXPECT_EQ(mgr->ConsoleLogParmList.back().id, firstId + 199);
    EXPECT_EQ(mgr->GetConsoleLogParm(firstId + 5)->message, "<color=white>m5</color>");
    // The capture has to exist before the failing lookup, because the line it looks for is logged
    // during that call.
    engine::LogCapture log;
    EXPECT_EQ(mgr->GetConsoleLogParm(firstId), nullptr);
    EXPECT_TRUE(log.Contains("找不到ID: " + std::to_string(firstId)));
}

TEST_F(DebugTest, TypesColoursAndCountersThatStopAt999) {
    LogPanelMgr* mgr = OpenConsole();
    ASSERT_NE(mgr, nullptr);
    // Zeroed so that the texts below show exactly 1, whatever was counted while the console was
    // built.
    mgr->WarningCount = mgr->ErrorCount = 0;
    mgr->ReceiveMessage("w", "t", LogLevel::Warning);
    mgr->ReceiveMessage("e", "t", LogLevel::Error);
    // Both references are used before the loop below, which pushes these two items out of the
    // store.
    const LogItem& w = mgr->ConsoleLogParmList[mgr->ConsoleLogParmList.size() - 2];
    const LogItem& e = mgr->ConsoleLogParmList.back();
    EXPECT_EQ(w.logType, ConsoleLogType::Warning);
    EXPECT_EQ(w.message, "<color=yellow>w</color>");
    EXPECT_EQ(e.logType, ConsoleLogType::Error);
    EXPECT_EQ(e.message, "<color=red>e</color>");
    EXPECT_EQ(e.stackTrace, "<color=white>t</color>");
    EXPECT_EQ(mgr->warningCountText->text, "1");
    EXPECT_EQ(mgr->errorCountText->text, "1");
    // One error is already counted, so 1200 more would make 1201; the counter and its text stop at
    // 999. The warning count stays at 1 although its item has left the store by then.
    for (int i = 0; i < 1200; ++i) mgr->ReceiveMessage("e" + std::to_string(i), "", LogLevel::Error);
    EXPECT_EQ(mgr->ErrorCount, 999u);
    EXPECT_EQ(mgr->errorCountText->text, "999");
    EXPECT_EQ(mgr->WarningCount, 1u);
    // Quitting stops the capture.
    const size_t before = mgr->ConsoleLogParmList.size();
    mgr->OnApplicationQuit();
    mgr->ReceiveMessage("late", "", LogLevel::Info);
    EXPECT_EQ(mgr->ConsoleLogParmList.size(), before);
}

TEST_F(DebugTest, EngineLogsArriveOnTheNextFrameWithTheirStack) {
    LogPanelMgr* mgr = OpenConsole();
    ASSERT_NE(mgr, nullptr);
    engine::Log::Warning("from the engine log");
    EXPECT_TRUE(mgr->ConsoleLogParmList.empty() || mgr->ConsoleLogParmList.back().message.find("from the engine") ==
                                                       std::string::npos)
        << "taken in by the frame, not inside the log call";
    Frames(1);
    ASSERT_FALSE(mgr->ConsoleLogParmList.empty());
    const LogItem& item = mgr->ConsoleLogParmList.back();
    EXPECT_EQ(item.message, "<color=yellow>from the engine log</color>");
    // The stack belongs to the place that wrote the log, not to the frame that took it in. The
    // test's name is found there because TEST_F makes it part of the class name.
    EXPECT_NE(item.stackTrace.find("EngineLogsArriveOnTheNextFrameWithTheirStack"), std::string::npos) << item.stackTrace;
}

TEST_F(DebugTest, FrameRateShowsEveryHalfSecond) {
    LogPanelMgr* mgr = OpenConsole();
    ASSERT_NE(mgr, nullptr);
    // Long enough to pass one half-second mark, so the text has been written at least once.
    Frames(40);  // 0.66 s at 60 frames per second
    EXPECT_EQ(mgr->fpsCountText->text, "60");
}

TEST_F(DebugTest, IconOpensTheConsoleAndFourTouchesHideAndRestoreIt) {
    LogPanelMgr* mgr = OpenConsole();
    ASSERT_NE(mgr, nullptr);
    EXPECT_TRUE(mgr->SmallPanel->activeSelf());
    EXPECT_FALSE(mgr->FullPanel->activeSelf());
    EXPECT_EQ(engine::ui::UiDriver::Press(mgr->SmallPanel.get()), engine::ui::PressResult::Pressed);
    EXPECT_TRUE(mgr->FullPanel->activeInHierarchy());
    EXPECT_FALSE(mgr->SmallPanel->activeSelf());
    // The page buttons switch pages; close goes back to the icon.
    engine::ui::UiDriver::Press(mgr->DevelopBtn->gameObject());
    // Pages are numbered from 0, and the develop button shows page 1.
    EXPECT_EQ(mgr->ShownPage(), 1);
    EXPECT_TRUE(mgr->topWindosList[1]->activeSelf());
    EXPECT_FALSE(mgr->topWindosList[0]->activeSelf());
    engine::ui::UiDriver::Press(mgr->CloseBtn->gameObject());
    EXPECT_TRUE(mgr->SmallPanel->activeSelf());

    Frames(130);  // past the first two seconds
    // Four fingers with ids 0 to 3 go down, a frame runs, they lift, and another frame runs. The
    // frame between the phases lets the console see all four touches down together, and lifting
    // them leaves the next gesture a fresh start.
    auto fourTouches = [] {
        for (int i = 0; i < 4; ++i) engine::Input::InjectTouch(engine::TouchPhase::Began, {10.0f * i, 10}, i);
        Frames(1);
        for (int i = 0; i < 4; ++i) engine::Input::InjectTouch(engine::TouchPhase::Ended, {10.0f * i, 10}, i);
        Frames(1);
    };
    fourTouches();
    EXPECT_TRUE(mgr->m_HideAll);
    EXPECT_FALSE(mgr->SmallPanel->activeSelf());
    EXPECT_EQ(DebugConsole::ShownRoot(), nullptr);
    fourTouches();
    // Only a few frames have passed since the first gesture, far less than two seconds.
    EXPECT_TRUE(mgr->m_HideAll) << "within two seconds of the last toggle nothing changes";
    // 130 frames at 60 per second are about 2.17 s, enough for the next gesture to count.
    Frames(130);
    fourTouches();
    EXPECT_FALSE(mgr->m_HideAll);
    EXPECT_TRUE(mgr->SmallPanel->activeSelf());
}

TEST_F(DebugTest, TheIconFollowsADragAndATapAfterADragOpensNothing) {
    LogPanelMgr* mgr = OpenConsole();
    ASSERT_NE(mgr, nullptr);
    auto* drag = mgr->SmallPanel->GetComponent<LogUIDrag>();
    ASSERT_NE(drag, nullptr);
    engine::Transform* t = mgr->SmallPanel->transform();
    // The icon is at (100, 100) and is gripped at (110, 90), an offset of (-10, +10). Moving the
    // pointer to (210, 290) must therefore put the icon at (200, 300).
    t->setPosition({100, 100, 0});
    engine::ui::PointerEventData e;
    e.position = {110, 90};
    drag->OnBeginDrag(e);
    e.position = {210, 290};
    drag->OnDrag(e);
    EXPECT_FLOAT_EQ(t->position().x, 200);
    EXPECT_FLOAT_EQ(t->position().y, 300) << "the held point stays under the finger";
    // The click comes before OnEndDrag, while the drag is still marked as running, and is ignored
    // for that reason.
    drag->OnPointerClick(e);
    EXPECT_FALSE(mgr->FullPanel->activeSelf()) << "the end of a drag is not a tap";
    drag->OnEndDrag(e);
    // With precision off the grip offset is not kept: the icon goes to the pointer itself, x = 50.
    drag->m_isPrecision = false;
    drag->OnBeginDrag(e);
    e.position = {50, 60};
    drag->OnDrag(e);
    EXPECT_FLOAT_EQ(t->position().x, 50);
    drag->OnEndDrag(e);
    // The same click after OnEndDrag counts as a tap and opens the console.
    drag->OnPointerClick(e);
    EXPECT_TRUE(mgr->FullPanel->activeSelf());
}

TEST_F(DebugTest, SpaceNames) {
    // Names are padded to 12 characters, counted as characters and not as bytes: 3 + 9 spaces
    // here, 8 + 4 for "BundleID". A name of 15 characters is longer than that and gets no padding.
    EXPECT_EQ(LogPanelMgr::GetSpaceString("游戏名", "x"), "游戏名         :      x");
    EXPECT_EQ(LogPanelMgr::GetSpaceString("BundleID", "y"), "BundleID    :      y");
    EXPECT_EQ(LogPanelMgr::GetSpaceString("Max Used Memory", "1"), "Max Used Memory:      1");
}
