// What the gateway and the timed systems learn of a loaded chapter: its build-sign anchors, its
// routes' points and its rooms; outside a mall, an empty scene.
#include "MallSceneEnv.h"

#include "mall/scene/MallScene.h"
#include "tables/AllTables.h"

namespace mall_test {
namespace {

using MallSceneAnswers = MallSceneTest;

TEST_F(MallSceneAnswers, ALoadedChapterGivesItsSignsRoutesAndRooms) {
    for (int chapter : {1, 2}) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        OpenShops(1);
        ASSERT_TRUE(Enter(chapter));
        MallScene& scene = MallScene::Get();
        EXPECT_EQ(scene.AllRoomCount(), 10);
        EXPECT_NE(scene.ShopRoomWaitOpen(1), nullptr) << "the next shop's sign anchor";
        EXPECT_EQ(scene.ShopRoomWaitOpen(10), nullptr);
        EXPECT_EQ(scene.ShopRoomWaitOpen(-1), nullptr);
        EXPECT_NE(scene.ToiletsWaitOpen(), nullptr);
        EXPECT_NE(scene.CanteenWaitOpen(), nullptr);
        EXPECT_NE(scene.CamTo_Office(), nullptr);
        // The monsters' walk to the door reads these points.
        for (auto [path, i] : {std::pair{"parking_Remove_Path", 0}, {"in_fountTODoor_Path", 2}, {"in_fountTODoor_Path", 3}})
            EXPECT_TRUE(scene.RoadPathPoint(path, i).has_value()) << path << " " << i;
        EXPECT_FALSE(scene.RoadPathPoint("in_fountTODoor_Path", 99).has_value());
        EXPECT_FALSE(scene.RoadPathPoint("no_such_path", 0).has_value());
    }
}

TEST_F(MallSceneAnswers, WithoutAMallItAnswersAsAnEmptyScene) {
    MallScene& scene = MallScene::Get();
    EXPECT_EQ(scene.AllRoomCount(), StoreAreaBasic_DataGetter::GetArrayLenth());
    EXPECT_EQ(scene.ShopRoomWaitOpen(0), nullptr);
    EXPECT_EQ(scene.ToiletsWaitOpen(), nullptr);
    EXPECT_FALSE(scene.RoadPathPoint("in_fountTODoor_Path", 0).has_value());
    scene.UnlockWorker(0);  // nothing to tell, nothing breaks
    scene.Door_To_ShopRoom1(nullptr);
}

}  // namespace
}  // namespace mall_test
