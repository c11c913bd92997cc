// The window back end drawn into memory with the software renderer: world marks land where the
// camera projects them (whatever the camera's rotation), panels where the UI's hit tests place
// them, fills, grey looks and scroll views' clipping show, and texts are set in the font.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/PngFile.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::World;
using engine::render::Rgba;
using engine::render::WorldMark;

constexpr int kW = 1080, kH = 1920;
// The colour read back wherever nothing was drawn, so a match with it means an empty spot.
const Rgba kBack{228, 224, 214, 255};

// Alpha is left out on purpose of the comparison: the tests judge the visible colour.
bool Same(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Marks every box collider as a solid red area, every other object as nothing.
struct RedBoxes : engine::render::IWorldStyle {
    bool Mark(GameObject& go, WorldMark& m) override {
        // Returning false declines the object, so its mark is not used.
        if (!go.GetComponent<engine::BoxCollider>()) return false;
        m.shape = WorldMark::Shape::Area;
        m.fill = {220, 0, 0, 255};
        return true;
    }
};

// Each test builds a small scene, renders it into memory and reads single pixels back. The
// renderer is a member while styles and looks are locals passed by address, so they must stay
// alive for as long as the test renders.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        // The screen has the size of the full-scale target, so a point projected by the camera can
        // be used directly to read a pixel.
        engine::Application::SetScreenSize(kW, kH);
    }
    void TearDown() override { World::Get().Reset(); }

    engine::Camera* MakeCamera(Vector3 pos, Vector3 euler, float size) {
        GameObject* go = GameObject::Create("Main Camera");
        // The tag marks this as the main camera; the tests give the renderer no camera of their
        // own.
        go->setTag("MainCamera");
        go->transform()->setPosition(pos);
        go->transform()->setEulerAngles(euler);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = size;
        return cam;
    }
    GameObject* Box(const char* name, Vector3 pos, Vector3 size) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(pos);
        go->AddComponent<engine::BoxCollider>()->size = size;
        return go;
    }
    GameObject* Canvas() {
        GameObject* root = GameObject::Create("Canvas", nullptr, true);
        root->AddComponent<engine::ui::Canvas>();
        auto* scaler = root->AddComponent<engine::ui::CanvasScaler>();
        scaler->uiScaleMode = engine::ui::ScaleMode::ScaleWithScreenSize;
        // 1080 x 1920 is 1.5 times the reference in both directions, so an image of 200 x 40 units
        // covers 300 x 60 pixels.
        scaler->referenceResolution = {720, 1280};
        return root;
    }
    engine::ui::Image* ImageAt(GameObject* parent, const char* name, Vector2 pos, Vector2 size, engine::Color c) {
        GameObject* go = GameObject::Create(name, parent->transform(), true);
        go->rectTransform()->setAnchoredPosition(pos);
        go->rectTransform()->sizeDelta = size;
        auto* img = go->AddComponent<engine::ui::Image>();
        img->color = c;
        return img;
    }
    static Vector2 Centre(GameObject* go) {
        auto r = engine::ui::EventSystem::GetScreenRect(go->rectTransform());
        // An object without a screen rectangle gives a point off the screen, not a crash.
        return r ? r->center() : Vector2{-1, -1};
    }
    Rgba Draw(engine::render::OffscreenTarget& t, Vector2 at) {
        // Renders the whole scene again before reading; later calls to At read that same picture
        // without a new render.
        renderer.Render(t.painter());
        return t.At(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    engine::render::SceneRenderer renderer;
};

TEST_F(RenderTest, AWorldBoxLandsWhereTheCameraProjectsItForAnyRotation) {
    RedBoxes style;
    renderer.SetStyle(&style);
    engine::render::OffscreenTarget target(kW, kH);
    ASSERT_TRUE(target.ok());
    GameObject* box = Box("room", {12, 0, 8}, {6, 1, 6});
    struct Case {
        Vector3 pos, euler;
    };
    // Looking down at the floor, tilted, and looking along the floor from the side.
    for (const Case& c : {Case{{0, 50, 0}, {90, 0, 0}}, Case{{0, 40, -40}, {45, 0, 0}}, Case{{0, 0, -50}, {0, 0, 0}},
                          Case{{5, 60, 3}, {90, 30, 0}}}) {
        SCOPED_TRACE(std::to_string(c.euler.x) + "," + std::to_string(c.euler.y));
        // Resetting drops the previous case's box and camera, so both are made again and the old
        // box pointer is replaced before it is used.
        World::Get().Reset();
        engine::Application::SetScreenSize(kW, kH);
        box = Box("room", {12, 0, 8}, {6, 1, 6});
        engine::Camera* cam = MakeCamera(c.pos, c.euler, 30);
        const Vector3 s = cam->WorldToScreenPoint(box->transform()->position());
        EXPECT_TRUE(Same(Draw(target, {s.x, s.y}), {220, 0, 0, 255}));
        // Ten units back in x and z gives (2, 0, -2), outside the box, which spans 9 to 15 in x
        // and 5 to 11 in z. In the view along the floor the shift in x alone clears it.
        const Vector3 away = cam->WorldToScreenPoint(box->transform()->position() + Vector3{-10, 0, -10});
        EXPECT_TRUE(Same(target.At(static_cast<int>(away.x), static_cast<int>(away.y)), kBack));
    }
}

TEST_F(RenderTest, AnInactiveObjectAndTheChildrenOfASkippingMarkAreNotDrawn) {
    struct Style : engine::render::IWorldStyle {
        bool Mark(GameObject& go, WorldMark& m) override {
            // The group object has no collider and draws nothing itself, yet true is returned so
            // that its skipChildren still takes effect.
            m.shape = go.GetComponent<engine::BoxCollider>() ? WorldMark::Shape::Area : WorldMark::Shape::None;
            m.fill = {0, 0, 220, 255};
            m.skipChildren = go.name() == "figure";
            return true;
        }
    } style;
    renderer.SetStyle(&style);
    engine::render::OffscreenTarget target(kW, kH);
    engine::Camera* cam = MakeCamera({0, 50, 0}, {90, 0, 0}, 30);
    GameObject* hidden = Box("hidden", {-10, 0, 0}, {4, 1, 4});
    hidden->SetActive(false);
    GameObject* figure = GameObject::Create("figure");
    GameObject* part = Box("part", {10, 0, 0}, {4, 1, 4});
    // The part would be painted as a box on its own; hanging it under the group is what must hide
    // it.
    part->transform()->SetParent(figure->transform());
    renderer.Render(target.painter());
    // Both boxes are tested at their own projected centres, so a box drawn by mistake would show
    // blue there.
    for (GameObject* g : {hidden, part}) {
        const Vector3 s = cam->WorldToScreenPoint(g->transform()->position());
        EXPECT_TRUE(Same(target.At(static_cast<int>(s.x), static_cast<int>(s.y)), kBack)) << g->name();
    }
}

TEST_F(RenderTest, PanelsDrawWhereTheHitTestsPlaceThemWithFillsGreyLooksAndClipping) {
    engine::render::OffscreenTarget target(kW, kH);
    GameObject* root = Canvas();
    auto* red = ImageAt(root, "red", {-200, 300}, {100, 100}, {1, 0, 0, 1});
    auto* bar = ImageAt(root, "bar", {0, 0}, {200, 40}, {0, 0, 1, 1});
    bar->type = engine::ui::ImageType::Filled;
    bar->fillMethod = engine::ui::FillMethod::Horizontal;
    // The left half is filled, so samples at a quarter and three quarters of the width fall on
    // either side of the edge.
    bar->setFillAmount(0.5f);
    auto* off = ImageAt(root, "off", {200, -300}, {120, 60}, {0, 0.8f, 0, 1});
    off->gameObject()->AddComponent<engine::ui::Button>()->setInteractable(false);
    // A scroll view of 200 x 200 whose content reaches 200 units below it.
    auto* view = ImageAt(root, "view", {0, -500}, {200, 200}, {1, 1, 1, 1});
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    // Taller than its viewport and placed 100 units lower, the item sticks out below the view,
    // which gives the clip something to cut.
    auto* item = ImageAt(view->gameObject(), "item", {0, -100}, {100, 300}, {0.5f, 0, 0.5f, 1});
    scroll->content = engine::Handle<engine::RectTransform>(item->gameObject()->rectTransform());
    engine::ui::Canvas::ForceUpdateCanvases();
    renderer.Render(target.painter());
    auto at = [&](Vector2 p) { return target.At(static_cast<int>(p.x), static_cast<int>(p.y)); };
    EXPECT_TRUE(Same(at(Centre(red->gameObject())), {255, 0, 0, 255}));
    const auto barRect = *engine::ui::EventSystem::GetScreenRect(bar->gameObject()->rectTransform());
    EXPECT_TRUE(Same(at({barRect.xMin + barRect.size().x * 0.25f, barRect.center().y}), {0, 0, 255, 255}));
    const Rgba rest = at({barRect.xMin + barRect.size().x * 0.75f, barRect.center().y});
    EXPECT_FALSE(Same(rest, {0, 0, 255, 255})) << "half filled";
    // Darker than the bare background, so the unfilled half is painted too and not just left out.
    EXPECT_LT(rest.r, kBack.r) << "the empty half shows the bar's track";
    const Rgba grey = at(Centre(off->gameObject()));
    // The image itself is green; equal channels prove that the disabled state took the colour
    // away.
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b) << "a disabled button draws grey";
    const auto itemRect = *engine::ui::EventSystem::GetScreenRect(item->gameObject()->rectTransform());
    const auto viewRect = *engine::ui::EventSystem::GetScreenRect(view->gameObject()->rectTransform());
    // Five pixels above the viewport's lower edge the item still shows; 0.5 * 255 rounds to 128.
    EXPECT_TRUE(Same(at({itemRect.center().x, viewRect.yMin + 5}), {128, 0, 128, 255}));
    EXPECT_TRUE(Same(at({itemRect.center().x, viewRect.yMin - 20}), kBack)) << "cut to the viewport";
}

