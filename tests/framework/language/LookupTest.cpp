/*
 * Checks how a group number and a line number become a text, how arguments fill its pattern, and
 * what comes back when something is wrong. A failed lookup gives an empty string, whereas
 * registering with a bad pair or an empty action gives a fixed error text that is also written to
 * the component, if there is one. A LogCapture is opened around the calls to tell logged failures
 * from silent ones.
 */
#include "tests/framework/language/LanguageFixture.h"

using engine::FormatArgs;

class LookupTest : public LanguageTest {
protected:
    void SetUp() override {
        LanguageTest::SetUp();
        LanguageMgr::Init();
        // A fatal failure in SetUp keeps the test body from running, so a failed load shows up
        // here and not as a series of missing groups.
        ASSERT_TRUE(LanguageMgr::languageData());
    }
};

TEST_F(LookupTest, LinesByGroupAndOneBasedLine) {
    struct Case {
        int group, line;
        FormatArgs args;
        std::string text;
        std::string log;  // "" : nothing logged
    };
    // Lines count from 1 and group 1 has five of them, so 0 and 6 lie just outside. The message
    // joins group and line with a hyphen, which is why line -3 of group 2 reads "2--3".
    const Case cases[] = {
        {1, 1, {}, "Hour", ""},
        {2, 2, {}, "Cafe", ""},
        {1, 0, {}, "", "第二个语言下标越界: 1-0 !"},
        {1, 6, {}, "", "第二个语言下标越界: 1-6 !"},
        {2, -3, {}, "", "第二个语言下标越界: 2--3 !"},
        {7, 1, {}, "", "找不到第一个多语言下标: 7 !"},
        {1, 2, {}, "Gold {0}", ""},  // no arguments: braces kept as written
        {1, 2, {int32_t{250}}, "Gold 250", ""},
        {1, 3, {int32_t{7}}, "Lv.07", ""},
        {1, 4, {std::string("3"), int32_t{9}}, "3 of 9", ""},
        {1, 5, {2.5f}, "2.5", ""},
        {1, 5, {engine::BigInteger::Parse("123456789012345678901234567890")}, "123456789012345678901234567890", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "-" << c.line);
        // Each row gets its own capture, so "nothing logged" and "logged once" refer to this call
        // alone.
        engine::LogCapture log;
        EXPECT_EQ(LanguageMgr::GetTranstionStr(c.group, c.line, c.args), c.text);
        if (c.log.empty())
            EXPECT_TRUE(log.Entries().empty());
        else
            EXPECT_EQ(log.Count(c.log), 1u);
    }
    // Arguments can also be passed directly, mixing text and numbers, without building a
    // FormatArgs.
    EXPECT_EQ(LanguageMgr::GetTranstionStr(1, 4, "a", 2), "a of 2");
}

TEST_F(LookupTest, APatternTheArgumentsDoNotFitIsLoggedAndShownAsWritten) {
    engine::LogCapture log;
    // {1} has no argument, so the pattern is left whole; it is not filled in part as "1 of {1}".
    EXPECT_EQ(LanguageMgr::GetTranstionStr(1, 4, FormatArgs{int32_t{1}}), "{0} of {1}");
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
}

TEST_F(LookupTest, PairForms) {
    engine::LogCapture log;
    const std::vector<int32_t> pair{2, 1}, tooLong{2, 1, 1}, empty;
    EXPECT_EQ(LanguageMgr::GetTranstionStr(pair), "Shop");
    // A list that is not exactly two long gives an empty string without a log entry, unlike the
    // null pointer below and unlike registration, which reports a wrong length.
    EXPECT_EQ(LanguageMgr::GetTranstionStr(tooLong), "");
    EXPECT_EQ(LanguageMgr::GetTranstionStr(empty), "");
    EXPECT_TRUE(log.Entries().empty());
    // The cast selects the overload that takes a pointer to a list.
    EXPECT_EQ(LanguageMgr::GetTranstionStr(static_cast<const std::vector<int32_t>*>(nullptr)), "");
    EXPECT_TRUE(log.Contains("数组为空"));
}

TEST_F(LookupTest, WholeGroup) {
    EXPECT_EQ(LanguageMgr::GetLanguageArr(2), (std::vector<std::string>{"Shop", "Cafe"}));
    engine::LogCapture log;
    EXPECT_TRUE(LanguageMgr::GetLanguageArr(9).empty());
    EXPECT_TRUE(log.Contains("找不到第一个多语言下标: 9 !"));
}

TEST_F(LookupTest, NoTextsLoadedReadsAsEveryGroupMissing) {
    // Without data the lookup reports the group as missing, the same message as for an unknown
    // group.
    LanguageMgr::SetLanguageData(nullptr);
    engine::LogCapture log;
    EXPECT_EQ(LanguageMgr::GetTranstionStr(1, 1), "");
    EXPECT_TRUE(log.Contains("找不到第一个多语言下标: 1 !"));
}

TEST_F(LookupTest, RegisteredTextsShowTheirLine) {
    engine::ui::Text* plain = NewText("Plain");
    engine::ui::Text* gold = NewText("Gold");
    // An argument registration first, then one without: the latter shows the braces as stored.
    EXPECT_EQ(LanguageMgr::SetTranstionStr(gold, 1, 2, {int32_t{5}}), "Gold 5");
    EXPECT_EQ(LanguageMgr::SetTranstionStr(plain, 1, 2), "Gold {0}");
    EXPECT_EQ(plain->text, "Gold {0}");
    // An int converted to text takes no number format.
    engine::ui::Text* lv = NewText("Lv");
    // GetTranstionStr formats the same int32_t 7 as "Lv.07". Registration turns it into the string
    // "7" first, while an int64_t stays a number and keeps the two digits.
    EXPECT_EQ(LanguageMgr::SetTranstionStr(lv, 1, 3, {int32_t{7}}), "Lv.7");
    EXPECT_EQ(LanguageMgr::SetTranstionStr(lv, 1, 3, {int64_t{7}}), "Lv.07");
    // Without a component the group and line form returns an empty string, not the error text of
    // the pair form.
    EXPECT_EQ(LanguageMgr::SetTranstionStr(nullptr, 1, 1), "");
}

TEST_F(LookupTest, RegistrationErrors) {
    engine::ui::Text* t = NewText("T");
    const std::vector<int32_t> shortPair{1};
    struct Case {
        std::function<std::string()> call;
        std::string log;
    };
    // The calls are stored as functions so that each one runs inside the capture opened for it in
    // the loop.
    const Case cases[] = {
        {[&] { return LanguageMgr::SetTranstionStr(nullptr, std::vector<int32_t>{1, 1}); }, "Text为空"},
        {[&] { return LanguageMgr::SetTranstionStr(t, static_cast<const std::vector<int32_t>*>(nullptr)); }, "数组为空"},
        {[&] { return LanguageMgr::SetTranstionStr(t, shortPair); }, "多语言数组长度不对"},
        {[&] { return LanguageMgr::SetTranstionStr(t, LanguageMgr::TextAction{}); }, "设置多语言错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // Set anew for each case, so the error text found after the loop was written by the last
        // one.
        t->text = "before";
        engine::LogCapture log;
        EXPECT_EQ(c.call(), "多语言错误!");
        EXPECT_TRUE(log.Contains(c.log));
    }
    EXPECT_EQ(t->text, "多语言错误!");
    // A refused registration leaves no entry, so a later language change has nothing to run for
    // it.
    EXPECT_EQ(LanguageMgr::RegisteredTextCount(), 0u);
    EXPECT_EQ(LanguageMgr::RegisteredActionCount(), 0u);
}
