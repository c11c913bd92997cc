// Opening bundles: names, the byte offset, dependencies, cycles and the manifest.
#include "ResourcesFixture.h"
#include "framework/ResBundleLoader.h"

// A logical name is lowered and gets ".ab"; a name that already ends in ".ab" does not get a
// second one.
TEST(BundleNames, LogicalNameToCacheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"LotteryIcon", "lotteryicon.ab"}, {"lotteryicon", "lotteryicon.ab"}, {"Normal_Font", "normal_font.ab"},
        {"gamedatas.ab", "gamedatas.ab"},  // manifest names are used as they are
    };
    for (auto [in, out] : cases) EXPECT_EQ(ResBundleLoader::BundleFileName(in), out) << in;
}

TEST_F(ResourcesTest, NamesAreCaseInsensitiveAndShareOneCacheEntry) {
    WriteManifest({});
    WriteBundle("lotteryicon.ab", {Texture("Star", 8, 4)});
    ResMgr* mgr = Init();
    // The cast is unchecked: it relies on Init having installed a ResBundleLoader.
    auto* loader = static_cast<ResBundleLoader*>(mgr->resLoader());
    engine::AssetBundle* a = loader->GetAssetBundle("LotteryIcon");
    engine::AssetBundle* b = loader->GetAssetBundle("lotteryicon");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    // Init has read the manifest too, yet the count is 1, so the manifest bundle is not part of
    // it.
    EXPECT_EQ(mgr->OpenBundleCount(), 1u);
    EXPECT_NE(mgr->GetAssetBundCache("lotteryicon.ab"), nullptr);
}

TEST_F(ResourcesTest, BundleDataStartsAtTheKeyOffset) {
    WriteManifest({});
    WriteBundle("padded.ab", {Text("A", "a")});  // junk prefix of Key() bytes
    // The same archive without its prefix: the game reads Key() bytes into it and fails.
    ASSERT_TRUE(engine::BundleArchive::Write((bundleDir / "bare.ab").string(), 0, {Text("A", "a")}));
    // Both files are on disk with the same content; only the prefix length differs, so the prefix
    // alone decides which one opens.
    ResMgr* mgr = Init();
    engine::LogCapture logs;
    EXPECT_NE(mgr->LoadAssetBundle("padded.ab"), nullptr);
    EXPECT_EQ(mgr->LoadAssetBundle("bare.ab"), nullptr);
    EXPECT_TRUE(logs.Contains("加载 bare.ab 出错！"));
    EXPECT_EQ(mgr->GetAssetBundCache("bare.ab"), nullptr);
    // A failure is not remembered: once the file is right, the next request opens it.
    WriteBundle("bare.ab", {Text("A", "a")});
    EXPECT_NE(mgr->LoadAssetBundle("bare.ab"), nullptr);
}

TEST_F(ResourcesTest, DependenciesOpenFirstDepthFirstInManifestOrder) {
    // a -> [b, c], b -> [d]; only a exists, so the failure logs show the order of opening.
    WriteManifest({{"a.ab", {"b.ab", "c.ab"}}, {"b.ab", {"d.ab"}}});
    WriteBundle("a.ab", {Text("A", "a")});
    ResMgr* mgr = Init();
    // Capture starts after Init, because the fonts missing in this test already log there.
    engine::LogCapture logs;
    // A failed dependency does not stop its parent: d.ab is missing but b.ab is still tried, and
    // a.ab opens although b.ab and c.ab both fail.
    EXPECT_NE(mgr->LoadAssetBundle("a.ab"), nullptr);
    std::vector<std::string> order;
    // The space after the first word matters: bundle failures have it, while asset failures have a
    // colon there.
    for (const auto& t : logs.Texts())
        if (t.starts_with("加载 ")) order.push_back(t);
    EXPECT_EQ(order, (std::vector<std::string>{"加载 d.ab 出错！", "加载 b.ab 出错！", "加载 c.ab 出错！"}));
    // Only direct dependencies are listed; d.ab, reached through b.ab, is absent.
    EXPECT_EQ(mgr->GetDependenciesAssets("a.ab"), (std::vector<std::string>{"b.ab", "c.ab"}));
}

