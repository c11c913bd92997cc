/*
 * Checks the transform and game object helpers, the loader of the encrypted SDK parameters, and a
 * component that passes a target's position to a material. The helper tests build small object
 * trees and step frames before judging what was destroyed. The parameter tests ship a pass phrase
 * and a record as two resource files, then ask the loader for the parsed result. That loader keeps
 * its result between calls, so a test that tries several inputs resets it in between.
 */
#include "tests/support/TestPaths.h"
#include <filesystem>

#include "StartupFixture.h"
#include "engine/Log.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "framework/helpers/GameObjectExtension.h"
#include "framework/startup/SdkParamLoader.h"
#include "framework/helpers/TransformExtension.h"

using namespace engine;

namespace {
class Extensions : public StartupTest {};
class ServiceParams : public StartupTest {
protected:
    const std::string pass = "a-pass-phrase-of-28-bytes!!!";
    // Only the phrase is scrambled here. The record is written as given, so callers encrypt it
    // themselves or pass a broken one on purpose.
    void Ship(const std::string& phrase, const std::string& record) {
        WriteResource("ModulesAssets/GameData1.bytes",
                      Vantor::EncryptHelpTools::GetSimpleEncyptStr(phrase, Vantor::EncryptHelpTools::GetKey()));
        WriteResource("ModulesAssets/GameData2.txt", record);
    }
};
}  // namespace

TEST_F(Extensions, DestroyAllChildTakesEveryDepthButNotItself) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", a->transform());
    // An inactive grandchild covers both claims at once: the walk goes below the first level and
    // does not skip disabled objects.
    b->SetActive(false);
    // Handles turn false once their object is gone, so they can be tested after the frame, when
    // the raw pointers a and b may no longer be used.
    Handle<GameObject> ha(a), hb(b), hr(root);
    GameObject* lone = GameObject::Create("lone");
    TransformExtension::DestroyAllChild(lone->transform());
    TransformExtension::DestroyAllChild(root->transform());
    Frames(1);
    EXPECT_TRUE(hr);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    EXPECT_NE(World::Get().Find("lone"), nullptr);
}

TEST_F(Extensions, IdentityAndCanvasHelpers) {
    GameObject* parent = GameObject::Create("p");
    // An offset parent makes world and local zero differ. Identity puts the child at world (0, 0,
    // 0), while LocalIdentity puts it on the parent, at world (5, 5, 5).
    parent->transform()->setPosition({5, 5, 5});
    GameObject* child = GameObject::Create("c", parent->transform(), true);
    child->transform()->setLocalScale({3, 3, 3});
    TransformExtension::Identity(child->transform());
    EXPECT_EQ(child->transform()->position(), Vector3::Zero());
    EXPECT_EQ(child->transform()->localScale(), Vector3::One());
    TransformExtension::LocalIdentity(child->transform());
    EXPECT_EQ(child->transform()->position(), (Vector3{5, 5, 5}));
    RectTransform* rt = child->rectTransform();
    rt->sizeDelta = {10, 20};
    // Each helper changes one axis: the size goes from (10, 20) to (7, 20), and the anchored
    // position keeps its x of 0.
    GameObjectExtension::SetSizeWidth(rt, 7);
    GameObjectExtension::AnchorPosY(rt, 3);
    EXPECT_EQ(rt->sizeDelta, (Vector2{7, 20}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, 3}));
    GameObjectExtension::Hide(child);
    EXPECT_FALSE(child->activeSelf());
    // Layers by built-in name or number; an unknown name changes nothing.
    auto* t = child->transform();
    // The order matters, because the same object is used throughout: "9" sets the layer that
    // "Nope" and the out-of-range "40" must then leave at 9.
    const std::pair<const char*, int> layers[] = {{"UI", 5}, {"Ignore Raycast", 2}, {"9", 9}, {"Nope", 9}, {"40", 9}};
    for (const auto& [name, layer] : layers) {
        GameObjectExtension::Layer(t, name);
        EXPECT_EQ(child->layer(), layer) << name;
    }
    Handle<GameObject> h(child);
    GameObjectExtension::DestroySelfGracefully(h);
    Frames(1);
    EXPECT_EQ(GameObjectExtension::DestroySelfGracefully(h), nullptr);  // gone: nothing happens
}

