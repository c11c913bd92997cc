/*
 * Checks where a panel comes from: a factory registered under the key is used if there is one,
 * otherwise the bundle of that name supplies a template. A key with neither gives null and at
 * least one logged error.
 */
#include "app/Registrations.h"
#include "ResourcesFixture.h"
#include "engine/Log.h"
#include "framework/resources/BundlePanelLoader.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIMgrLoader.h"

namespace {

// Exists only so that GetComponent can prove the panel was built by the factory.
class CodePanel : public UIBase {};

class PanelTemplates : public ResourcesTest {};

}  // namespace

TEST_F(PanelTemplates, FactoryPanelsFirstThenTheBundleNamedByTheKey) {
    RegisterGameFolders();
    WriteManifest({{"bundlepanel.ab", {}}});
    // No factory is registered for this key, so the loader has to fall back to the bundle.
    WriteBundle("bundlepanel.ab",
                {{"bundlepanel.template.json", R"({"object": {"name": "BundlePanel", "rect": true}})"}});
    Vantor::PanelFactory::Register("codepanel", [] {
        auto* go = engine::GameObject::Create("CodePanel", nullptr, true);
        go->AddComponent<CodePanel>();
        return go;
    });
    BundlePanelLoader loader;
    engine::GameObject* code = loader.LoadPanel("codepanel", "codepanel");
    ASSERT_NE(code, nullptr);
    EXPECT_NE(code->GetComponent<CodePanel>(), nullptr);
    engine::GameObject* fromBundle = loader.LoadPanel("bundlepanel", "bundlepanel");
    ASSERT_NE(fromBundle, nullptr);
    EXPECT_EQ(fromBundle->name(), "BundlePanel");
    engine::LogCapture log;
    EXPECT_EQ(loader.LoadPanel("nopanel", "nopanel"), nullptr);
    EXPECT_GE(log.CountLevel(engine::LogLevel::Error), 1u);
}
