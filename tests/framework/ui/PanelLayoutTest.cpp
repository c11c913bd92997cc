// The panel toolkit: declarations checked against templates (the shipped ones and broken
// copies), the binder's reads, the generator's output being current, and `show`'s text.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>
#include "app/Registrations.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Console.h"
#include "app/GameApp.h"
#include "engine/Application.h"
#include "engine/BundleArchive.h"
#include "engine/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UiDriver.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "framework/resources/PanelTemplateFiles.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIMgr.h"
#include "tables/TableChapterProvider.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"
#include "tests/support/ProcessState.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Shell.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Fixed when the tests are built, so the source tree is found whatever folder the tests are
// started from.
const std::string kSource = IDLEMALL_SOURCE_DIR;

// A file that can't be opened gives an empty string, so callers that care about a missing file
// have to check for it first.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A registered panel's template in the source tree (before packing).
std::optional<std::string> SourceTemplate(const Vantor::PanelDecl& decl) {
    // A panel without a resource name has its template under data/Bundles, in a folder named after
    // the panel, with the file named by its key. One with a resource name is a plain JSON file
    // under data/Resources.
    fs::path p = decl.resource.empty() ? fs::path(kSource) / "data/Bundles" / decl.name /
                                             (Vantor::UIMgr::PanelKey(decl.name) + ".template.json")
                                       : fs::path(kSource) / "data/Resources" / (decl.resource + ".json");
    // No value, rather than an empty text, lets the check tell a missing template from a malformed
    // one.
    if (!fs::exists(p)) return std::nullopt;
    return ReadFile(p);
}

// The declarations are shared by the whole process. They are cleared and registered anew before
// each test, so a test that ended while it had a single panel registered doesn't affect the next.
class PanelLayout : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        Vantor::PanelDecls::ResetForTests();
        RegisterGameFolders();
    }
    void TearDown() override { engine::World::Get().Reset(); }
    // A wrong name fails the test but still has to return a reference, so it gives an empty
    // declaration. That one is static in order to outlive the call. The result otherwise points
    // into the registry and is good until the registry is reset.
    static const Vantor::PanelDecl& Decl(const std::string& name) {
        const Vantor::PanelDecl* s = Vantor::PanelDecls::Find(name);
        EXPECT_NE(s, nullptr) << name;
        static Vantor::PanelDecl none;
        return s ? *s : none;
    }
};

// Edits a template's JSON: the object at `path` (names from the root's children).
json* At(json& doc, const std::string& path) {
    // Walks down one name at a time: "FullPanel/TopBar" goes from the root to its child FullPanel,
    // then to that one's child TopBar. The pointer returned leads into the caller's document, so
    // an edit through it changes that document.
    json* o = &doc["object"];
    std::stringstream ss(path);
    for (std::string part; std::getline(ss, part, '/');) {
        json* next = nullptr;
        // For an object without children this adds a null entry, and looping over null does
        // nothing, so the walk ends with a null pointer below. If two children share a name, the
        // last one is taken.
        for (auto& c : (*o)["children"])
            if (c["name"] == part) next = &c;
        if (!next) return nullptr;
        o = next;
    }
    return o;
}

}  // namespace

