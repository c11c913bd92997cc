/*
 * Plays a written touch script against a scene loaded from JSON and compares the recorded UI
 * calls. It joins scene loading, touch input, ray casting and tap handling in one run.
 */
#include "TapFixture.h"
#include "engine/world/WorldComponents.h"

using namespace engine;

namespace {

// A mall scene from a file, played by a touch script: a tap, a drag, and a tap on a pile.
TEST_F(TapTest, SceneFileAndTouchScript) {
    // Comes before the load, so that the component type names in the JSON can be resolved.
    RegisterWorldComponents();
    scenes["Chapter_1"] = R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 100, 0], "rotation": [90, 0, 0],
         "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 96}}]},
        {"name": "ClickRayMgr", "components": [{"type": "ClickRayMgr"}]},
        {"name": "Rooms", "children": [
            {"name": "Room0", "tag": "ShopRoom", "position": [0, 0, 0],
             "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 2]}}]},
            {"name": "Room1", "tag": "ShopRoom", "position": [10, 0, 0],
             "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 2]}}]}]},
        {"name": "Pile", "tag": "CashierGoldUI", "position": [-10, 0, 0],
         "components": [{"type": "SphereCollider", "fields": {"radius": 1}},
                        {"type": "TapTargetStub", "fields": {"kind": "RoomCashierGoldUI"}}]}
    ]})";
    ASSERT_TRUE(world().LoadSceneNow("Chapter_1"));
    // Size 96 over half of 1920 pixels gives 10 pixels to a unit: x = 640 is world x 10, Room1,
    // and x = 440 is -10, the pile.
    ASSERT_EQ(Input::LoadScript("frame 3 began 640 960 0\n"
                                "frame 4 ended 640 960 0\n"     // Room1
                                "frame 6 began 540 960 0\n"
                                "frame 7 moved 600 960 0\n"     // a drag
                                "frame 8 ended 640 960 0\n"
                                "frame 10 began 440 960 0\n"
                                "frame 11 ended 445 962 0\n"),  // the pile
              0);
    Frames(12);
    // The drag ends on Room1 too but has moved 60 pixels, so it adds no call. The pile's touch
    // moves about 5.4 pixels, under the limit of 20, and counts.
    EXPECT_EQ(calls(), (std::vector<std::string>{"UIMgr.ShowUI StoreRoomPanel index=1",
                                                 "RoomCashierGoldUI.OnClick Pile true"}));
}

}  // namespace
