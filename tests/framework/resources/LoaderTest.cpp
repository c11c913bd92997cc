// The loader's caches, typed loads, unloading, fonts and the sweep.
#include "ResourcesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/world/Audio.h"

// Prepares the manifest, in which panel.ab needs atlas.ab, and the fonts. The panel and atlas
// bundles themselves are left to the tests that need them. Init is also left to each test, so
// bundles can be written first.
class LoaderTest : public ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        WriteManifest({{"panel.ab", {"atlas.ab"}}, {"atlas.ab", {}}});
        WriteFonts();
    }
};

TEST_F(LoaderTest, TemplatesAreCachedAndEveryInstanceIsNew) {
    WriteBundle("shopagent.ab", {Template("ShopAgent")});
    ResMgr* mgr = Init();
    auto t1 = mgr->LoadObjPfefab("ShopAgent");
    ASSERT_TRUE(t1);
    // The same handle comes back, so the template was read once and then remembered.
    EXPECT_EQ(mgr->LoadObjPfefab("ShopAgent"), t1);
    engine::Transform* a = mgr->LoadGameobj("ShopAgent");
    engine::Transform* b = mgr->LoadGameobj("ShopAgent");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->gameObject()->name(), "ShopAgent");
    // Making instances leaves the remembered template in place.
    EXPECT_EQ(mgr->LoadObjPfefab("ShopAgent"), t1);
}

// The sprite cache ignores the bundle name, so two bundles with a texture of the same name share
// whichever was loaded first. Texture names therefore have to be unique across bundles that go
// through LoadTexture.
TEST_F(LoaderTest, SpritesAreKeyedByTextureNameAlone) {
    WriteBundle("first.ab", {Texture("Coin", 64, 32)});
    WriteBundle("second.ab", {Texture("Coin", 16, 16), Texture("Gem", 10, 20)});
    ResMgr* mgr = Init();
    engine::ui::Sprite s1 = mgr->LoadTexture("First", "Coin");
    ASSERT_TRUE(s1);
    EXPECT_EQ(s1.size.x, 64);
    EXPECT_EQ(s1.size.y, 32);
    // The second bundle's own Coin is never read: the first one's sprite comes back.
    engine::ui::Sprite s2 = mgr->LoadTexture("Second", "Coin");
    EXPECT_EQ(s2, s1);
    EXPECT_EQ(s2.size.x, 64);

    auto all = mgr->LoadAllTexture("Second");
    ASSERT_EQ(all.size(), 2u);
    // LoadAllTexture goes past that cache: it gives the 16 wide Coin although LoadTexture has just
    // returned the 64 wide one for the same bundle.
    EXPECT_EQ(all["Coin"].size.x, 16);  // a fresh map from the bundle itself
    EXPECT_EQ(all["Gem"].size.y, 20);
}

// Each row makes one failing request and names the text it must log. In the row with another kind,
// the entry Hello exists, but as text, so asking for a clip counts as missing. The template and
// instance rows ask for the same name and both must log, so a failed template is not remembered.
TEST_F(LoaderTest, MissingThingsLogTheirTexts) {
    WriteBundle("ui.ab", {Text("Hello", "hi")});
    ResMgr* mgr = Init();
    struct Case {
        const char* what;
        std::function<bool()> run;  // true when something was returned
        const char* log;
    };
    const Case cases[] = {
        {"typed asset", [&] { return bool(mgr->LoadAsset<engine::TextAsset>("ui", "Nope")); }, "加载:ui:Nope错误！！"},
        {"asset of another kind", [&] { return bool(mgr->LoadAsset<engine::AudioClipAsset>("ui", "Hello")); },
         "加载:ui:Hello错误！！"},
        {"asset in a missing bundle", [&] { return bool(mgr->LoadAsset<engine::TextAsset>("Gone", "X")); },
         "加载:Gone:X错误！！"},
        {"template", [&] { return bool(mgr->LoadObjPfefab("NoSuchPanel")); }, "加载:NoSuchPanel错误！！"},
        {"instance", [&] { return mgr->LoadGameobj("NoSuchPanel") != nullptr; }, "加载:NoSuchPanel错误！！"},
        {"all of a missing bundle", [&] { return !mgr->LoadAllAssets<engine::TextAsset>("Gone").empty(); },
         "加载:Gone错误！！"},
        {"cache entry", [&] { mgr->RemoveAssetBundCache("never.ab"); return false; }, "找不到ab包:never.ab的缓存"},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so a text logged by an earlier row cannot satisfy a later
        // one.
        engine::LogCapture logs;
        EXPECT_FALSE(c.run()) << c.what;
        EXPECT_TRUE(logs.Contains(c.log)) << c.what;
    }
    engine::LogCapture logs;
    EXPECT_FALSE(mgr->LoadTexture("ui", "NoTexture"));  // a missing texture is silent
    EXPECT_EQ(logs.CountLevel(engine::LogLevel::Error), 0u);
}