TEST_F(PanelLayout, EveryShippedTemplateHoldsWhatItsCodeReads) {
    // With an empty registry the check below would pass without having looked at anything.
    ASSERT_GE(Vantor::PanelDecls::All().size(), 3u);
    const auto problems = Vantor::CheckPanels(SourceTemplate);
    // The message is built only if the check fails, so front() isn't called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(PanelLayout, BrokenCopiesAreReportedByPanelAndPath) {
    // One way to damage a shipped template and the exact text of the first problem it must
    // produce.
    struct Case {
        const char* panel;
        std::function<void(json&)> breakIt;
        const char* expected;
    };
    // Indexes count from the shipped templates: erasing child 3 leaves three pages of four, and
    // erasing component 1 takes the Button off the close button. A change in the order or number
    // of those entries means changing the index here too.
    const Case cases[] = {
        {"TipsPanel", [](json& d) { (*At(d, "TaskTipsBg_obj"))["name"] = "taskTips"; },
         "TipsPanel/TaskTipsBg_obj: no widget 'TaskTipsBg_obj' under the root"},
        {"TipsPanel",
         [](json& d) { (*At(d, "roomUnlockTips_obj/roomName_Text"))["components"] = json::array({{{"type", "Image"}}}); },
         "TipsPanel/roomUnlockTips_obj/roomName_Text: has no Text component"},
        {"TipsPanel", [](json& d) { d["object"]["components"] = json::array(); },
         "TipsPanel: the root object carries no TipsPanel component"},
        {"LogPanelMgr", [](json& d) { (*At(d, "FullPanel/Pages"))["children"].erase(3); },
         "LogPanelMgr/FullPanel/Pages: holds 3 items, the code reads at least 4"},
        {"LogPanelMgr", [](json& d) { (*At(d, "FullPanel/TopBar/CloseBtn"))["components"].erase(1); },
         "LogPanelMgr/FullPanel/TopBar/CloseBtn: has no Button component"},
        {"LogPanelMgr", [](json& d) { (*At(d, "FullPanel/Pages/LogConsole/Tools"))["children"].erase(1); },
         "LogPanelMgr/FullPanel/Pages/LogConsole/Tools/m_lockToggle: no widget 'm_lockToggle' under "
         "'FullPanel/Pages/LogConsole/Tools'"},
        {"LogPanelMgr", [](json& d) { (*At(d, "SmallPanel"))["components"][1]["type"] = "NoSuchType"; },
         "LogPanelMgr: Scene file 'LogPanelMgr', object 'SmallPanel': unknown component type 'NoSuchType'"},
    };
    for (const Case& c : cases) {
        const Vantor::PanelDecl& decl = Decl(c.panel);
        // Parsed again for each case, so the damage of one case isn't carried into the next.
        json doc = json::parse(*SourceTemplate(decl));
        c.breakIt(doc);
        std::vector<std::string> problems;
        {
            // A copy, because `decl` refers to an entry of the registry that the next line
            // empties.
            Vantor::PanelDecl only = decl;
            Vantor::PanelDecls::ResetForTests();
            Vantor::PanelDecls::Add(only);
            // Hands back the damaged text whichever panel is asked for; there is just the one
            // registered.
            problems = Vantor::CheckPanels([&](const Vantor::PanelDecl&) { return std::optional<std::string>(doc.dump()); });
            // Brings the full set back, since the next round looks its panel up there again.
            RegisterGameFolders();
        }
        // Stops the test here if nothing was reported, because the next line reads the first
        // entry.
        ASSERT_FALSE(problems.empty()) << c.expected;
        EXPECT_EQ(problems.front(), c.expected);
    }
}

