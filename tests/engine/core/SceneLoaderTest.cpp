/*
 * Loads scenes and templates from JSON text and checks the objects, field values and references
 * that come out, or the messages logged when the text is wrong. SetUp registers Door under the
 * field names the JSON uses, which has to precede a load that names the type. Unknown types or
 * fields and malformed files refuse the whole scene, while a bad field value is logged and the
 * rest still loads.
 */
#include "WorldFixture.h"
#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneLoader.h"

using namespace engine;

namespace {

struct Door : Component {
    int width = 0;
    std::string label;
    bool open = false;
    Vector3 offset;
    Handle<GameObject> target;
    bool sawTargetInAwake = false;
    // Remembers whether the reference was already filled in when Awake ran; looking at target
    // after the load could not tell.
    void Awake() override { sawTargetInAwake = static_cast<bool>(target); }
};

class SceneFiles : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ComponentRegistry::Get()
            .Register<Door>("Door")
            .Field("width", &Door::width)
            .Field("label", &Door::label)
            .Field("open", &Door::open)
            .Field("offset", &Door::offset)
            .Field("target", &Door::target);
    }
};

}  // namespace

TEST_F(SceneFiles, BuildsObjectsFieldsAndReferencesBeforeAwake) {
    // Exit is inactive, yet the reference from Front must reach it; the path starts at a root
    // object and names each level.
    scenes["Mall"] = R"({"objects": [
        {"name": "Hall", "tag": "Room", "layer": 3, "position": [1, 2, 3], "children": [
            {"name": "Exit", "active": false}]},
        {"name": "Front", "components": [{"type": "Door", "fields": {
            "width": 4, "label": "main", "open": true, "offset": [0, 1, 0], "target": {"ref": "Hall/Exit"}}}]}
    ]})";
    ASSERT_TRUE(world().LoadSceneNow("Mall"));
    GameObject* front = world().Find("Front");
    ASSERT_NE(front, nullptr);
    Door* d = front->GetComponent<Door>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->width, 4);
    EXPECT_EQ(d->label, "main");
    EXPECT_TRUE(d->open);
    EXPECT_EQ(d->offset.y, 1);
    ASSERT_TRUE(d->target);
    EXPECT_EQ(d->target->name(), "Exit");
    EXPECT_FALSE(d->target->activeSelf());
    EXPECT_TRUE(d->sawTargetInAwake);
    GameObject* hall = world().Find("Hall");
    EXPECT_EQ(hall->tag(), "Room");
    EXPECT_EQ(hall->layer(), 3);
    EXPECT_EQ(hall->transform()->position().z, 3);
}

TEST_F(SceneFiles, RefusesUnknownTypesAndFieldsNamingFileObjectAndType) {
    struct Case {
        const char* text;
        const char* expect;
    };
    for (Case c : {Case{R"({"objects": [{"name": "Box", "components": [{"type": "Nope"}]}]})",
                        "Scene file 'Bad', object 'Box': unknown component type 'Nope'"},
                   Case{R"({"objects": [{"name": "Box", "components": [{"type": "Door", "fields": {"depth": 1}}]}]})",
                        "Scene file 'Bad', object 'Box', type 'Door': unknown field 'depth'"},
                   Case{R"({"objects": 5})", "Scene file 'Bad' has no \"objects\" list"},
                   Case{"{not json", "Scene file 'Bad' is not valid JSON"}}) {
        scenes["Bad"] = c.text;
        // A fresh capture per case, so a message logged for an earlier text cannot satisfy this
        // one.
        LogCapture log;
        EXPECT_FALSE(world().LoadSceneNow("Bad"));
        EXPECT_TRUE(log.Contains(c.expect)) << c.text;
        EXPECT_EQ(world().ActiveScene()->name(), "Untitled");  // the current scene stays
    }
}

TEST_F(SceneFiles, BadFieldValuesAreLoggedAndTheRestLoads) {
    // width gets a string and target a path that leads to no object; both are logged, and label is
    // still set from the same field list.
    scenes["Mall"] = R"({"objects": [{"name": "Front", "components": [{"type": "Door", "fields": {
        "width": "wide", "target": {"ref": "Nowhere"}, "label": "ok"}}]}]})";
    LogCapture log;
    EXPECT_TRUE(world().LoadSceneNow("Mall"));
    EXPECT_TRUE(log.Contains("field 'width': expected a number"));
    EXPECT_TRUE(log.Contains("field 'target': no object at 'Nowhere'"));
    EXPECT_EQ(world().Find("Front")->GetComponent<Door>()->label, "ok");
}

TEST_F(SceneFiles, TemplatesInstantiateUnderAParent) {
    // The path in the reference starts with the template's own root name, Car, and has to resolve
    // inside each copy.
    auto tmpl = SceneLoader::ParseTemplate(
        R"({"object": {"name": "Car", "rect": true, "rectTransform": {"sizeDelta": [30, 40]},
            "components": [{"type": "Door", "fields": {"target": {"ref": "Car/Wheel"}}}],
            "children": [{"name": "Wheel"}]}})",
        "Car");
    ASSERT_TRUE(tmpl);
    GameObject* parent = GameObject::Create("Lot");
    GameObject* a = SceneLoader::Instantiate(tmpl, parent->transform());
    GameObject* b = SceneLoader::Instantiate(tmpl, parent->transform());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(parent->transform()->childCount(), 2u);
    EXPECT_EQ(a->rectTransform()->sizeDelta.y, 40);
    // Both copies sit under one parent with the same names inside, so a lookup by name across the
    // whole world could hand both doors the same wheel; each target must hang under its own car.
    EXPECT_EQ(a->GetComponent<Door>()->target->transform()->parent(), a->transform());
    EXPECT_EQ(b->GetComponent<Door>()->target->transform()->parent(), b->transform());
}