TEST_F(RenderTest, ASeeThroughFillMixesWithWhatIsBelowByItsAlpha) {
    // A dialog's black dimming and a coloured veil over three grounds, inside the picture and
    // cut at its edge, on a picture of the screen's size and on a smaller one.
    for (float scale : {1.0f, 0.52f}) {
        SCOPED_TRACE(scale);
        // At the smaller scale the picture has fewer pixels, but drawing and reading still use
        // full screen coordinates, so the same points serve both passes.
        engine::render::OffscreenTarget target(kW, kH, scale);
        engine::render::Painter& p = target.painter();
        const Rgba grounds[] = {{255, 255, 255, 255}, {200, 40, 40, 255}, {10, 120, 240, 255}};
        const Rgba veils[] = {{0, 0, 0, 128}, {0, 0, 0, 200}, {255, 255, 0, 100}};
        for (const Rgba& g : grounds)
            for (const Rgba& v : veils) {
                // Repainting the opaque ground for each pair keeps an earlier veil from mixing
                // into the next result.
                p.FillRect({0, 0, static_cast<float>(kW), static_cast<float>(kH)}, g);
                // Starts outside the picture and ends around its middle: (10, 10) lies under the
                // veil while the far corner keeps the plain ground.
                p.FillRect({-20, -20, kW * 0.5f + 20, kH * 0.5f + 20}, v);
                const Rgba c = target.At(10, 10), outside = target.At(kW - 10, kH - 10);
                // Expected blend in integers: black at alpha 128 over white gives (0 * 128 + 255 *
                // 127) / 255 = 127. The tolerance of 2 below leaves room for rounding in the
                // renderer.
                auto mix = [&](uint8_t below, uint8_t over) { return (over * v.a + below * (255 - v.a)) / 255; };
                SCOPED_TRACE(testing::Message() << int(g.r) << "," << int(g.g) << "," << int(g.b) << " under alpha " << int(v.a));
                EXPECT_NEAR(c.r, mix(g.r, v.r), 2);
                EXPECT_NEAR(c.g, mix(g.g, v.g), 2);
                EXPECT_NEAR(c.b, mix(g.b, v.b), 2);
                EXPECT_TRUE(Same(outside, g));
                // Clipped, the fill stays inside the clip.
                p.FillRect({0, 0, static_cast<float>(kW), static_cast<float>(kH)}, g);
                // The clip must be popped before the next round, or the following ground fill
                // would be cut to this corner as well.
                p.PushClip({0, 0, 100, 100});
                p.FillRect({0, 0, static_cast<float>(kW), static_cast<float>(kH)}, v);
                p.PopClip();
                EXPECT_NEAR(target.At(50, 50).r, mix(g.r, v.r), 2);
                // The two outside points each leave the clip along one axis, so both of its edges
                // are checked.
                EXPECT_TRUE(Same(target.At(200, 50), g));
                EXPECT_TRUE(Same(target.At(50, 200), g));
            }
    }
}

