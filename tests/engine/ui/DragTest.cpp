// A finger's drag through the driver: the events in order, the pointer in a rect's own space,
// and a drag that is no click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Records each pointer event by name, in the order of arrival, and the position of each drag
// event. Deriving from the down, up and click handlers as well as the drag ones shows how the two
// kinds interleave.
struct Dragged : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IBeginDragHandler, IDragHandler,
                 IEndDragHandler {
    std::vector<std::string> events;
    std::vector<Vector2> points;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        events.push_back("drag");
        points.push_back(e.position);
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

class Drag : public WorldTest {
protected:
    // The base SetUp() comes first because the objects below are created in its world. UiDriver is
    // static, so it is reset before the new panel is listed.
    void SetUp() override {
        WorldTest::SetUp();
        UiDriver::Reset();
        Application::SetScreenSize(1080, 1920);
        GameObject* c = GameObject::Create("Canvas", nullptr, true);
        c->AddComponent<Canvas>();
        auto* scaler = c->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        // The screen has the same proportions, so the scale is 1080 / 720 = 1920 / 1280 = 1.5
        // whichever side counts.
        scaler->referenceResolution = {720, 1280};
        panel = GameObject::Create("Panel", c->transform(), true);
        // The panel's own image takes no hits, which leaves the cards as the targets.
        panel->AddComponent<Image>()->raycastTarget = false;
        Handle<GameObject> hp(panel);
        // The lambda holds a handle, not a raw pointer, and returns an empty list once the panel
        // is gone.
        UiDriver::SetPanelLister([hp] { return hp ? std::vector<GameObject*>{hp.get()} : std::vector<GameObject*>{}; });
    }
    // Adds a 100 by 100 unit card, 150 pixels square on screen, at an offset within the panel.
    GameObject* Card(const std::string& name, Vector2 at) {
        GameObject* g = GameObject::Create(name, panel->transform(), true);
        g->AddComponent<Image>();
        g->rectTransform()->sizeDelta = {100, 100};
        g->rectTransform()->setAnchoredPosition(at);
        return g;
    }
    GameObject* panel = nullptr;
};

TEST_F(Drag, DownBeginDragsUpThenEndAndNoClick) {
    GameObject* a = Card("A", {-200, 0});
    GameObject* b = Card("B", {200, 0});
    auto* rec = a->AddComponent<Dragged>();
    ASSERT_EQ(UiDriver::Drag("Panel", "A", "B"), PressResult::Pressed);
    // Five moves are reported between begin and release. The release comes before the end of the
    // drag, and no click follows although press and release were on the same object.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "drag", "drag", "up", "end"}));
    // The last drag event is at the target's centre (1.5 screen pixels per canvas unit).
    ASSERT_EQ(rec->points.size(), 5u);
    const Vector2 target = *UiDriver::ScreenCenter(b);
    EXPECT_FLOAT_EQ(rec->points.back().x, target.x);
    EXPECT_FLOAT_EQ(rec->points.back().y, target.y);
    // The cards are 400 units apart, which at 1.5 is 600 pixels.
    EXPECT_FLOAT_EQ(target.x - UiDriver::ScreenCenter(a)->x, 600);
    // To a screen point; a widget without drag handlers takes no drag; a bad point is refused.
    EXPECT_EQ(UiDriver::Drag("Panel", "A", "540,960"), PressResult::Pressed);
    EXPECT_FLOAT_EQ(rec->points.back().x, 540);
    // B carries an Image but no handler, so it is found and then refused, unlike the unknown
    // targets below, which give NoWidget.
    EXPECT_EQ(UiDriver::Drag("Panel", "B", "A"), PressResult::NotPressable);
    EXPECT_EQ(UiDriver::Drag("Panel", "A", "x,1"), PressResult::NoWidget);
    EXPECT_EQ(UiDriver::Drag("Panel", "A", "Nowhere"), PressResult::NoWidget);
}

TEST_F(Drag, ScreenPointsMapIntoARectsOwnSpace) {
    GameObject* a = Card("A", {-200, 100});
    const Vector2 centre = *UiDriver::ScreenCenter(a);
    auto local = EventSystem::ScreenPointToLocalPointInRectangle(panel->rectTransform(), centre);
    ASSERT_TRUE(local);
    // The result is in canvas units from the panel's pivot, so it equals the card's anchored
    // position.
    EXPECT_NEAR(local->x, -200, 1e-3);
    EXPECT_NEAR(local->y, 100, 1e-3);
    // Offsets of 15 and -30 pixels divided by 1.5 give 10 and -20 units from the card's own pivot.
    local = EventSystem::ScreenPointToLocalPointInRectangle(a->rectTransform(), {centre.x + 15, centre.y - 30});
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 10, 1e-3);
    EXPECT_NEAR(local->y, -20, 1e-3);
    GameObject* loose = GameObject::Create("Loose", nullptr, true);
    loose->AddComponent<Image>();
    // A rectangle with no canvas above it has no screen mapping, so the result is empty.
    EXPECT_FALSE(EventSystem::ScreenPointToLocalPointInRectangle(loose->rectTransform(), centre));
}

}  // namespace