// A list sized by the data: the management screen's building list and statistics hold one row
// per shop of the longest mall's sheet, and a sheet that outgrows the rows the code binds is a
// broken rule (not rows cut off without a word).
TEST_F(PanelLayout, AListTheDataSizesIsReportedWhenTheDataNeedsMoreRowsThanTheCodeBinds) {
    // The shipped tables, read as the game reads them.
    TableRegistry::ResetAll();
    TableLoadSettings::Reset();
    TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
    TableChapterProvider::Reset();
    engine::Application::SetDataPath(std::string(IDLEMALL_BINARY_DIR) + "/data");
    // Its destructor puts the process state back on every way out, including the early return of a
    // failed ASSERT below, so the loaded tables don't stay behind for other tests.
    struct Unload {
        ~Unload() { test_support::ResetProcessState(); }
    } unload;
    // A copy again: its row counts are changed below, and it has to survive the reset of the
    // registry.
    Vantor::PanelDecl decl = Decl("MallManagtPanel");
    const auto doc = SourceTemplate(decl);
    ASSERT_TRUE(doc.has_value());
    std::vector<std::string> sized;
    for (auto& w : decl.widgets)
        if (w.dataCount) {
            sized.push_back(w.path);
            // As shipped, the number of rows the data asks for is the number the code binds, so
            // one more row in the sheet already breaks the rule.
            EXPECT_EQ(w.dataCount(), w.minCount) << w.path << ": the shipped sheets fill the rows";
            // Pretends that the data has grown by two, 12 rows where the code binds 10. The number
            // is captured by value, so the function doesn't depend on this entry once the
            // declaration is copied into the registry.
            w.dataCount = [n = w.minCount] { return n + 2; };
        }
    // Pins down which lists of this panel are sized by data, in the order they are declared. A
    // further one has to be added here.
    EXPECT_EQ(sized, (std::vector<std::string>{"buildingPanel/rows", "schoolDataPanel/tabs"}));
    std::vector<std::string> problems;
    {
        Vantor::PanelDecls::ResetForTests();
        Vantor::PanelDecls::Add(decl);
        // The template is the shipped one, unchanged. The reports below therefore come from the
        // row counts alone.
        problems = Vantor::CheckPanels([&](const Vantor::PanelDecl&) { return doc; });
        RegisterGameFolders();
    }
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "MallManagtPanel/buildingPanel/rows: the data needs 12 items (one per StoreAreaBasic row), "
                            "the code binds 10",
                            "MallManagtPanel/schoolDataPanel/tabs: the data needs 12 items (one per StoreAreaBasic row), "
                            "the code binds 10"}));
}

// Runs the check on files laid out as in a built game: an encrypted bundle for one panel and plain
// JSON under Resources for the console.
TEST_F(PanelLayout, TheValidatorReadsBundlesAndResourcesOfABuiltDataFolder) {
    const fs::path dir = test_support::FreshTestDir("panels");
    // Only TipsPanel's bundle and a broken console: every other panel reports itself missing.
    const fs::path bundles = dir / "StreamingAssets/AllAssetBundles/Andriod";
    fs::create_directories(bundles);
    json tips = json::parse(*SourceTemplate(Decl("TipsPanel")));
    // The template goes in undamaged. It has to be packed with the key the game reads with, or the
    // panel would be reported along with the others.
    ASSERT_TRUE(engine::BundleArchive::Write((bundles / "tipspanel.ab").string(),
                                             static_cast<uint64_t>(Vantor::EncryptHelpTools::GetKey()),
                                             {{"tipspanel.template.json", tips.dump()}}));
    json console = json::parse(*SourceTemplate(Decl("LogPanelMgr")));
    (*At(console, "FullPanel/Pages/LogConsole/Detail/m_detailText"))["name"] = "detail";
    fs::create_directories(dir / "Resources/ModulesAssets");
    std::ofstream(dir / "Resources/ModulesAssets/LogPanel.json") << console.dump();

    const auto problems = PanelTemplateFiles::Validate(dir.string());
    // Compares whole messages but not their place in the list, as many other panels are reported
    // here too.
    auto has = [&](const std::string& m) { return std::find(problems.begin(), problems.end(), m) != problems.end(); };
    EXPECT_TRUE(has("GetResEffPanel: no template found in its bundle"));
    EXPECT_TRUE(has("LogPanelMgr/FullPanel/Pages/LogConsole/Detail/m_detailText: no widget 'm_detailText' under "
                    "'FullPanel/Pages/LogConsole/Detail'"));
    // The panel with the good bundle must not turn up in any message, which shows that its bundle
    // was found, opened and accepted.
    for (const auto& p : problems) EXPECT_EQ(p.find("TipsPanel"), std::string::npos) << p;
    fs::remove_all(dir);
}

namespace {
// Declares a text and a list of at least two nodes. The test builds the text but leaves the list
// out, so that one read succeeds and the other doesn't.
class ReadingPanel : public engine::Component {
public:
    static std::vector<Vantor::WidgetDecl> Widgets() {
        return {Vantor::Widget<engine::ui::Text>("title"), Vantor::Nodes("slots", 2)};
    }
};
}  // namespace