TEST_F(RenderTest, AButtonHeldDownDrawsDarkerThanWhenReleased) {
    engine::render::OffscreenTarget target(kW, kH);
    GameObject* root = Canvas();
    auto* img = ImageAt(root, "btn", {0, 0}, {200, 100}, {0.8f, 0.8f, 0.8f, 1});
    img->gameObject()->AddComponent<engine::ui::Button>();
    const Vector2 c = Centre(img->gameObject());
    const Rgba up = Draw(target, c);
    // The pressed widget is set on the UI view directly, without pointer input, and the second
    // render reads it. Nothing else changes between the two pictures.
    renderer.ui().SetPressed(img->gameObject());
    const Rgba down = Draw(target, c);
    EXPECT_LT(down.r, up.r);
}

TEST_F(RenderTest, TextsAreSetInTheFontInsideTheirBox) {
    // Without a usable font there are no glyphs to look for, so the test is skipped instead of
    // failing on such a machine.
    if (engine::render::SdlPainter::FindFont().empty()) GTEST_SKIP() << "no CJK font installed";
    engine::render::OffscreenTarget target(kW, kH);
    GameObject* root = Canvas();
    GameObject* go = GameObject::Create("label", root->transform(), true);
    go->rectTransform()->sizeDelta = {400, 80};
    auto* t = go->AddComponent<engine::ui::Text>();
    // The tag names the same black as the text's own colour, so the pixel count below does not
    // depend on the tag; stripping it is checked separately at the end.
    t->text = "<color=#000000>商店 Lv.1</color>";
    t->fontSize = 40;
    t->color = {0, 0, 0, 1};
    t->alignment = engine::ui::TextAnchor::MiddleCenter;
    renderer.Render(target.painter());
    const auto r = *engine::ui::EventSystem::GetScreenRect(go->rectTransform());
    // Counts dark samples on every second pixel in both directions. The background's red is 228,
    // so a value below 100 must come from a glyph; the box of 600 x 120 pixels gives about 18,000
    // samples.
    int dark = 0;
    for (int y = static_cast<int>(r.yMin); y < static_cast<int>(r.yMax); y += 2)
        for (int x = static_cast<int>(r.xMin); x < static_cast<int>(r.xMax); x += 2) dark += target.At(x, y).r < 100;
    EXPECT_GT(dark, 50);
    EXPECT_EQ(engine::render::UiView::StripRichText(t->text), "商店 Lv.1");
}

