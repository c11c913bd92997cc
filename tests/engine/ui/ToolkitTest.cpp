/*
 * Exercises the UI layer against a 720 by 1280 reference canvas: scaling, screen rectangles, hit
 * testing, widgets, layout, scrolling, skeleton data and the driver that presses widgets by name.
 * The fixture builds the canvas and its scaler, and tests hang objects under it and read results
 * back in screen pixels or canvas units. At the default screen size one unit is 1.5 pixels, which
 * explains many of the expected numbers. Tests that need sizes or animations to settle run frames
 * first, while pointer queries and driver calls answer at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/UiDriver.h"

using namespace engine;
using namespace engine::ui;

namespace {

class Toolkit : public WorldTest {
protected:
    // World first, since the canvas is created in it; the static driver and screen size are then
    // set to known values, because tests change both.
    void SetUp() override {
        WorldTest::SetUp();
        UiDriver::Reset();
        Application::SetScreenSize(1080, 1920);
        GameObject* c = GameObject::Create("Canvas", nullptr, true);
        canvas = c->AddComponent<Canvas>();
        scaler = c->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {720, 1280};
    }
    // Makes an object with an Image, which gives it something to be hit. Without a parent it goes
    // directly under the canvas.
    GameObject* Widget(const std::string& name, Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent ? parent : canvas->transform(), true);
        g->AddComponent<Image>();
        return g;
    }
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
};

TEST_F(Toolkit, ScalerMatchBlendsWidthAndHeight) {
    struct Case {
        int w, h;
        float match, factor;
    } cases[] = {{1080, 1920, 0, 1.5f}, {1080, 2340, 0, 1.5f}, {1080, 2340, 1, 2340.0f / 1280}, {720, 1280, 0.5f, 1}};
    for (auto& c : cases) {
        Application::SetScreenSize(c.w, c.h);
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-4f) << c.w << "x" << c.h;
    }
    Application::SetScreenSize(1080, 2340);
    scaler->matchWidthOrHeight = 0;
    // The size is in canvas units: 1080 / 1.5 by 2340 / 1.5.
    EXPECT_EQ(canvas->size(), (Vector2{720, 1560}));
}

TEST_F(Toolkit, RootCanvasFollowsEveryChangeItsSizeDependsOn) {
    RectTransform* rt = canvas->gameObject()->rectTransform();
    // The root rectangle is written during a frame, so one has to pass before the size can be
    // read.
    Frames(1);
    EXPECT_EQ(rt->sizeDelta, (Vector2{720, 1280}));
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector2 size;
    };
    GameObject* outer = GameObject::Create("Outer", nullptr, true);
    // Order matters: each step changes the state left by those before it. Height matching, for
    // example, gives a factor of 2340 / 1280 only because the first step made the screen taller.
    const std::vector<Step> steps = {
        {"screen size", [] { Application::SetScreenSize(1080, 2340); }, {720, 1560}},
        {"scaler match", [&] { scaler->matchWidthOrHeight = 1; }, {1080 * 1280.0f / 2340, 1280}},
        {"scaler mode", [&] { scaler->uiScaleMode = ScaleMode::ConstantPixelSize; }, {1080, 2340}},
        {"scaler factor", [&] { scaler->scaleFactor = 2; }, {540, 1170}},
        {"scaler off", [&] { scaler->setEnabled(false); }, {1080, 2340}},
        {"rectangle moved by hand", [&] { rt->sizeDelta = {1, 1}; }, {1080, 2340}},
        {"scaler removed, another added", [&] {
             // From here the fixture's scaler pointer no longer refers to a live component, so
             // later steps must not use it.
             World::Get().DestroyImmediate(scaler);
             auto* s = canvas->gameObject()->AddComponent<CanvasScaler>();
             s->uiScaleMode = ScaleMode::ConstantPixelSize;
             s->scaleFactor = 4;
         }, {270, 585}},
        // Nested under another canvas it is no longer a root: its rectangle is left alone.
        {"nested", [&] {
             outer->AddComponent<Canvas>();
             canvas->transform()->SetParent(outer->transform(), false);
             // The change of screen shows that a nested canvas does not react; it keeps 270 by
             // 585.
             Application::SetScreenSize(100, 100);
         }, {270, 585}},
        {"root again", [&] { canvas->transform()->SetParent(nullptr, false); }, {25, 25}},
    };
    for (const auto& step : steps) {
        step.change();
        Frames(1);
        EXPECT_NEAR(rt->sizeDelta.x, step.size.x, 0.01f) << step.what;
        EXPECT_NEAR(rt->sizeDelta.y, step.size.y, 0.01f) << step.what;
    }
}

TEST_F(Toolkit, ScreenRectsFollowAnchorsAndPivots) {
    GameObject* w = Widget("Corner");
    auto* rt = w->rectTransform();
    // Anchor and pivot both sit at the top right, so the anchored position is the offset of that
    // corner from the screen's corner: -10 and -20 units are 15 and 30 pixels.
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->pivot = {1, 1};
    rt->sizeDelta = {100, 50};
    rt->setAnchoredPosition({-10, -20});
    auto r = EventSystem::GetScreenRect(rt);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->xMax, 1080 - 15);
    EXPECT_FLOAT_EQ(r->yMax, 1920 - 30);
    EXPECT_FLOAT_EQ(r->size().x, 150);
    EXPECT_FLOAT_EQ(r->size().y, 75);
    GameObject* loose = GameObject::Create("Loose", nullptr, true);
    // Without a canvas there is no scale to convert with, so no rectangle is returned.
    EXPECT_FALSE(EventSystem::GetScreenRect(loose->rectTransform()));
}

TEST_F(Toolkit, AWidgetPlacedByPositionForCentreAtIsDrawnCentredThereWhateverItsAnchors) {
    // A hand under a bottom-left anchored holder, mirrored, put over a button anchored elsewhere
    // (placing by world position alone lands beside it: anchors differ).
    GameObject* bar = Widget("Bar");
    bar->rectTransform()->anchorMin = bar->rectTransform()->anchorMax = {0.5f, 0};
    bar->rectTransform()->sizeDelta = {600, 100};
    bar->rectTransform()->setAnchoredPosition({0, 80});
    GameObject* target = Widget("Target", bar->transform());
    target->rectTransform()->anchorMin = target->rectTransform()->anchorMax = {1, 1};
    target->rectTransform()->sizeDelta = {120, 60};
    target->rectTransform()->setAnchoredPosition({-70, -40});
    GameObject* holder = Widget("Holder");
    // Anchors from 0 to 1 with a zero size difference make the holder exactly as large as the
    // canvas.
    holder->rectTransform()->anchorMin = {0, 0};
    holder->rectTransform()->anchorMax = {1, 1};
    holder->rectTransform()->sizeDelta = {0, 0};
    for (float mirror : {1.0f, -1.0f}) {
        SCOPED_TRACE(mirror);
        GameObject* hand = Widget("Hand", holder->transform());
        // With the pivot in the corner, the object's position is not its centre; at a mirror of -1
        // the image even extends to the other side of the pivot.
        hand->rectTransform()->anchorMin = hand->rectTransform()->anchorMax = hand->rectTransform()->pivot = {0, 0};
        hand->rectTransform()->sizeDelta = {120, 120};
        hand->transform()->setLocalScale({mirror, 1, 1});
        // Measured on screen, the space both objects have in common, since their anchors and
        // parents differ.
        const Vector2 at = EventSystem::GetScreenRect(target->rectTransform())->center();
        auto p = EventSystem::PositionForCentreAt(hand->rectTransform(), at);
        ASSERT_TRUE(p);
        // The helper returns a position ready for setPosition(), with pivot, size and scale
        // already accounted for. The check then measures the drawn rectangle and does not trust
        // the returned number.
        hand->transform()->setPosition(*p);
        const Vector2 drawn = EventSystem::GetScreenRect(hand->rectTransform())->center();
        EXPECT_NEAR(drawn.x, at.x, 0.01f);
        EXPECT_NEAR(drawn.y, at.y, 0.01f);
    }
    EXPECT_FALSE(EventSystem::PositionForCentreAt(GameObject::Create("Loose", nullptr, true)->rectTransform(), {0, 0}));
}

TEST_F(Toolkit, PointerOverUiRespectsTargetsAndGroups) {
    GameObject* w = Widget("Blocker");
    w->rectTransform()->anchorMin = {0, 0};
    w->rectTransform()->anchorMax = {1, 1};
    w->rectTransform()->sizeDelta = {0, 0};
    // The middle of a 1080 by 1920 screen, which the stretched widget covers.
    EventSystem::SetPointer(0, {540, 960});
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(-1));  // no such pointer
    w->GetComponent<Image>()->raycastTarget = false;
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
    w->GetComponent<Image>()->raycastTarget = true;
    // A group on the canvas applies to the widgets beneath it, so the blocker stops counting
    // although its own image is still a target.
    auto* g = canvas->gameObject()->AddComponent<CanvasGroup>();
    g->blocksRaycasts = false;
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
    auto* own = w->AddComponent<CanvasGroup>();
    // The widget's own group cuts it off from its ancestors, so the canvas group's setting no
    // longer reaches it.
    own->ignoreParentGroups = true;
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(0));
    w->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
    // Moved off the screen before the widget is active again, so the false result below comes from
    // the position and not from the inactive state.
    EventSystem::SetPointer(0, {5000, 5000});
    w->SetActive(true);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));
    world().Reset();  // a new world starts without pointers
    EXPECT_FALSE(EventSystem::PointerPosition(0));
}

TEST_F(Toolkit, RaycastOrdersBySortingThenDrawOrder) {
    GameObject* a = Widget("Under");
    GameObject* b = Widget("Over");
    // Neither widget was moved, so both lie at the canvas centre and are hit together. Hits are
    // listed front to back, and the later sibling is drawn in front.
    auto hits = EventSystem::RaycastAll({540, 960});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], b);
    auto* sub = a->AddComponent<Canvas>();
    // The sorting order counts once the nested canvas overrides its parent's; order 5 then beats
    // the draw order that put the other widget in front.
    sub->overrideSorting = true;
    sub->sortingOrder = 5;
    hits = EventSystem::RaycastAll({540, 960});
    EXPECT_EQ(hits[0], a);
}

TEST_F(Toolkit, ToggleGroupTurnsTheOldOneOffBeforeTheNewOneOn) {
    GameObject* holder = GameObject::Create("Tabs", canvas->transform(), true);
    auto* group = holder->AddComponent<ToggleGroup>();
    std::vector<std::string> events;
    std::vector<Toggle*> t;
    for (const char* n : {"Tab1", "Tab2"}) {
        GameObject* g = Widget(n, holder->transform());
        Toggle* tg = g->AddComponent<Toggle>();
        // Set silently and before the listener is attached, so the recorded events start with the
        // switch under test.
        tg->SetIsOnWithoutNotify(std::string(n) == "Tab1");
        tg->setGroup(group);
        // The name is captured as a pointer to a string literal, which stays valid after the loop.
        tg->onValueChanged.AddListener([&events, n](bool on) { events.push_back(std::string(n) + (on ? "+" : "-")); });
        t.push_back(tg);
    }
    t[1]->setIsOn(true);
    EXPECT_EQ(events, (std::vector<std::string>{"Tab1-", "Tab2+"}));
    // Refused by the group, since no tab would be left on.
    t[1]->setIsOn(false);  // the last one on stays on without switch-off
    EXPECT_TRUE(t[1]->isOn());
    group->allowSwitchOff = true;
    t[1]->setIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Toolkit, InputFieldLimitsAndNotifiesOnChange) {
    GameObject* g = Widget("Name_Input");
    auto* f = g->AddComponent<InputField>();
    GameObject* label = GameObject::Create("Text", g->transform(), true);
    f->textComponent = Handle<Text>(label->AddComponent<Text>());
    // The limit counts characters, not bytes: each Chinese character takes three bytes in UTF-8,
    // yet the first text is cut after three characters, leaving two of them and "a".
    f->characterLimit = 3;
    std::vector<std::string> changes;
    f->onValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    f->setText("商场ab");
    f->setText("商场a");  // the same after the limit: no event
    EXPECT_EQ(f->text(), "商场a");
    EXPECT_EQ(label->GetComponent<Text>()->text, "商场a");
    // The second text equals the stored one after the cut, so one change was reported for two
    // calls.
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(Toolkit, GridLaysOutActiveChildrenByColumns) {
    GameObject* grid = GameObject::Create("Grid", canvas->transform(), true);
    grid->rectTransform()->sizeDelta = {300, 300};
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    // Cells of 56 with a gap of 10 repeat every 66 units, and the first cell's centre is 28 from
    // the top and left edges.
    layout->cellSize = {56, 56};
    layout->spacing = {10, 10};
    layout->constraint = GridConstraint::FixedColumnCount;
    layout->constraintCount = 3;
    std::vector<GameObject*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(Widget("Item" + std::to_string(i), grid->transform()));
    // An inactive child takes no cell, so the ones after it move up by one.
    kids[1]->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->rectTransform());
    // Active children 0, 2, 3, 4 fill row 0 (three) and row 1 (one).
    EXPECT_EQ(kids[0]->rectTransform()->anchoredPosition(), (Vector2{28, -28}));
    // Third active child, so column 2: 28 + 2 * 66. Positions are cell centres, and y goes down
    // from the top edge.
    EXPECT_EQ(kids[3]->rectTransform()->anchoredPosition(), (Vector2{28 + 132, -28}));
    EXPECT_EQ(kids[4]->rectTransform()->anchoredPosition(), (Vector2{28, -28 - 66}));
    // The layout also sets the child's size, which the test never assigned.
    EXPECT_EQ(kids[4]->rectTransform()->sizeDelta, (Vector2{56, 56}));
    layout->constraint = GridConstraint::Flexible;
    // With a flexible column count the width decides; 310 / 66 is 4.7, rounded down to 4.
    EXPECT_EQ(layout->ColumnCount(4), 4);  // (300 + 10) / 66
}

TEST_F(Toolkit, ScrollToTopAndBottom) {
    GameObject* view = GameObject::Create("Scroll", canvas->transform(), true);
    view->rectTransform()->sizeDelta = {400, 500};
    auto* sr = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", view->transform(), true);
    // Content of 1500 in a view of 500 leaves 1000 units to scroll.
    content->rectTransform()->sizeDelta = {400, 1500};
    sr->content = Handle<RectTransform>(content->rectTransform());
    sr->setVerticalNormalizedPosition(0);
    // A normalized position of 0 is the bottom, which moves the content up by the full 1000; 1 is
    // the top, with no offset.
    EXPECT_EQ(content->rectTransform()->anchoredPosition().y, 1000);
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 0);
    sr->setVerticalNormalizedPosition(1);
    EXPECT_EQ(content->rectTransform()->anchoredPosition().y, 0);
}

TEST_F(Toolkit, SkeletonRecordsAnimationsAndCompletes) {
    GameObject* g = Widget("Spine");
    auto* sk = g->AddComponent<SkeletonGraphic>();
    auto data = std::make_shared<SkeletonDataAsset>();
    data->name = "worker1";
    // Each entry gives a name, a duration in seconds and a list of timed events; "CK" lasts 0.5 s
    // and has one event halfway.
    data->animations = {{"idle", 1, {}}, {"CK", 0.5f, {{0.25f, "chuxian"}}}};
    sk->skeletonDataAsset = data;
    sk->Initialize(false);
    sk->Initialize(false);  // built once unless forced
    EXPECT_EQ(sk->initializeCount(), 1);
    sk->Initialize(true);
    EXPECT_EQ(sk->initializeCount(), 2);
    int completes = 0;
    std::vector<std::string> events;
    auto e = sk->animationState().SetAnimation(0, "CK", false);
    ASSERT_TRUE(e);
    // Handlers go on the returned entry before any frame runs, so neither the event nor the
    // completion can be missed.
    e->Complete = [&](TrackEntry&) { ++completes; };
    e->Event = [&](TrackEntry&, const std::string& n) { events.push_back(n); };
    // Forty frames are about 0.67 s, longer than the animation; as it does not loop, it completes
    // once.
    Frames(40);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"chuxian"}));
    engine::LogCapture log;
    // An unknown name returns a null entry and logs the name.
    EXPECT_FALSE(sk->animationState().SetAnimation(0, "missing", true));
    EXPECT_TRUE(log.Contains("Animation not found: missing"));
    // The failed request is kept in the history as well, after "CK".
    ASSERT_EQ(sk->animationState().history().size(), 2u);
    EXPECT_EQ(sk->animationState().history()[0].name, "CK");
}

TEST_F(Toolkit, SkeletonDataFromItsJsonExport) {
    auto data = SkeletonDataAsset::FromJson("worker1_SkeletonData.asset", R"({
        "skeleton": {"spine": "3.8"},
        "skins": [{"name": "default"}, {"name": "red"}],
        "animations": {
            "idle": {"bones": {"root": {"rotate": [{"time": 0}, {"time": 1.25, "angle": 5}]}}},
            "CK": {"slots": {}, "events": [{"time": 0.25, "name": "chuxian"}, {"name": "start"}]},
            "still": {}
        }})");
    ASSERT_TRUE(data);
    // The animation without timelines is listed too.
    ASSERT_EQ(data->animations.size(), 3u);
    const SkeletonAnimationInfo* idle = data->FindAnimation("idle");
    ASSERT_TRUE(idle);
    // The export states no duration; it is taken from the last keyframe, here at 1.25 s.
    EXPECT_FLOAT_EQ(idle->duration, 1.25f);
    const SkeletonAnimationInfo* ck = data->FindAnimation("CK");
    ASSERT_TRUE(ck);
    // Event times count towards the length as well, since this animation has no other keys.
    EXPECT_FLOAT_EQ(ck->duration, 0.25f);
    // An event without a time is at 0, and the list keeps the order of the file, so it is not
    // sorted by time.
    EXPECT_EQ(ck->events, (std::vector<std::pair<float, std::string>>{{0.25f, "chuxian"}, {0.0f, "start"}}));
    EXPECT_EQ(data->skins, (std::vector<std::string>{"default", "red"}));
    // Older exports key the skins by name.
    EXPECT_EQ(SkeletonDataAsset::FromJson("old", R"({"skins": {"default": {}}})")->skins,
              (std::vector<std::string>{"default"}));
    engine::LogCapture log;
    // Input that cannot be read gives a null result and a log line with the asset's name, not an
    // empty asset.
    EXPECT_FALSE(SkeletonDataAsset::FromJson("broken", "[1, 2"));
    EXPECT_TRUE(log.Contains("Skeleton data broken is not a JSON object"));
}

TEST_F(Toolkit, DriverFindsWidgetsOfListedPanels) {
    GameObject* panel = GameObject::Create("MainMenuPanel", canvas->transform(), true);
    GameObject* b = Widget("Task_btn", panel->transform());
    int clicks = 0;
    b->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    GameObject* label = GameObject::Create("Label", b->transform(), true);
    label->AddComponent<Text>()->text = "Quests";
    Handle<GameObject> hp(panel);
    UiDriver::SetPanelLister([hp] { return hp ? std::vector<GameObject*>{hp.get()} : std::vector<GameObject*>{}; });
    EXPECT_EQ(UiDriver::ShownPanels(), (std::vector<std::string>{"MainMenuPanel"}));
    // The panel name matches regardless of case, and the button's text is read from the label
    // below it.
    EXPECT_EQ(*UiDriver::ReadText("mainmenupanel", "Task_btn"), "Quests");
    EXPECT_EQ(UiDriver::Press("MainMenuPanel", "Task_btn"), PressResult::Pressed);
    EXPECT_EQ(clicks, 1);
    b->GetComponent<Image>()->raycastTarget = false;
    // Both have to be switched off: the label is a target in its own right, and a hit on it would
    // bubble to the button.
    label->GetComponent<Text>()->raycastTarget = false;
    EXPECT_EQ(UiDriver::Press("MainMenuPanel", "Task_btn"), PressResult::NotHittable);
    EXPECT_EQ(UiDriver::Press("MainMenuPanel", "Label"), PressResult::NotHittable);
    b->GetComponent<Image>()->raycastTarget = true;
    // Pressing the label by its path needs the label itself to be a target; the button's image
    // behind it being hittable again is not enough.
    EXPECT_EQ(UiDriver::Press("MainMenuPanel", "Task_btn/Label"), PressResult::NotHittable);
    label->GetComponent<Text>()->raycastTarget = true;
    EXPECT_EQ(UiDriver::Press("MainMenuPanel", "Task_btn/Label"), PressResult::Pressed);  // bubbles to the button
    EXPECT_EQ(clicks, 2);
}

// Rows made from one template share their widgets' names: a bare shared name is ambiguous to a
// finger, a path through the row's name or an index names one, PathOf gives the shortest such
// path, and a widget another of its panel covers cannot be pressed.
TEST_F(Toolkit, DriverNamesEachOfSeveralLikeNamedWidgets) {
    GameObject* panel = GameObject::Create("MapPanel", canvas->transform(), true);
    Handle<GameObject> hp(panel);
    UiDriver::SetPanelLister([hp] { return hp ? std::vector<GameObject*>{hp.get()} : std::vector<GameObject*>{}; });
    std::vector<int> clicks(3, 0);
    std::vector<GameObject*> buttons;
    for (int i = 0; i < 3; ++i) {
        GameObject* row = GameObject::Create("item" + std::to_string(i), panel->transform(), true);
        // Moves the rows apart; at one position the later buttons would lie over the earlier ones
        // and cover them.
        row->rectTransform()->setAnchoredPosition({0, -200.0f * static_cast<float>(i)});
        GameObject* clone = GameObject::Create("row", row->transform(), true);
        GameObject* b = Widget("Go_btn", clone->transform());
        // The index is captured by value, so each button counts its own clicks in the shared
        // vector.
        b->AddComponent<Button>()->onClick().AddListener([&clicks, i] { ++clicks[static_cast<size_t>(i)]; });
        buttons.push_back(b);
    }
    EXPECT_EQ(UiDriver::Press("MapPanel", "Go_btn"), PressResult::Ambiguous);
    // A path may leave out levels: the "row" object between the item and its button is not named.
    EXPECT_EQ(UiDriver::Press("MapPanel", "item1/Go_btn"), PressResult::Pressed);
    // An index counts from 0 among the objects that share the name, so this is the third row.
    EXPECT_EQ(UiDriver::Press("MapPanel", "row[2]/Go_btn"), PressResult::Pressed);
    EXPECT_EQ(UiDriver::Press("MapPanel", "Go_btn[0]"), PressResult::Pressed);
    // One click each, which also shows that the ambiguous press above clicked nothing.
    EXPECT_EQ(clicks, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(UiDriver::Press("MapPanel", "Go_btn[3]"), PressResult::NoWidget);
    EXPECT_EQ(UiDriver::FindWidget(panel, "item2/row/Go_btn"), buttons[2]) << "the exact chain still reads";
    EXPECT_EQ(UiDriver::FindAll(panel, "Go_btn").size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const std::string path = UiDriver::PathOf(panel, buttons[static_cast<size_t>(i)]);
        EXPECT_EQ(path, "item" + std::to_string(i) + "/Go_btn");
        // The path has to work both ways: looking it up again must find that one button and no
        // other.
        EXPECT_EQ(UiDriver::FindAll(panel, path), (std::vector<GameObject*>{buttons[static_cast<size_t>(i)]}));
    }
    // Rows that share their own name too: the index tells them apart.
    for (int i = 0; i < 3; ++i) panel->transform()->GetChild(static_cast<size_t>(i))->gameObject()->setName("item");
    // The shared name takes an index now, while the button's own name still needs none within its
    // item.
    EXPECT_EQ(UiDriver::PathOf(panel, buttons[1]), "item[1]/Go_btn");
    EXPECT_EQ(UiDriver::Press("MapPanel", "item[1]/Go_btn"), PressResult::Pressed);
    EXPECT_EQ(clicks[1], 2);
    // Hidden rows leave one active: the bare name is no longer ambiguous.
    buttons[0]->SetActive(false);
    buttons[2]->SetActive(false);
    // Inactive widgets do not count as matches, so the one remaining button is pressed without an
    // index.
    EXPECT_EQ(UiDriver::Press("MapPanel", "Go_btn"), PressResult::Pressed);
    EXPECT_EQ(clicks[1], 3);
    // A widget laid over row 1's button covers it; a finger meets the cover.
    GameObject* cover = Widget("Cover", buttons[1]->transform()->parent());
    cover->AddComponent<Button>();
    EXPECT_EQ(UiDriver::CoveredBy(buttons[1]), cover);
    EXPECT_EQ(UiDriver::Press("MapPanel", "item[1]/Go_btn"), PressResult::Covered);
    cover->SetActive(false);
    // A hidden cover no longer counts, and the press below reaches the button again.
    EXPECT_EQ(UiDriver::CoveredBy(buttons[1]), nullptr);
    EXPECT_EQ(UiDriver::Press("MapPanel", "item[1]/Go_btn"), PressResult::Pressed);
}

// A pop-up shown over another panel: its screen-wide backdrop button is what a finger meets on
// the panel under it; a smaller widget of the pop-up over the button, or no backdrop, is not.
TEST_F(Toolkit, APopUpsBackdropLiesOverTheWidgetsOfThePanelUnderIt) {
    GameObject* menu = GameObject::Create("Menu", canvas->transform(), true);
    // Created after the menu under the same canvas, so it is drawn above it.
    GameObject* popup = GameObject::Create("Popup", canvas->transform(), true);
    Handle<GameObject> hm(menu), hp(popup);
    UiDriver::SetPanelLister([hm, hp] { return std::vector<GameObject*>{hm.get(), hp.get()}; });
    auto stretch = [](GameObject* g) {
        RectTransform* rt = g->rectTransform();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
    };
    stretch(menu);
    // The pop-up itself has to fill the screen, because its backdrop is stretched to the parent's
    // size and would otherwise be no larger than that.
    stretch(popup);
    GameObject* card = Widget("Card_Btn", menu->transform());
    card->AddComponent<Button>();
    GameObject* bg = Widget("bg_btn", popup->transform());
    bg->AddComponent<Button>();
    stretch(bg);
    EXPECT_EQ(UiDriver::BackdropOver(card), bg);
    // A backdrop counts against panels under its own, not against itself.
    EXPECT_EQ(UiDriver::BackdropOver(bg), nullptr) << "the backdrop's own panel";
    bg->SetActive(false);
    // Keeps its default size and lies over the card in the middle, so size, not overlap, is what
    // rules it out as a backdrop.
    GameObject* patch = Widget("patch_btn", popup->transform());
    patch->AddComponent<Button>();
    EXPECT_EQ(UiDriver::BackdropOver(card), nullptr) << "a button of the pop-up's size, not the screen's";
    patch->SetActive(false);
    EXPECT_EQ(UiDriver::BackdropOver(card), nullptr);
}

}  // namespace
