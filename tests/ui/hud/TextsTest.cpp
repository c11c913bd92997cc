// What a player reads on the main screens in each offered language: every screen opened by the
// HUD's buttons and a tap on a shop, read through `show`. No placeholder is left in, a Chinese
// screen holds no English word, and each figure stands under the caption that says what it is.
// The language is switched as a player does, in the settings, and stays after a restart.
#include "support/BootedGame.h"
#include "support/ProcessState.h"
#include "support/RestartGame.h"
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "framework/language/LanguageMgr.h"
#include "player/ChapterData.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"

namespace {

bool Has(const std::string& out, const std::string& what) { return out.find(what) != std::string::npos; }

class TextsTest : public test_support::PlayingGame {
protected:
    // The screens a player opens from the HUD, each shown and closed again: (panel, how to open,
    // how to close).
    struct Screen {
        const char* panel;
        std::vector<std::string> open;
        std::string close;
    };
    std::string ReadScreens() {
        // Enough to see the shop's upgrades and the building list's prices.
        Mgr()->SetGold(engine::BigInteger(100000) - Mgr()->GetCurGold(-1), false, -1);
        const Screen screens[] = {
            {"TopmostPanel", {}, ""},
            {"MainMenuPanel", {}, ""},
            {"MallManagtPanel", {"press MainMenuPanel forms_btn", "toggle MallManagtPanel Toggle1_toggle on"}, ""},
            {"MallManagtPanel", {"toggle MallManagtPanel Toggle2_toggle on"}, ""},
            {"MallManagtPanel", {"toggle MallManagtPanel Toggle3_toggle on"}, "press MallManagtPanel CloseBtn_Btn"},
            {"ChapterMapPanel", {"press MainMenuPanel Map_btn"}, "press ChapterMapPanel CloseBtn_Btn"},
            {"SettingPanel", {"press MainMenuPanel Setting_Btn"}, "press SettingPanel SettingClose_Btn"},
            {"MallSkillPanel", {"press MainMenuPanel Science_btn"}, "press MallSkillPanel CloseBtn_Btn"},
            {"QuestPanel", {"press MainMenuPanel Task_btn"}, "press QuestPanel Close_btn"},
            {"StoreRoomPanel", {"tap ShopRoom0"}, ""},
            {"StoreRoomPanel_Details", {"press StoreRoomPanel msg_btn"}, "press StoreRoomPanel_Details CloseBtn_Btn"},
            {"StoreRoomPanel", {}, "press StoreRoomPanel Close_btn"},
        };
        std::string all;
        for (const Screen& s : screens) {
            for (const auto& line : s.open) Run(line);
            const std::string shown = Run(std::string("show ") + s.panel);
            EXPECT_FALSE(Has(shown, "no shown panel")) << s.panel << " did not open: " << Run("panels");
            all += shown + "\n";
            if (!s.close.empty()) Run(s.close);
        }
        return all;
    }
    void Switch(int row) {
        Run("press MainMenuPanel Setting_Btn");
        Run("press SettingPanel currentLanguageBtn");
        Run("press SettingPanel languageRow" + std::to_string(row));
        Run("press SettingPanel SettingClose_Btn");
    }
    static Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }
    // Words of Latin letters outside rich-text tags, but for the marks every language shows so.
    static std::set<std::string> LatinWords(const std::string& text) {
        static const std::set<std::string> kMarks{"MAX", "VIP", "LV", "Lv", "X", "x", "AD", "i", "II", "K", "M", "B", "T"};
        std::set<std::string> out;
        const std::string plain = std::regex_replace(text, std::regex("<[^>]*>"), "");
        // Only what the player reads: the text after a widget's name.
        std::istringstream lines(plain);
        for (std::string line; std::getline(lines, line);) {
            // A widget's line: "[button] NAME "LABEL" (state)" reads its quoted label, a text's
            // "NAME: TEXT" what follows the name.
            std::string read;
            if (line.find("  [") == 0) {
                const size_t q = line.find('"');
                read = q == std::string::npos ? "" : line.substr(q + 1, line.rfind('"') - q - 1);
            } else if (const size_t at = line.find(": "); at != std::string::npos) {
                read = line.substr(at + 2);
            }
            static const std::regex word("[A-Za-z]+");
            for (auto it = std::sregex_iterator(read.begin(), read.end(), word); it != std::sregex_iterator(); ++it)
                if (!kMarks.count(it->str()) && it->str().size() > 1) out.insert(it->str());
        }
        return out;
    }
};

}  // namespace