TEST_F(RenderTest, ABarMarkedByItsFillAmountAloneFillsThatShare) {
    // The loading bar: a plain image whose fill amount rises.
    engine::render::OffscreenTarget target(kW, kH);
    GameObject* root = Canvas();
    // The image type is left at its default here, unlike the bar in the panel test, so the fill
    // amount alone must cut the bar.
    auto* bar = ImageAt(root, "bar", {0, 0}, {400, 40}, {0, 0.6f, 0, 1});
    const auto r = *engine::ui::EventSystem::GetScreenRect(bar->gameObject()->rectTransform());
    // Renders anew on each call, because the amount changes between rounds, and tests for the
    // bar's green, 0.6 * 255 = 153, with little red.
    auto filledAt = [&](float share) {
        renderer.Render(target.painter());
        const Rgba c = target.At(static_cast<int>(r.xMin + r.size().x * share), static_cast<int>(r.center().y));
        return c.g > 120 && c.r < 60;
    };
    // The amounts never equal a sampled share, so no sample sits on the edge of the fill. With 0.3
    // the bar is green at 0.2 only, with 0.8 also at 0.6, and with 1 at all three points.
    for (float amount : {0.0f, 0.3f, 0.8f, 1.0f}) {
        SCOPED_TRACE(amount);
        bar->setFillAmount(amount);
        EXPECT_EQ(filledAt(0.2f), amount > 0.2f);
        EXPECT_EQ(filledAt(0.6f), amount > 0.6f);
        EXPECT_EQ(filledAt(0.95f), amount > 0.95f);
    }
}

