// The resource catalog: every name the code loads is declared by the folder that loads it, the
// shipped data holds each one, a data folder missing one of each kind fails `--validate` with
// the missing name, and what a running mall loads is all declared.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Registrations.h"
#include "engine/BundleArchive.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "framework/resources/ResourceCatalog.h"
#include "debug/InputTestMgr.h"
#include "player/PlayerDataMgr.h"
#include "support/BootedGame.h"
#include "support/ProcessState.h"
#include "support/ScratchDir.h"
#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;

std::string Shipped() { return std::string(IDLEMALL_BINARY_DIR) + "/data"; }
fs::path BundleDir(const fs::path& data) { return data / "StreamingAssets" / "AllAssetBundles" / "Andriod"; }

std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + "\n";
    return s;
}

// Rewrites a bundle without one entry.
void DropEntry(const fs::path& bundle, const std::string& entry) {
    const uint64_t offset = static_cast<uint64_t>(Vantor::EncryptHelpTools::GetKey());
    std::vector<std::pair<std::string, std::string>> kept;
    {
        auto archive = engine::BundleArchive::Open(bundle.string(), offset);
        ASSERT_TRUE(archive) << bundle;
        for (const auto& name : archive->EntryNames())
            if (name != entry) kept.emplace_back(name, *archive->Read(name));
        ASSERT_EQ(kept.size() + 1, archive->EntryNames().size()) << entry << " in " << bundle;
    }
    ASSERT_TRUE(engine::BundleArchive::Write(bundle.string(), offset, kept));
}

class ResourceCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::ResetProcessState();
        RegisterGameFolders();
    }
    void TearDown() override { test_support::ResetProcessState(); }
};

TEST_F(ResourceCatalogTest, TheShippedDataHoldsEveryDeclaredName) {
    const auto names = ResourceCatalog::ReadDataFolder(Shipped());
    // The names of the play-through's reports, among the rest.
    for (const ResourceName& n : {ResourceName::Sprite("specialevent", "event_lottery"), ResourceName::Template("TaskTips"),
                                  ResourceName::Template("ToComplete"), ResourceName::Skeleton("manager_3", "manager_3"),
                                  ResourceName::Skeleton("card_1015", "card_1015"), ResourceName::Template("Women_1_1"),
                                  ResourceName::Template("Man_2_1"), ResourceName::Template("Man_2_2")})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n.Text();
    EXPECT_GT(names.size(), 600u);
    const auto missing = ResourceCatalog::ValidateDataFolder(Shipped());
    EXPECT_TRUE(missing.empty()) << Joined(missing);
}

TEST_F(ResourceCatalogTest, ADataFolderMissingOneOfEachKindFailsWithEachName) {
    const auto dir = test_support::FreshTestDir("resourcecatalog");
    const fs::path data = dir / "data";
    fs::copy(Shipped(), data, fs::copy_options::recursive);
    const fs::path ab = BundleDir(data);
    fs::remove(ab / "fruiticon.ab");                                                  // an atlas
    DropEntry(ab / "roleicon.ab", "role_1003.texture.json");                           // a sprite of an atlas
    fs::remove(ab / "tasktips.ab");                                                   // a template
    DropEntry(ab / "manager_3.ab", "manager_3_SkeletonData.asset.skeleton.json");     // a skeleton beside a figure
    fs::remove(ab / "women_1_1.ab");                                                  // a card's figure by model + chapter
    fs::remove(ab / "click1.ab");                                                     // a sound
    DropEntry(ab / "goldicon.ab", "money_6.texture.json");                            // a reward flight's coin
    DropEntry(ab / "goldicon.ab", "workerClip_20.texture.json");                      // and manager card
    DropEntry(ab / "battlemgrtypebg.ab", "Battle_Level_BG_0.texture.json");            // a new save's battle map
    fs::remove(data / "Resources" / "Ai" / "Student" / "Twoman003.json");           // a built-in agent
    const std::string text = Joined(ResourceCatalog::ValidateDataFolder(data.string()));
    for (const char* part : {"bundle fruiticon.ab is not shipped", "sprite RoleIcon/role_1003 is not in bundle roleicon.ab",
                             "bundle tasktips.ab is not shipped (template TaskTips)",
                             "skeleton manager_3/manager_3_SkeletonData.asset is not in bundle manager_3.ab",
                             "bundle women_1_1.ab is not shipped (template Women_1_1)", "bundle click1.ab is not shipped",
                             "agent Student/Twoman003 is not shipped", "sprite GoldIcon/money_6 is not in bundle goldicon.ab",
                             "sprite GoldIcon/workerClip_20 is not in bundle goldicon.ab",
                             "sprite BattleMgrTypeBG/Battle_Level_BG_0 is not in bundle battlemgrtypebg.ab"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    int status = 0;
    const std::string out = test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --validate --data-dir " + data.string(), status);
    EXPECT_NE(status, 0) << out;
    EXPECT_NE(out.find("bundle women_1_1.ab is not shipped"), std::string::npos) << out;
    fs::remove_all(dir);
}

// A pooled marker whose tag a tap handles must carry a collider: the catalog parses the template.
TEST_F(ResourceCatalogTest, ATappedTemplateWithoutItsColliderIsRefused) {
    const auto dir = test_support::FreshTestDir("resourcecatalog-tap");
    const fs::path data = dir / "data";
    fs::copy(Shipped(), data, fs::copy_options::recursive);
    const fs::path bundle = BundleDir(data) / "ailazyui.ab";
    const uint64_t offset = static_cast<uint64_t>(Vantor::EncryptHelpTools::GetKey());
    std::string text;
    {
        auto archive = engine::BundleArchive::Open(bundle.string(), offset);
        ASSERT_TRUE(archive);
        auto doc = nlohmann::json::parse(*archive->Read("AiLazyUI.template.json"));
        auto& comps = doc["object"]["components"];
        comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return c["type"] == "BoxCollider"; }), comps.end());
        text = doc.dump();
    }
    ASSERT_TRUE(engine::BundleArchive::Write(bundle.string(), offset, {{"AiLazyUI.template.json", text}}));
    const std::string found = Joined(ResourceCatalog::ValidateDataFolder(data.string()));
    EXPECT_NE(found.find("template AiLazyUI: AiLazyUI has a tapped tag and no collider"), std::string::npos) << found;
    fs::remove_all(dir);
}