TEST_F(PanelLayout, TheBinderReadsOnlyWhatIsDeclaredAndSaysWhatIsMissing) {
    engine::GameObject* root = engine::GameObject::Create("ReadingPanel", nullptr, true);
    auto* panel = root->AddComponent<ReadingPanel>();
    engine::GameObject::Create("title", root->transform(), true)->AddComponent<engine::ui::Text>()->text = "hi";
    engine::LogCapture log;
    {
        Vantor::PanelBinder bind(*panel, ReadingPanel::Widgets());
        ASSERT_NE(bind.Get<engine::ui::Text>("title"), nullptr);
        // Still true although "slots" is missing from the panel: the binder finds that out when
        // the widget is read, not when it is constructed.
        EXPECT_TRUE(bind.ok());
        // The object exists, but it was declared as a Text. Asking for another type gives null and
        // a log line that names the type asked for.
        EXPECT_EQ(bind.Get<engine::ui::Image>("title"), nullptr);
        EXPECT_TRUE(log.Contains("ReadingPanel/title: read but not declared as Image"));
        // A missing list gives an empty result, so a loop over it does nothing; the failure shows
        // in the log and in ok().
        EXPECT_TRUE(bind.ChildObjects("slots").empty());
        EXPECT_TRUE(log.Contains("ReadingPanel/slots: no such widget in the template"));
        EXPECT_FALSE(bind.ok());
    }
}

