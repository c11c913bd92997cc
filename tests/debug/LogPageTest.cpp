// The log page: rows by type and text, repeats with their count, the full store reusing the
// first row, lock and type switches in the key-value store, and a tapped row's stack trace.
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "tests/debug/DebugEnv.h"

using debug_test::DebugTest;
using engine::LogLevel;

namespace {

// Feeds messages to the manager and reads the page's visible rows back as strings, so each test
// covers the way from the store through the manager's callbacks to the screen. SetUp opens the
// console in full, takes the page instance and then empties both the store and the rows. The
// manager and page pointers belong to the current world, so a test that resets the world has to
// fetch them again.
class LogPage : public DebugTest {
protected:
    void SetUp() override {
        DebugTest::SetUp();
        mgr = OpenConsole();
        ASSERT_NE(mgr, nullptr);
        mgr->ShowFull();
        page = LogConsolePanel::Instance();
        ASSERT_NE(page, nullptr);
        mgr->ConsoleLogParmList.clear();
        page->ClearLog();
        rowsBefore = page->ShownRows().size();
    }
    std::vector<std::string> Rows() const { return page->ShownRows(); }
    LogPanelMgr* mgr = nullptr;
    LogConsolePanel* page = nullptr;
    size_t rowsBefore = 0;
};

}  // namespace

TEST_F(LogPage, NewItemsAddRowsAndRepeatsShowTheirCount) {
    mgr->ReceiveMessage("hello", "at A", LogLevel::Info);
    mgr->ReceiveMessage("careful", "at B", LogLevel::Warning);
    // The whole vector is compared, which fixes the order too: the oldest row comes first.
    ASSERT_EQ(Rows(), (std::vector<std::string>{"<color=white>hello</color>", "<color=yellow>careful</color>"}));
    // One message plus four repeats gives the count of 5 in the row. A row with a single
    // occurrence carries no number.
    for (int i = 0; i < 4; ++i) mgr->ReceiveMessage("hello", "at A", LogLevel::Info);
    EXPECT_EQ(Rows()[0], "<color=white>hello</color> (5)");
    EXPECT_EQ(Rows().size(), 2u) << "no new row for a repeat";
}

TEST_F(LogPage, TypeSwitchesAndTheTextFilterChooseTheRows) {
    mgr->ReceiveMessage("plain one", "", LogLevel::Info);
    mgr->ReceiveMessage("warn one", "", LogLevel::Warning);
    mgr->ReceiveMessage("error one", "", LogLevel::Error);
    mgr->ReceiveMessage("error two", "", LogLevel::Error);
    struct Case {
        bool normal, warning, error;
        std::string filter;
        size_t rows;
    };
    // The store holds one normal, one warning and two error items. The type switches and the text
    // must both match: warning and error with "two" leaves only "error two", while all types with
    // "one" leaves three rows.
    const Case cases[] = {
        {true, true, true, "", 4}, {false, true, true, "", 3}, {false, false, true, "", 2},
        {true, false, false, "", 1}, {true, true, true, "one", 3}, {false, true, true, "two", 1},
        {true, true, true, "nothing", 0},
    };
    for (const Case& c : cases) {
        page->m_normalLogToggle->setIsOn(c.normal);
        page->m_warningLogToggle->setIsOn(c.warning);
        page->m_errorLogToggle->setIsOn(c.error);
        page->m_filterInput->setText(c.filter);
        // The filter is applied when editing ends, so the event is raised here as the input field
        // would do when the player finishes typing.
        page->m_filterInput->onEndEdit.Invoke(c.filter);
        EXPECT_EQ(Rows().size(), c.rows) << c.normal << c.warning << c.error << " '" << c.filter << "'";
    }
    // Each type switch is kept as 1 or 0 and read back by a new page.
    EXPECT_EQ(engine::KeyValueStore::GetInt("LogConsole_m_normalLog", -1), 1);
    page->m_errorLogToggle->setIsOn(false);
    // The default of -1 tells a switch stored as off from a key that was never written.
    EXPECT_EQ(engine::KeyValueStore::GetInt("LogConsole_m_errorLog", -1), 0);
}