// A skeleton the code plays by its skins, animations and events must hold them, each event
// raised after its animation starts: the wish-house card stripped of a skin and an animation,
// its reveal's "Boom" moved to the start, is refused on each.
TEST_F(ResourceCatalogTest, ASkeletonLackingASkinAnAnimationOrAnEventInTimeIsRefused) {
    const auto dir = test_support::FreshTestDir("resourcecatalog-skeleton");
    const fs::path data = dir / "data";
    fs::copy(Shipped(), data, fs::copy_options::recursive);
    const fs::path bundle = BundleDir(data) / "choice3packpanel.ab";
    const std::string entry = "Choice3Card_SkeletonData.asset.skeleton.json";
    const uint64_t offset = static_cast<uint64_t>(Vantor::EncryptHelpTools::GetKey());
    std::vector<std::pair<std::string, std::string>> entries;
    {
        auto archive = engine::BundleArchive::Open(bundle.string(), offset);
        ASSERT_TRUE(archive);
        for (const auto& name : archive->EntryNames()) entries.emplace_back(name, *archive->Read(name));
    }
    bool found = false;
    for (auto& [name, text] : entries) {
        if (name != entry) continue;
        found = true;
        auto doc = nlohmann::json::parse(text);
        doc["skins"] = nlohmann::json::array({{{"name", "1"}}});
        doc["animations"].erase("notChosen");
        doc["animations"]["chosen"]["events"][0]["time"] = 0;  // at the start: a track never crosses it
        text = doc.dump();
    }
    ASSERT_TRUE(found) << entry;
    ASSERT_TRUE(engine::BundleArchive::Write(bundle.string(), offset, entries));
    const std::string text = Joined(ResourceCatalog::ValidateDataFolder(data.string()));
    const std::string card = "skeleton Choice3PackPanel/Choice3Card_SkeletonData.asset";
    for (const std::string& part : {card + " has no skin \"2\"", card + " has no animation \"notChosen\"",
                                    card + ": animation \"chosen\" raises \"Boom\" at 0"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    fs::remove_all(dir);
}

// What a busy mall loads in play is all declared: a name built in code that nobody declared
// would escape the validator.
class ResourceCatalogRunTest : public test_support::BootedGame {};

TEST_F(ResourceCatalogRunTest, WhatARunningMallLoadsIsDeclared) {
    ResourceCatalog::Record(true);
    InputTestMgr::Inst()->CreatAi = true;
    Run("wait 5");
    auto* mgr = Vantor::PlayerDataMgr::Inst();
    mgr->SetGold(engine::BigInteger(int64_t{1000000000000000}), false, -1);
    mgr->SetMallStar(2500, -1);
    for (const char* line : {"build 1", "build 2", "build 3", "build 4", "wait 60", "build wc", "build canteen", "build vending",
                             "wait 90", "open MallSkillPanel", "open MallManagtPanel index=2", "open CardCollectionPanel",
                             "open QuestPanel", "open TurntablePanel", "open StoreRoomPanel index=0", "open ToiletsPanel",
                             "open FoodCourtPanel", "open StorePanel", "wait 5"})
        Run(line);
    const auto loaded = ResourceCatalog::Loaded();
    ResourceCatalog::Record(false);
    const size_t named = std::count_if(loaded.begin(), loaded.end(), [](const ResourceName& n) { return n.bundle != "RoleBody"; });
    ASSERT_GT(named, 40u) << "the run opened its screens";
    EXPECT_TRUE(loaded.count(ResourceName::Sprite("fruiticon", "fruit_1"))) << "the tech screen's icons";
    const auto declared = ResourceCatalog::ReadDataFolder(std::string(IDLEMALL_BINARY_DIR) + "/data");
    std::string undeclared;
    for (const ResourceName& n : loaded) {
        // The clothes pieces are named by the reference models' catalogue, which the layout
        // validator checks piece by piece.
        if (n.kind == ResourceName::Kind::Agent && n.bundle == "RoleBody") continue;
        if (std::find(declared.begin(), declared.end(), n) == declared.end()) undeclared += n.Text() + "\n";
    }
    EXPECT_TRUE(undeclared.empty()) << "loaded but not declared:\n" << undeclared;
}

}  // namespace
