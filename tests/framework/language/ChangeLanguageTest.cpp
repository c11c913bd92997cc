/*
 * Checks that texts, actions and fonts registered with the language code are brought up to date
 * when the language changes. A test registers a Text through SetTranstionStr, which fills it at
 * once, then switches the language and reads the same component again. Registrations have to
 * replace earlier ones for the same component and must not outlive it.
 */
#include "tests/framework/language/LanguageFixture.h"
#include "framework/language/TextExtension.h"

class ChangeLanguageTest : public LanguageTest {
protected:
    void SetUp() override {
        LanguageTest::SetUp();
        LanguageMgr::Init();
    }
    // ChangeLanguage takes no argument and works from languageId, so the id has to be set first.
    void SwitchTo(int id) {
        languageId = id;
        LanguageMgr::ChangeLanguage();
    }
};

TEST_F(ChangeLanguageTest, RegisteredTextsFollowTheLanguage) {
    engine::ui::Text* title = NewText("Title");
    engine::ui::Text* gold = NewText("Gold");
    engine::ui::Text* nested = NewText("Nested");
    LanguageMgr::SetTranstionStr(title, 2, 1);
    int amount = 10;
    // The argument is kept with the registration: after the switch the new language's pattern is
    // filled with 10 again.
    LanguageMgr::SetTranstionStr(gold, 1, 2, {amount});
    // A nested pair is translated again on every run.
    LanguageMgr::SetTranstionStr(nested, 1, 4, {std::vector<int32_t>{2, 2}, 3});
    EXPECT_EQ(nested->text, "Cafe of 3");

    SwitchTo(16);
    EXPECT_EQ(title->text, "商店");
    EXPECT_EQ(gold->text, "金币 10");
    // Both the inner word and the pattern around it have changed, so the finished string cannot
    // have been reused.
    EXPECT_EQ(nested->text, "餐厅/3");
}

TEST_F(ChangeLanguageTest, RegisteringAgainKeepsOnlyTheLastText) {
    engine::ui::Text* t = NewText("T");
    LanguageMgr::SetTranstionStr(t, 2, 1);
    LanguageMgr::SetTranstionStr(t, 2, 2);
    EXPECT_EQ(LanguageMgr::RegisteredTextCount(), 1u);
    SwitchTo(16);
    EXPECT_EQ(t->text, "餐厅");
}

TEST_F(ChangeLanguageTest, TextFunctionRunsBeforeTheAction) {
    engine::ui::Text* t = NewText("T");
    LanguageMgr::SetTranstionStr(t, 2, 1);
    std::vector<std::string> seen;
    // The action runs once while registering and once in the switch, hence two entries in seen. It
    // is kept beside the earlier group and line registration of the same Text and does not replace
    // it.
    const std::string shown = LanguageMgr::SetTranstionStr(t, [t, &seen] {
        seen.push_back(t->text);
        t->text = "[" + LanguageMgr::GetTranstionStr(1, 1) + "]";
    });
    // The returned string is what the action left in the text.
    EXPECT_EQ(shown, "[Hour]");
    SwitchTo(16);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], "商店");  // the function had rewritten it first
    EXPECT_EQ(t->text, "[小时]");
}

TEST_F(ChangeLanguageTest, DestroyedComponentsAreSkipped) {
    engine::ui::Text* kept = NewText("Kept");
    engine::ui::Text* gone = NewText("Gone");
    engine::ui::Text* goneToo = NewText("GoneToo");
    int actionRuns = 0;
    LanguageMgr::SetTranstionStr(kept, 2, 1);
    LanguageMgr::SetTranstionStr(gone, 2, 2);
    // The action holds a plain pointer to its component. Running it after the component is
    // destroyed would write through a dangling pointer, so actionRuns must stay at the single run
    // made while registering.
    LanguageMgr::SetTranstionStr(goneToo, [&actionRuns, goneToo] {
        ++actionRuns;
        goneToo->text = "x";
    });
    engine::World::Get().DestroyImmediate(gone->gameObject());
    engine::World::Get().DestroyImmediate(goneToo->gameObject());

    SwitchTo(16);
    EXPECT_EQ(kept->text, "商店");
    EXPECT_EQ(actionRuns, 1);
    // The switch also drops the entries of destroyed components, leaving the one for kept.
    EXPECT_EQ(LanguageMgr::RegisteredTextCount(), 1u);
    EXPECT_EQ(LanguageMgr::RegisteredActionCount(), 0u);
}

TEST_F(ChangeLanguageTest, AFailedLoadLeavesNoTexts) {
    engine::ui::Text* t = NewText("T");
    LanguageMgr::SetTranstionStr(t, 2, 1);
    engine::LogCapture log;
    SwitchTo(12);  // "Hindi" has no file
    EXPECT_TRUE(log.Contains("多语言缺少配置:Hindi"));
    EXPECT_TRUE(log.Contains("加载多语言失败"));
    // The previous language is not kept as a fallback: the data is gone and the registered text is
    // emptied.
    EXPECT_FALSE(LanguageMgr::languageData());
    EXPECT_EQ(t->text, "");
}

TEST_F(ChangeLanguageTest, FontsFollowTheLanguage) {
    ResMgr* res = ResMgr::Inst();
    // Just these two fonts are provided, and the call with 11 further down counts on its font
    // being absent.
    res->NormalFont = engine::AssetPtr<engine::Font>(std::make_shared<engine::Font>("Normal_Font"));
    res->JP_KR_Font = engine::AssetPtr<engine::Font>(std::make_shared<engine::Font>("JP_KR_Font"));
    engine::GameObject* go = engine::GameObject::Create("Label");
    engine::ui::Text* text = go->AddComponent<engine::ui::Text>();
    AutoSetFont* font = go->AddComponent<AutoSetFont>();
    // AutoSetFont is in AllText and has set the font by the end of this step, so the checks must
    // come after it.
    engine::World::Get().Step(engine::World::kFrameDelta);  // Start
    ASSERT_EQ(AutoSetFont::AllText().size(), 1u);
    EXPECT_EQ(text->font, "Normal_Font");

    languageId = 3;
    LanguageMgr::ChangeLanguage();
    EXPECT_EQ(text->font, "JP_KR_Font");
    // A font that failed to load leaves the text as it is.
    font->SetFontByID(11);
    EXPECT_EQ(text->font, "JP_KR_Font");

    engine::World::Get().DestroyImmediate(go);
    LanguageMgr::ChangeLanguage();  // the destroyed one is skipped
}

TEST_F(ChangeLanguageTest, SetTextRegistersALineWithoutArguments) {
    engine::ui::Text* t = NewText("Label");
    EXPECT_EQ(TextExtension::SetText(t, 1, 2), "Gold {0}");  // shown as stored
    EXPECT_EQ(LanguageMgr::RegisteredTextCount(), 1u);
    SwitchTo(16);
    TextExtension::SwitchTextLanguage();  // nothing left to do after the change
    EXPECT_EQ(t->text, "金币 {0}");
    engine::LogCapture log;
    // Group 9 does not exist, so the text is empty and the lookup error is logged.
    EXPECT_EQ(TextExtension::SetText(t, 9, 1), "");
    EXPECT_TRUE(log.Contains("找不到第一个多语言下标: 9 !"));
}