TEST_F(TextsTest, EveryMainScreenReadsInEachLanguage) {
    // Rows of the settings' language list: English, Simplified and Traditional Chinese.
    for (int row : {1, 2, 3}) {
        SCOPED_TRACE("language row " + std::to_string(row));
        Switch(row);
        const std::string all = ReadScreens();
        EXPECT_FALSE(std::regex_search(all, std::regex("\\{[0-9in]\\}"))) << "a placeholder left in:\n" << all;
        if (row == 1) {
            EXPECT_TRUE(Has(all, "[button] Science_btn \"Tech\"")) << all;
            continue;
        }
        // The language list names English in English; nothing else on a Chinese screen is.
        std::set<std::string> latin = LatinWords(all);
        latin.erase("English");
        EXPECT_TRUE(latin.empty()) << "English words on a Chinese screen: " << ::testing::PrintToString(latin) << "\n" << all;
    }
}

// Each figure's caption says what the figure is (the English wording, caption by caption).
TEST_F(TextsTest, EachFigureStandsUnderItsOwnCaption) {
    Run("press MainMenuPanel forms_btn");
    std::string shown = Run("show MallManagtPanel");
    EXPECT_TRUE(Has(shown, "Title_Text: Build")) << "the building list's title: " << shown;
    Run("toggle MallManagtPanel Toggle2_toggle on");
    shown = Run("show MallManagtPanel");
    for (const char* caption : {"Title_Text: Mall Data", "dataDec1_Text: Customers in shops", "dataDec2_Text: Average purchase rate",
                                "dataDec4_Text: Customers lost", "studentSuccRobeDec_text: Purchase rate"})
        EXPECT_TRUE(Has(shown, caption)) << caption << "\n" << shown;
    Run("press MallManagtPanel CloseBtn_Btn");
    Run("tap ShopRoom0");
    shown = Run("show StoreRoomPanel");
    for (const char* caption : {"priceRec_text: Price", "successRateDec_text: Deal rate"})
        EXPECT_TRUE(Has(shown, caption)) << caption << "\n" << shown;
    Run("press StoreRoomPanel msg_btn");
    shown = Run("show StoreRoomPanel_Details");
    for (const char* caption : {"head1_Text: Revenue", "head2_Text: Deal rate", "head3_Text: Stars", "prob1name_text: Earnings:",
                                "prob2name_text: Stars:", "prob3name_text: Deal rate:"})
        EXPECT_TRUE(Has(shown, caption)) << caption << "\n" << shown;
    // The review prompt asks for a rating; the ranking's header names the ranking.
    EXPECT_EQ(LanguageMgr::GetTranstionStr(69, 2), "Rate now");
    EXPECT_EQ(LanguageMgr::GetTranstionStr(76, 1), "Mall Ranking");
}

// The HUD's labels come from the language files: switched to Chinese they read Chinese, and so
// they do after the game starts again.
TEST_F(TextsTest, TheHudFollowsTheLanguageAcrossARestart) {
    Switch(2);
    EXPECT_TRUE(Has(Run("show MainMenuPanel"), "[button] Science_btn \"科技\"")) << Run("show MainMenuPanel");
    Run("press MainMenuPanel Setting_Btn");
    const std::string settings = Run("show SettingPanel");
    for (const char* label : {"登录", "分享", "邮件", "隐私"}) EXPECT_TRUE(Has(settings, label)) << label << "\n" << settings;
    Run("press SettingPanel SettingClose_Btn");
    test_support::RestartGame(app, save, 5);
    Run("wait 10");
    EXPECT_TRUE(Has(Run("show MainMenuPanel"), "[button] Science_btn \"科技\"")) << Run("show MainMenuPanel");
    engine::Clock::UseSystem();
}