TEST_F(LogPage, SwitchesReadTheStoreAndDefaultOnExceptTheLock) {
    EXPECT_FALSE(page->m_lock);
    EXPECT_TRUE(page->m_normalLog && page->m_warningLog && page->m_errorLog);
    // The lock is turned on and the warnings off, each the opposite of its default, so the values
    // read later can only come from the store.
    page->m_lockToggle->setIsOn(true);
    page->m_warningLogToggle->setIsOn(false);
    EXPECT_EQ(engine::KeyValueStore::GetInt("LogConsole_m_lock", -1), 1);
    // A console built again reads them.
    engine::World::Get().Reset();
    // Resetting the world removed the old console but left the key-value store alone. The console
    // is registered again and a new one is built from the same template.
    DebugConsole::Register();
    mgr = OpenConsole();
    mgr->ShowFull();
    LogConsolePanel* again = LogConsolePanel::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->m_lock);
    EXPECT_FALSE(again->m_warningLog);
    EXPECT_TRUE(again->m_lockToggle->isOn());
    EXPECT_FALSE(again->m_warningLogToggle->isOn());
}

TEST_F(LogPage, TheViewFollowsTheNewestRowUnlessLocked) {
    for (int i = 0; i < 30; ++i) mgr->ReceiveMessage("line " + std::to_string(i), "", LogLevel::Info);
    auto* scroll = page->m_scrollRect.get();
    // Position 1 is the top of the list and 0 the bottom. The view is moved to the top first, so
    // that a return to 0 can only come from the new message.
    scroll->setVerticalNormalizedPosition(1);
    mgr->ReceiveMessage("newest", "", LogLevel::Info);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    page->m_lockToggle->setIsOn(true);
    scroll->setVerticalNormalizedPosition(1);
    mgr->ReceiveMessage("newer", "", LogLevel::Info);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "locked: the view stays";
}

TEST_F(LogPage, AFullStoreReusesTheFirstRowForTheNewItem) {
    // 199 items are the most the store keeps. The next one reaches the limit and drops m0, whose
    // row is moved to the end and given the new text, so the number of rows stays the same.
    for (int i = 0; i < 199; ++i) mgr->ReceiveMessage("m" + std::to_string(i), "", LogLevel::Info);
    const size_t rows = Rows().size();
    mgr->ReceiveMessage("the newest", "", LogLevel::Info);
    EXPECT_EQ(Rows().size(), rows) << "no new row";
    EXPECT_EQ(Rows().back(), "<color=white>the newest</color>");
}

TEST_F(LogPage, ATappedRowShowsItsStackTraceAndClearHidesTheRows) {
    mgr->ReceiveMessage("boom", "Frame::One\nFrame::Two\n", LogLevel::Error);
    ASSERT_FALSE(page->m_momoItemIDList.empty());
    // The last entry of the list is the row just added; pressing it goes through the UI as a tap
    // would.
    LogID* row = page->m_momoItemIDList.back().get();
    EXPECT_EQ(engine::ui::UiDriver::Press(row->gameObject()), engine::ui::PressResult::Pressed);
    EXPECT_EQ(page->m_detailText->text, "<color=white>Frame::One\nFrame::Two\n</color>");
    // Clearing empties the rows on screen but not the store, which is why the item is listed again
    // at the end of this test.
    engine::ui::UiDriver::Press(page->m_clearLogBtn->gameObject());
    EXPECT_TRUE(Rows().empty());
    // Hidden and shown again, the page lists the whole store.
    mgr->ShowPage(1);
    // With the page hidden there is nobody to draw new rows; showing it again rebuilds them from
    // the store.
    EXPECT_FALSE(static_cast<bool>(mgr->OnLogReceive)) << "callbacks are cleared while hidden";
    mgr->ShowPage(0);
    EXPECT_EQ(Rows().size(), 1u);
}