// The end of an entry's file name decides its kind, and the rest is the name to ask for:
// Hit.clip.json is the clip Hit. The skeleton keeps ".asset" in its name, because only
// ".skeleton.json" is taken off.
TEST_F(LoaderTest, TypedLoadsFindEntriesByKind) {
    WriteBundle("misc.ab", {Text("Quest_1_JsonData", "[1]"),
                            {"Hit.clip.json", R"({"length": 1.5})"},
                            {"Hero_SkeletonData.asset.skeleton.json", R"({"bones": []})"},
                            Text("B", "b")});
    ResMgr* mgr = Init();
    auto byStem = mgr->LoadAsset<engine::TextAsset>("misc", "Quest_1_JsonData");
    // A text asset is found with or without its ".txt".
    auto byFile = mgr->LoadAsset<engine::TextAsset>("misc", "Quest_1_JsonData.txt");
    ASSERT_TRUE(byStem);
    ASSERT_TRUE(byFile);
    EXPECT_EQ(byStem->text, "[1]");
    auto clip = mgr->LoadAsset<engine::AudioClipAsset>("Misc", "Hit");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 1.5f);
    ASSERT_NE(clip->clip, nullptr);
    EXPECT_EQ(clip->clip->name, "Hit");
    EXPECT_TRUE(mgr->LoadAsset<engine::SkeletonData>("misc", "Hero_SkeletonData.asset"));
    auto texts = mgr->LoadAllAssets<engine::TextAsset>("misc");
    // The clip and the skeleton are left out, as only text assets were asked for.
    ASSERT_EQ(texts.size(), 2u);
    // B comes first although it was written last, so the result does not follow the order of
    // writing.
    EXPECT_EQ(texts[0]->name(), "B");
}

// Compares the two ways of closing a bundle. UnloadAsset closes it and its dependencies but leaves
// loaded assets usable; ForceUnloadAsset also destroys the assets loaded from it. Both accept a
// logical name or a file name.
TEST_F(LoaderTest, UnloadKeepsAssetsForceUnloadDestroysThem) {
    WriteBundle("panel.ab", {Template("Panel"), Text("Info", "x")});
    WriteBundle("atlas.ab", {Texture("Icon", 4, 4), Text("Other", "y")});
    ResMgr* mgr = Init();
    auto info = mgr->LoadAsset<engine::TextAsset>("Panel", "Info");
    auto other = mgr->LoadAsset<engine::TextAsset>("atlas", "Other");
    ASSERT_TRUE(info);
    ASSERT_NE(mgr->GetAssetBundCache("atlas.ab"), nullptr);  // opened as a dependency

    mgr->UnloadAsset("Panel");
    EXPECT_EQ(mgr->GetAssetBundCache("panel.ab"), nullptr);
    EXPECT_EQ(mgr->GetAssetBundCache("atlas.ab"), nullptr);  // its dependency goes too
    EXPECT_TRUE(info);
    EXPECT_TRUE(other);
    EXPECT_EQ(info->text, "x");

    auto tmpl = mgr->LoadObjPfefab("Panel");  // reopens panel.ab (and atlas.ab)
    // A new object from the reopened bundle, separate from info, which came from the first
    // opening. That is why the forced unload ends this one and spares info.
    auto again = mgr->LoadAsset<engine::TextAsset>("panel", "Info");
    ASSERT_TRUE(tmpl);
    engine::LogCapture logs;
    mgr->ForceUnloadAsset("panel.ab");
    EXPECT_EQ(mgr->GetAssetBundCache("panel.ab"), nullptr);
    EXPECT_EQ(mgr->GetAssetBundCache("atlas.ab"), nullptr);
    EXPECT_NE(mgr->GetAssetBundCache("normal_font.ab"), nullptr);  // unrelated bundles stay open
    EXPECT_FALSE(again);
    EXPECT_FALSE(tmpl);
    EXPECT_TRUE(info);  // taken from the earlier, already closed bundle
    // The loader still remembers the template, now a destroyed object, and does not notice.
    auto remembered = mgr->LoadObjPfefab("Panel");
    EXPECT_FALSE(remembered);
    // A destroyed object is told apart from one that was never found. Callers have to test the
    // handle after a forced unload, since this lookup logs nothing.
    EXPECT_TRUE(remembered.IsDestroyedObject());
    EXPECT_EQ(logs.CountLevel(engine::LogLevel::Error), 0u);

    // Bundles that are not open are passed over silently.
    mgr->UnloadAsset("NeverOpened");
    mgr->ForceUnloadAsset("NeverOpened");
    EXPECT_EQ(logs.CountLevel(engine::LogLevel::Error), 0u);
}