TEST_F(ResourcesTest, SharedDependencyOpensOnce) {
    WriteManifest({{"x.ab", {"shared.ab"}}, {"y.ab", {"shared.ab"}}});
    for (const char* f : {"x.ab", "y.ab", "shared.ab"}) WriteBundle(f, {Text("A", "a")});
    ResMgr* mgr = Init();
    ASSERT_NE(mgr->LoadAssetBundle("x.ab"), nullptr);
    auto shared = mgr->GetAssetBundCache("shared.ab");
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(mgr->LoadAssetBundle("y.ab"), nullptr);
    // The same bundle as before y.ab was loaded, so the second request took it from the cache. The
    // count of 3 is x, y and shared.
    EXPECT_EQ(mgr->GetAssetBundCache("shared.ab"), shared);
    EXPECT_EQ(mgr->OpenBundleCount(), 3u);
}

// Opening goes a, b, c and then meets a again while a is still being opened. That step is logged
// and skipped, so the chain unwinds and all three bundles end up open.
TEST_F(ResourcesTest, DependencyCycleTerminatesWithALog) {
    WriteManifest({{"a.ab", {"b.ab"}}, {"b.ab", {"c.ab"}}, {"c.ab", {"a.ab"}}});
    for (const char* f : {"a.ab", "b.ab", "c.ab"}) WriteBundle(f, {Text("A", "a")});
    ResMgr* mgr = Init();
    engine::LogCapture logs;
    EXPECT_NE(mgr->LoadAssetBundle("a.ab"), nullptr);
    EXPECT_TRUE(logs.Contains("ab包依赖循环:a.ab"));
    EXPECT_EQ(mgr->OpenBundleCount(), 3u);
    // Unloading follows the same cycle and stops too.
    mgr->UnloadAsset("a");
    EXPECT_EQ(mgr->OpenBundleCount(), 0u);
}

TEST_F(ResourcesTest, MissingManifestLogsAndBundlesOpenAlone) {
    WriteFonts();
    WriteBundle("a.ab", {Text("A", "a")});
    // Capture has to start before Init, which is where the manifest is read.
    engine::LogCapture logs;
    ResMgr* mgr = Init();
    EXPECT_TRUE(logs.Contains("加载 Andriod 出错！"));
    EXPECT_FALSE(mgr->manifest());
    // Without a manifest the dependency list is empty rather than an error, so a.ab opens with
    // nothing before it. The fonts load the same way.
    EXPECT_TRUE(mgr->GetDependenciesAssets("a.ab").empty());
    EXPECT_NE(mgr->LoadAssetBundle("a.ab"), nullptr);
    EXPECT_TRUE(mgr->NormalFont);
}

// Here the bundle opens but holds no AssetBundleManifest entry. The text therefore names bundle
// and asset, unlike the text for a bundle that cannot be opened.
TEST_F(ResourcesTest, ManifestBundleWithoutItsAssetLogs) {
    WriteBundle("Andriod", {Text("Other", "x")});
    engine::LogCapture logs;
    ResMgr* mgr = Init();
    EXPECT_TRUE(logs.Contains("加载:Andriod:AssetBundleManifest错误！！"));
    EXPECT_FALSE(mgr->manifest());
}

TEST_F(ResourcesTest, InitSetsBundleModeAndSurvivesSceneLoads) {
    WriteManifest({});
    WriteFonts();
    // Starts from the other mode, so the check below proves that Init changed it.
    Vantor::GameConfig::GameSetting()->assetLoadMode = Vantor::AssetLoadMode::EditorMode;
    ResMgr* mgr = Init();
    EXPECT_EQ(Vantor::GameConfig::GameSetting()->assetLoadMode, Vantor::AssetLoadMode::AssetBundleMode);
    EXPECT_TRUE(mgr->IsInvoking("UnloadResousce"));
    // The handle turns false if the manager is destroyed, which the raw pointer could not show.
    engine::Handle<ResMgr> h(mgr);
    engine::World::Get().SetSceneSource([](const std::string&) { return std::optional<std::string>("{\"objects\": []}"); });
    engine::World::Get().LoadScene("Jump");
    // A few frames give the requested scene load time to take effect before the manager is
    // checked.
    for (int i = 0; i < 3; ++i) engine::World::Get().Step(engine::World::kFrameDelta);
    EXPECT_TRUE(h);
}