// Panels marked by name: "window" and "modal".
struct NamedLook : engine::render::IUiLook {
    // The kind follows the object's current name, which lets the test turn a window into a modal
    // one by renaming it.
    engine::render::PanelKind Kind(const GameObject& go) override {
        if (go.name() == "modal") return engine::render::PanelKind::Modal;
        if (go.name() == "window") return engine::render::PanelKind::Window;
        return engine::render::PanelKind::None;
    }
};

TEST_F(RenderTest, AWindowsSeeThroughBackgroundIsOpaqueAndAModalOneDimsWhatIsBelow) {
    NamedLook look;
    renderer.ui().SetLook(&look);
    engine::render::OffscreenTarget target(kW, kH);
    GameObject* root = Canvas();
    // White over the whole screen, so both a see-through window and any dimming would change a
    // known colour.
    auto* under = ImageAt(root, "under", {0, 0}, {720, 1280}, {1, 1, 1, 1});
    GameObject* window = GameObject::Create("window", root->transform(), true);
    window->rectTransform()->anchorMin = {0, 0};
    // Anchors from corner to corner with no extra size stretch the window over the whole canvas;
    // its body covers just a part.
    window->rectTransform()->anchorMax = {1, 1};
    window->rectTransform()->sizeDelta = {0, 0};
    auto* body = ImageAt(window, "body", {0, -300}, {600, 500}, {0.1f, 0.2f, 0.3f, 0.7f});
    renderer.Render(target.painter());
    const Rgba inBody = target.At(static_cast<int>(Centre(body->gameObject()).x), static_cast<int>(Centre(body->gameObject()).y));
    // The channels are the body's own: 0.1, 0.2 and 0.3 of 255 round to 26, 51 and 77. Mixed at
    // alpha 0.7 with the white below, they would come out much lighter.
    EXPECT_TRUE(Same(inBody, {26, 51, 77, 255})) << "the half-clear background drawn opaque: " << int(inBody.r);
    // A point near the corner, inside the stretched window but outside its body, where dimming
    // would show.
    const Rgba beside = target.At(20, kH - 20);
    EXPECT_TRUE(Same(beside, {255, 255, 255, 255})) << "a window does not dim";

    window->setName("modal");
    // A change of the tree (an object made with a component): the kinds are asked again.
    GameObject::Create("x")->AddComponent<engine::BoxCollider>();
    renderer.Render(target.painter());
    const Rgba dimmed = target.At(20, kH - 20);
    EXPECT_LT(dimmed.r, 200) << "a modal window dims what is below it";
    // Equal channels mean the white was darkened evenly, without a tint.
    EXPECT_TRUE(dimmed.r == dimmed.g && dimmed.g == dimmed.b);
    (void)under;

    // A window without a background of its own gets one behind its content.
    body->color = {1, 1, 1, 0};
    // With the body inactive the window has only its label left, so the dark colour at the label's
    // centre must come from a background the renderer adds.
    body->gameObject()->SetActive(false);
    auto* label = GameObject::Create("label", window->transform(), true);
    label->rectTransform()->sizeDelta = {300, 60};
    label->AddComponent<engine::ui::Text>()->text = "";
    renderer.Render(target.painter());
    const Rgba behind = target.At(static_cast<int>(Centre(label).x), static_cast<int>(Centre(label).y));
    EXPECT_LT(behind.r, 80) << "the window's own background behind its content";
}

TEST(RgbaReadable, TextColoursAreMadeToReadOnTheirBackground) {
    using engine::render::Rgba;
    struct Case {
        Rgba text, back;
        bool kept;
    };
    for (const Case& c : {Case{{255, 226, 122, 255}, {255, 255, 255, 255}, false},  // gold on white
                          Case{{50, 50, 50, 255}, {27, 42, 58, 255}, false},       // dark grey on a dark panel
                          Case{{255, 255, 255, 255}, {27, 42, 58, 255}, true},     // white on dark
                          Case{{20, 20, 20, 255}, {240, 240, 240, 255}, true}}) {  // black on light
        const Rgba r = c.text.ReadableOn(c.back);
        // The contrast floor holds for kept and changed colours alike.
        EXPECT_GE(Rgba::Contrast(r, c.back), 3.6f);
        // A colour that already reads well must come back untouched, while a poor one must really
        // change; alpha is preserved in both cases.
        EXPECT_EQ(r.r == c.text.r && r.g == c.text.g && r.b == c.text.b, c.kept);
        EXPECT_EQ(r.a, c.text.a);
    }
}