TEST_F(ServiceParams, LoadsOnceAndCaches) {
    std::string record = R"({"maxSDKey": "k1", "fbAppID": "app", "maxAndoridRewardID": "r"})";
    Ship(pass, Vantor::EncryptHelpTools::AES_Encrypt(record, pass));
    const SDK_JiaMi_Parm* p = SdkParamLoader::GetSdkParam();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->maxSDKey, "k1");
    EXPECT_EQ(p->fbAppID, "app");
    EXPECT_EQ(p->maxAndoridRewardID, "r");
    // Comparing pointers, not contents, shows that the second call hands back the cached object.
    EXPECT_EQ(SdkParamLoader::GetSdkParam(), p);
}

TEST_F(ServiceParams, BadParametersGiveNoneAndNeverLogThePassPhrase) {
    struct Case {
        const char* what;
        std::string phrase;
        std::string record;
        // False means that no error is demanded, not that one is forbidden; the empty record is
        // the only such case.
        bool logs;
    };
    std::string good = Vantor::EncryptHelpTools::AES_Encrypt(R"({"maxSDKey": "k"})", pass);
    std::string otherKey = Vantor::EncryptHelpTools::AES_Encrypt(R"({"maxSDKey": "k"})", "another-phrase-of-24-byte");
    for (const Case& c : {Case{"short pass phrase", "short", good, true}, Case{"bad base64", pass, "@@@", true},
                          Case{"wrong key", pass, otherKey, true}, Case{"empty record", pass, "", false}}) {
        SdkParamLoader::ResetForTests();
        Ship(c.phrase, c.record);
        // Starts after the files are shipped, so it captures the load alone, and it ends with each
        // case, so the counts do not add up.
        LogCapture log;
        EXPECT_EQ(SdkParamLoader::GetSdkParam(), nullptr) << c.what;
        if (c.logs) { EXPECT_GE(log.CountLevel(LogLevel::Error), 1u) << c.what; }
        // Every captured message is searched, not only the errors.
        for (auto& t : log.Texts()) EXPECT_EQ(t.find(pass), std::string::npos) << c.what;
    }
    SdkParamLoader::ResetForTests();
    std::filesystem::remove_all(dir / "Resources" / "ModulesAssets");
    EXPECT_EQ(SdkParamLoader::GetSdkParam(), nullptr);
    // A later call tries again and succeeds once the resources are there.
    std::filesystem::create_directories(dir / "Resources" / "ModulesAssets");
    // There is no reset after the failed call above, so success here proves that a failure is not
    // cached.
    Ship(pass, good);
    ASSERT_NE(SdkParamLoader::GetSdkParam(), nullptr);
}

TEST_F(ServiceParams, ShippedPlaceholdersDecipher) {
    // Leaves the scratch folder for the source tree's data, so both the phrase and the record come
    // from the shipped files.
    Application::SetDataPath((std::string(IDLEMALL_SOURCE_DIR) + "/data"));
    const SDK_JiaMi_Parm* p = SdkParamLoader::GetSdkParam();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->maxSDKey.empty());
}

#include "framework/ui/Main.h"

TEST_F(Extensions, MainFeedsTheTargetPositionToTheMaterial) {
    GameObject* target = GameObject::Create("target");
    target->transform()->setPosition({1, 2, 3});
    auto* m = GameObject::Create("main")->AddComponent<Main>();
    m->mat = std::make_shared<engine::ui::Material>(nullptr);
    m->m_targetObj = Handle<Transform>(target->transform());
    Frames(2);
    // The position arrives as x, y and z with w at 0, so (1, 2, 3) becomes (1, 2, 3, 0).
    auto v = m->mat->GetVector(Main::kProperty);
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.z, 3);
    EXPECT_EQ(v.w, 0);
    // Destroyed at once, so the component already meets a dead handle in the next frame and has to
    // skip its update.
    World::Get().DestroyImmediate(target);
    Frames(1);  // a gone target leaves the last value
    EXPECT_EQ(m->mat->GetVector(Main::kProperty).y, 2);
}