// Runs the generator script as a separate process and judges it by exit status and output. First
// the templates in the source tree are checked against their descriptions, then small descriptions
// in a scratch folder are tried, some good and some to be refused.
TEST_F(PanelLayout, TheGeneratedTemplatesAreCurrentAndBadDescriptionsAreRefused) {
    int status = 0;
    // The paths are in quotes because the command goes through a shell, where a space would split
    // them.
    std::string out = test_support::Shell("python3 \"" + kSource + "/tools/gen_panels.py\" --check", status);
    EXPECT_EQ(status, 0) << out;
    const fs::path dir = test_support::FreshTestDir("genpanels");
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the script reads it.
    std::ofstream(dir / "Bad.yaml") << "panel: Bad\nwidgets:\n  - wobble x: {}\n";
    out = test_support::Shell("python3 \"" + kSource + "/tools/gen_panels.py\" --root \"" + dir.string() + "\" \"" +
                                  (dir / "Bad.yaml").string() + "\"",
                              status);
    EXPECT_NE(status, 0);
    // The exit status alone could come from some other failure, such as a missing interpreter, so
    // the reason is looked for as well.
    EXPECT_NE(out.find("unknown kind 'wobble'"), std::string::npos) << out;
    // A label that follows the language names a text the language files hold.
    std::ofstream(dir / "Lang.yaml") << "panel: Lang\nwidgets:\n  - button ok_btn: {lang: [80, 999], rect: \"fill\"}\n";
    out = test_support::Shell("python3 \"" + kSource + "/tools/gen_panels.py\" --root \"" + dir.string() + "\" \"" +
                                  (dir / "Lang.yaml").string() + "\"",
                              status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("lang [80, 999] is no text"), std::string::npos) << out;
    // The {n} in the name counts from 1, and each copy is moved by the step. The third row is at
    // -10 + 2 * -50 = -110.
    std::ofstream(dir / "Rows.yaml") << "panel: Rows\nwidgets:\n  - text row{n}: {repeat: 3, rect: \"t 100x40 @0,-10\", step: \"0,-50\"}\n";
    out = test_support::Shell("python3 \"" + kSource + "/tools/gen_panels.py\" --root \"" + dir.string() + "\" \"" +
                                  (dir / "Rows.yaml").string() + "\"",
                              status);
    ASSERT_EQ(status, 0) << out;
    // The folder keeps the panel's name as written, while the file name is in lower case.
    json rows = json::parse(ReadFile(dir / "data/Bundles/Rows/rows.template.json"));
    ASSERT_EQ(rows["object"]["children"].size(), 3u);
    EXPECT_EQ(rows["object"]["children"][2]["name"], "row3");
    EXPECT_EQ(rows["object"]["children"][2]["rectTransform"]["anchoredPosition"], json::array({0, -110}));
    // A skeleton a panel carries is written beside its template, as the code loads it; an event
    // after its animation's end is refused.
    std::ofstream(dir / "Cards.yaml") << "panel: Cards\nskeletons:\n  Card:\n    skins: [\"1\", \"2\"]\n"
                                         "    animations:\n      flip: {duration: 1, events: {Boom: 0.5}}\n";
    out = test_support::Shell("python3 \"" + kSource + "/tools/gen_panels.py\" --root \"" + dir.string() + "\" \"" +
                                  (dir / "Cards.yaml").string() + "\"",
                              status);
    ASSERT_EQ(status, 0) << out;
    // Read with the engine's own loader and not as plain JSON, so the test also fails if the
    // script and the loader disagree on the format.
    auto card = engine::ui::SkeletonDataAsset::FromJson("Card", ReadFile(dir / "data/Bundles/Cards/Card_SkeletonData.asset.skeleton.json"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->skins, (std::vector<std::string>{"1", "2"}));
    ASSERT_TRUE(card->FindAnimation("flip"));
    EXPECT_FLOAT_EQ(card->FindAnimation("flip")->duration, 1.0f);
    // The description maps a name to a time; the loaded asset holds pairs with the time first.
    EXPECT_EQ(card->FindAnimation("flip")->events, (std::vector<std::pair<float, std::string>>{{0.5f, "Boom"}}));
    // The same skeleton, but with the event at 1.5 s in an animation of 1 s.
    std::ofstream(dir / "Late.yaml") << "panel: Late\nskeletons:\n  Card:\n    skins: [\"1\"]\n"
                                        "    animations:\n      flip: {duration: 1, events: {Boom: 1.5}}\n";
    out = test_support::Shell("python3 \"" + kSource + "/tools/gen_panels.py\" --root \"" + dir.string() + "\" \"" +
                                  (dir / "Late.yaml").string() + "\"",
                              status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("event Boom at 1.5s falls outside the animation"), std::string::npos) << out;
    fs::remove_all(dir);
}

// Builds a small panel by hand with one object of each kind and compares the whole printed text,
// so order, indentation and wording all count.
TEST_F(PanelLayout, ShowPrintsTextsButtonsTogglesAndFieldsWithTheirState) {
    engine::GameObject* root = engine::GameObject::Create("DemoPanel", nullptr, true);
    // A null parent stands for the root, so the direct children don't have to name it.
    auto add = [&](const std::string& name, engine::Transform* parent) {
        return engine::GameObject::Create(name, parent ? parent : root->transform(), true);
    };
    add("title", nullptr)->AddComponent<engine::ui::Text>()->text = "Shop";
    engine::GameObject* buy = add("buy_btn", nullptr);
    buy->AddComponent<engine::ui::Image>();
    // Switched off so that the text in brackets differs from the toggle's, which stays
    // interactable.
    buy->AddComponent<engine::ui::Button>()->setInteractable(false);
    // The button's label is a child object. It is printed in quotes on the button's line and gets
    // no line of its own.
    add("Text", buy->transform())->AddComponent<engine::ui::Text>()->text = "Buy";
    engine::GameObject* tg = add("music", nullptr);
    tg->AddComponent<engine::ui::Image>();
    // Sets the state without raising the change event, as nothing but the printed "off" matters
    // here.
    tg->AddComponent<engine::ui::Toggle>()->SetIsOnWithoutNotify(false);
    engine::GameObject* hidden = add("secret", nullptr);
    hidden->AddComponent<engine::ui::Text>()->text = "hidden";
    // An inactive object is left out, so "secret" doesn't appear in the expected text.
    hidden->SetActive(false);
    EXPECT_EQ(Console::DescribePanel(root),
              "DemoPanel:\n  title: Shop\n  [button] buy_btn \"Buy\" (not interactable)\n  [toggle] music off (interactable)");
}