TEST_F(RenderTest, LongWordsShrinkTheFontInsteadOfBreakingAndShortOnesKeepIt) {
    if (engine::render::SdlPainter::FindFont().empty()) GTEST_SKIP() << "no CJK font installed";
    engine::render::OffscreenTarget target(kW, kH);
    // Measuring and fitting text are reached through the concrete painter, so the cast relies on
    // the offscreen target using that type.
    auto& painter = static_cast<engine::render::SdlPainter&>(target.painter());
    EXPECT_EQ(painter.FitSize("Go", 40, 200, 60), 40);
    const int fitted = painter.FitSize("Management", 40, 135, 60);
    // The size must drop because a single word has no place to break, but not below 8, the
    // smallest size the test accepts.
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, 8);
    EXPECT_LE(painter.TextWidth("Management", fitted), 135);
    // Guards the test itself: if the installed font were narrow enough at size 40, the shrinking
    // above would prove nothing.
    EXPECT_GT(painter.TextWidth("Management", 40), 135) << "the word did not fit at first";
    // Chinese breaks between any two characters: no fitting needed for width.
    EXPECT_EQ(painter.FitSize("商店商店", 30, 400, 60), 30);
}

TEST_F(RenderTest, TheKeptPlanFollowsTheCameraAndIsTheSameWhileItStays) {
    // A style whose plan is one red square on the ground.
    struct SquarePlan : engine::render::IWorldStyle {
        // Every object is declined, so any red in the picture comes from the plan alone.
        bool Mark(GameObject&, WorldMark&) override { return false; }
        void Plan(std::vector<engine::render::PlanShape>& out) override {
            engine::render::PlanShape s;
            // A square of 4 x 4 units lying on the ground. The view shows 60 units over 1920
            // pixels, or 32 pixels per unit, so it covers about 128 screen pixels each way.
            s.points = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
            s.fill = {220, 0, 0, 255};
            out.push_back(s);
        }
    } style;
    renderer.SetStyle(&style);
    engine::render::OffscreenTarget target(kW, kH, 0.5f);
    engine::Camera* cam = MakeCamera({0, 50, 0}, {90, 0, 0}, 30);
    const Vector3 s = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(Same(Draw(target, {s.x, s.y}), {220, 0, 0, 255}));
    // Nothing changed since the last render, so a reused plan must give the same pixel.
    EXPECT_TRUE(Same(Draw(target, {s.x, s.y}), {220, 0, 0, 255})) << "kept";
    // Eight units are 256 pixels, more than the square's half width of 64, so the old spot is left
    // empty and a plan kept for the old view would be caught.
    cam->transform()->setPosition({8, 50, 0});
    const Vector3 moved = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(Same(Draw(target, {s.x, s.y}), kBack)) << "the plan moved with the camera";
    // Reads the picture made by the Draw just above, at the place where the moved camera now
    // projects the square.
    EXPECT_TRUE(Same(target.At(static_cast<int>(moved.x), static_cast<int>(moved.y)), {220, 0, 0, 255}));
}

TEST(PngFile, WritesASignedImageAndRefusesAMismatchedBuffer) {
    const auto path = std::filesystem::temp_directory_path() / "idlemall-render-test.png";
    // Four bytes per pixel for 3 x 2 pixels, 24 bytes in all.
    std::vector<uint8_t> px(4 * 3 * 2, 200);
    ASSERT_TRUE(engine::render::WritePng(path.string(), 3, 2, px));
    std::ifstream in(path, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    // The letters follow the first byte of the signature, which is not a printable character.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    // A width of 4 would need 32 bytes, so the 24-byte buffer is refused, as is an image without
    // any pixels.
    EXPECT_FALSE(engine::render::WritePng(path.string(), 4, 2, px));
    EXPECT_FALSE(engine::render::WritePng(path.string(), 0, 0, {}));
    std::filesystem::remove(path);
}

}  // namespace