// Uses the plain fixture because LoaderTest writes all four fonts. Only the ES_FR bundle exists
// here, so the other three must be missed, in the order in which Init loads them.
TEST_F(ResourcesTest, FontsLoadAtInitAndMissingOnesLogInOrder) {
    WriteManifest({});
    WriteBundle("es_fr_font.ab", {{"ES_FR_Font.font.json", "{}"}});
    engine::LogCapture logs;
    ResMgr* mgr = Init();
    EXPECT_FALSE(mgr->NormalFont);
    EXPECT_TRUE(mgr->ES_FR_Font);
    EXPECT_EQ(mgr->ES_FR_Font->name(), "ES_FR_Font");
    EXPECT_FALSE(mgr->JP_KR_Font);
    EXPECT_FALSE(mgr->Thai_Font);
    std::vector<std::string> missing;
    // The Thai message is just the font's name, so whole texts are compared; a search for part of
    // a text could also match other messages.
    for (const auto& t : logs.Texts())
        if (t == "找不到通用字体" || t == "找不到ES_FR_Font" || t == "找不到JP_KR_Font" || t == "Thai_Font")
            missing.push_back(t);
    EXPECT_EQ(missing, (std::vector<std::string>{"找不到通用字体", "找不到JP_KR_Font", "Thai_Font"}));
}

TEST_F(LoaderTest, AllFourFontsPresent) {
    ResMgr* mgr = Init();
    EXPECT_TRUE(mgr->NormalFont);
    EXPECT_TRUE(mgr->ES_FR_Font);
    EXPECT_TRUE(mgr->JP_KR_Font);
    EXPECT_TRUE(mgr->Thai_Font);
}

// At scale 2 each 0.25 s step is 0.5 s of game time. The first 596 steps reach 298 s, 8 more reach
// 302 s and pass the first sweep at 300, and 600 more reach 602 s and pass the second at 600.
TEST_F(LoaderTest, SweepRunsEvery300SecondsOfScaledTime) {
    Init();
    auto& world = engine::World::Get();
    engine::Time::setTimeScale(2.0f);
    // 149 s of real time are 298 s of game time: not yet.
    for (int i = 0; i < 149 * 4; ++i) world.Step(0.25f);
    EXPECT_EQ(engine::Assets::SweepCount(), 0u);
    for (int i = 0; i < 2 * 4; ++i) world.Step(0.25f);
    EXPECT_EQ(engine::Assets::SweepCount(), 1u);
    for (int i = 0; i < 150 * 4; ++i) world.Step(0.25f);
    EXPECT_EQ(engine::Assets::SweepCount(), 2u);
    // The scale is static state, so it is put back. The checks above are EXPECT, which does not
    // leave the test early, so this line is reached even when one fails.
    engine::Time::setTimeScale(1.0f);
}

TEST_F(LoaderTest, SweepDropsAssetsNothingReferences) {
    WriteBundle("misc.ab", {Text("A", "a"), Text("B", "b")});
    ResMgr* mgr = Init();
    // This handle stays alive through the sweep, while the one for B ends with its inner block
    // just before it.
    auto keep = mgr->LoadAsset<engine::TextAsset>("misc", "A");
    { auto dropped = mgr->LoadAsset<engine::TextAsset>("misc", "B"); }
    size_t fonts = 4;
    // Init has already loaded the four fonts and the manifest, so they count beside the assets of
    // misc.ab: 4 + 1 + 1 = 6.
    EXPECT_EQ(engine::Assets::UnloadUnusedAssets(), fonts + 1 /*manifest*/ + 1);
    EXPECT_TRUE(keep);
}
