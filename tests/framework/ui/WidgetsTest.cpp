/*
 * Exercises the common UI widgets (button looks, affordability, long press, text mesh effects,
 * timed animations) and the scripted driver that stands for a player. The set-up builds one small
 * shop panel in code and shows it through the UI manager. Tests then act on its widgets directly,
 * or by panel and widget name through the driver. Timed behaviour is played out in frames of a
 * sixtieth of a second, so expected moments are given as frame counts. Results are read from
 * widget state, the panel's click counters and the captured log.
 */
#include "player/ChapterData.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/AutoShow.h"
#include "framework/ui/ButtonClick.h"
#include "framework/ui/ComAnima_UI.h"
#include "framework/ui/ComButton.h"
#include "framework/ui/TextFade.h"

using namespace uitest;
using engine::GameObject;
using engine::LogCapture;
using engine::ui::Sprite;
using engine::ui::UiDriver;
using engine::ui::PressResult;

namespace {

// A panel with a common button, its maximum-level marker and a press-and-hold button.
class ShopPanel : public UIBase {
public:
    ComButton* up = nullptr;
    // Filled by BuildTemplate and owned by the object tree, not by the panel class. The pointers
    // are good while the panel's objects exist.
    GameObject* maxMarker = nullptr;
    // Counts invocations of the button's click event, so a direct Invoke() and a long-press repeat
    // add to it just like a driver press.
    int clicks = 0;
    int holdClicks = 0;
    void BuildTemplate() override {
        // The object names here are what the tests pass to the driver; renaming one turns its
        // lookups into NoWidget.
        auto* b = GameObject::Create("UpRoom_Nbtn", transform(), true);
        b->AddComponent<engine::ui::Image>();
        up = b->AddComponent<ComButton>();
        up->m_NormalSprite = Sprite("btn_green", "common");
        up->m_orangSprite = Sprite("btn_yellow", "common");
        maxMarker = GameObject::Create("MaxLv_obj", transform(), true);
        maxMarker->AddComponent<engine::ui::Image>();
        // Starts hidden, so that the marker being visible later proves SetMaxLevSprite showed it.
        maxMarker->SetActive(false);
        up->m_MaxLevSprite = engine::Handle<GameObject>(maxMarker);
        // The label is a child of the button, which lets ReadText be asked for the button's name
        // and still give "100".
        auto* label = GameObject::Create("Price_Text", b->transform(), true);
        label->AddComponent<engine::ui::Text>()->text = "100";
        auto* h = GameObject::Create("Hold_Btn", transform(), true);
        h->rectTransform()->setAnchoredPosition({0, -300});  // beside the upgrade button, not over it
        h->AddComponent<engine::ui::Image>();
        h->AddComponent<engine::ui::Button>();
        h->AddComponent<ButtonClick>();
    }

protected:
    void OnInit() override {
        up->onClick().AddListener([this] { ++clicks; });
        transform()->Find("Hold_Btn")->gameObject()->GetComponent<engine::ui::Button>()->onClick().AddListener(
            [this] { ++holdClicks; });
    }
};

class Widgets : public UiTest {
protected:
    // The order matters: the base set-up comes first because the manager is used right after it,
    // the panel type is registered before it is shown, and the instance is fetched once it exists.
    void SetUp() override {
        UiTest::SetUp();
        RegisterPanel<ShopPanel>();
        mgr->ShowUI<ShopPanel>();
        panel = mgr->GetUIByAllUIDic<ShopPanel>();
    }
    ShopPanel* panel = nullptr;
};

TEST_F(Widgets, ComButtonLooks) {
    ComButton* b = panel->up;
    engine::ui::Image* img = b->image();
    // Opened before the first look change, so the empty-log check at the end covers the whole
    // sequence, including the changes made with missing sprites.
    LogCapture log;
    b->SetGray();  // no grey sprite: the normal one, greyed by shader
    EXPECT_EQ(img->sprite.name, "btn_green");
    EXPECT_EQ(img->material()->shaderName(), "UI/ImageGreyShader");
    EXPECT_EQ(img->material()->GetInt("_IsGray"), -1);
    EXPECT_EQ(UiDriver::Look("ShopPanel", "UpRoom_Nbtn").state, "gray");
    EXPECT_TRUE(UiDriver::Look("ShopPanel", "UpRoom_Nbtn").grey);
    // A second SetGray leaves the same visible result whether or not it does the work again. The
    // recalculation counter tells the two apart: it must not move.
    int masks = img->maskingRecalculations();
    b->SetGray();  // already grey: nothing changes
    EXPECT_EQ(img->maskingRecalculations(), masks);
    b->SetNormal();
    EXPECT_FALSE(img->hasOwnMaterial());
    // A material of the test's own acts as a tracer: had SetNormal run its shading reset again,
    // the image would no longer hold it.
    auto own = std::make_shared<engine::ui::Material>(engine::ui::Shader::Find("UI/Default"));
    img->setMaterial(own);
    b->SetNormal();  // already normal: the shading is not touched again
    EXPECT_EQ(img->material(), own);
    img->setMaterial(nullptr);

    b->SetYellowBtn();
    EXPECT_EQ(img->sprite.name, "btn_yellow");
    EXPECT_EQ(b->imgState, ImgState::ornge);
    // The maximum-level look swaps objects instead of sprites: the button's object is switched off
    // and the marker on. That is why the driver reports Inactive, and why SetNormal has to undo
    // both.
    b->SetMaxLevSprite();
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(panel->maxMarker->activeSelf());
    EXPECT_EQ(UiDriver::Press("ShopPanel", "UpRoom_Nbtn"), PressResult::Inactive);
    b->SetNormal();
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_FALSE(panel->maxMarker->activeSelf());
    EXPECT_EQ(img->sprite.name, "btn_green");
    // Without an orange sprite the yellow look only hides the marker.
    b->m_orangSprite = Sprite();
    b->SetMaxLevSprite();
    // SetMaxLevSprite has just hidden the button, so it is switched on by hand. The state still
    // reads maxLv after the yellow call, because without a sprite that call does not record a new
    // look.
    b->gameObject()->SetActive(true);
    b->SetYellowBtn();
    EXPECT_FALSE(panel->maxMarker->activeSelf());
    EXPECT_EQ(b->imgState, ImgState::maxLv);
    EXPECT_TRUE(log.Texts().empty());
}

// Grey is a look, not a lock: the click still reaches the listener and the label stays readable.
TEST_F(Widgets, GreyButtonStaysPressable) {
    panel->up->SetGray();
    EXPECT_EQ(UiDriver::Press("ShopPanel", "UpRoom_Nbtn"), PressResult::Pressed);
    EXPECT_EQ(panel->clicks, 1);
    EXPECT_EQ(*UiDriver::ReadText("ShopPanel", "UpRoom_Nbtn"), "100");
}

TEST_F(Widgets, AffordabilityGreysOnlyWhenShort) {
    // A player with 500 gold and 10 gems.
    Vantor::PlayerDataMgr* players = Vantor::PlayerDataMgr::Inst();
    players->data = std::make_shared<Vantor::PlayerData>();
    players->data->AddChapter(1);
    players->data->Chapter(1)->StoreGold(engine::BigInteger(500));
    players->data->StoreJewel(10);
    // The limit is inclusive: 500 gold pays a price of 500 and the button stays green, while 501
    // is one too many and greys it.
    panel->up->CheckGold(engine::BigInteger(500));
    EXPECT_EQ(panel->up->imgState, ImgState::green);
    panel->up->CheckGold(engine::BigInteger(501));
    EXPECT_EQ(panel->up->imgState, ImgState::gray);
    // Back to normal first, so that the grey seen next can come only from the jewel check, 11
    // wanted against 10 held.
    panel->up->SetNormal();
    panel->up->CheckJewel(11);
    EXPECT_EQ(panel->up->imgState, ImgState::gray);
}

TEST_F(Widgets, LongPressRepeatsAfterOneSecondThenEveryTenth) {
    // Switches the repeat on for this button; the time of each click is then recorded relative to
    // the start of the hold.
    panel->up->m_IsLinking = true;
    std::vector<float> at;
    float start = engine::Time::time();
    panel->up->onClick().AddListener([&] { at.push_back(engine::Time::time() - start); });
    EXPECT_EQ(UiDriver::Hold("ShopPanel", "UpRoom_Nbtn", 1.35f), PressResult::Pressed);
    // Four repeats at about 1.0, 1.1, 1.2 and 1.3 s (frame granularity), then the release click.
    ASSERT_EQ(at.size(), 5u);
    // A hold of 1.35 s ends before a repeat at 1.4 s could come, which leaves four repeats plus
    // the release click. The tolerance is half a frame, about 0.008 s; the release time itself is
    // not checked.
    float want[] = {1.0f, 1.1f, 1.2f, 1.3f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(at[i], want[i], 0.5f / 60) << i;
    EXPECT_FALSE(panel->up->m_isPressed);
}

TEST_F(Widgets, LongPressStopsWhenTheButtonTurnsNonInteractable) {
    panel->up->m_IsLinking = true;
    engine::ui::PointerEventData e;
    panel->up->OnPointerDown(e);
    // Half a second, well short of the first repeat at one second.
    Frames(30);
    panel->up->button()->setInteractable(false);
    // Two frames let the button notice the change while the pointer is still down. The 90 frames
    // that follow (1.5 s) would be long enough for repeats if the old press were resumed or
    // restarted.
    Frames(2);
    panel->up->button()->setInteractable(true);
    Frames(90);
    EXPECT_EQ(panel->clicks, 0);  // needs a new touch
}

TEST_F(Widgets, ButtonClickRepeatsAndShrinksWhileHeld) {
    auto* hold = UiDriver::FindWidget("ShopPanel", "Hold_Btn");
    auto* bc = hold->GetComponent<ButtonClick>();
    engine::ui::PointerEventData e;
    // The component's handlers are called directly, without the driver, so the single click
    // counted below comes from the repeat during the 0.45 s and not from a normal press.
    bc->OnPointerDown(e);
    EXPECT_EQ(hold->transform()->localScale(), (engine::Vector3{0.85f, 0.85f, 1}));
    Frames(27);  // 0.45 s
    bc->OnPointerUp(e);
    EXPECT_EQ(panel->holdClicks, 1);
    EXPECT_EQ(hold->transform()->localScale(), engine::Vector3::One());
}

TEST_F(Widgets, DriverPressRespectsWhatAPlayerCanReach) {
    auto* w = UiDriver::FindWidget("ShopPanel", "UpRoom_Nbtn");
    auto* button = panel->up->button();
    button->setInteractable(false);
    EXPECT_EQ(UiDriver::Press("ShopPanel", "UpRoom_Nbtn"), PressResult::NotInteractable);
    EXPECT_EQ(panel->clicks, 0);
    button->onClick().Invoke();  // programmatic: no checks
    EXPECT_EQ(panel->clicks, 1);
    button->setInteractable(true);
    // A group on the panel's root governs the button beneath it. The two flags are switched off
    // one at a time, since each has its own result: no interaction gives NotInteractable, no
    // raycasts gives NotHittable.
    auto* group = panel->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    group->interactable = false;
    EXPECT_EQ(UiDriver::Press("ShopPanel", "UpRoom_Nbtn"), PressResult::NotInteractable);
    group->interactable = true;
    group->blocksRaycasts = false;
    EXPECT_EQ(UiDriver::Press("ShopPanel", "UpRoom_Nbtn"), PressResult::NotHittable);
    group->blocksRaycasts = true;
    EXPECT_EQ(UiDriver::Press("ShopPanel", "UpRoom_Nbtn"), PressResult::Pressed);
    // One click from the direct Invoke and one from the last press; the refused presses added
    // none.
    EXPECT_EQ(panel->clicks, 2);
    EXPECT_EQ(UiDriver::Press("ShopPanel", "Nope"), PressResult::NoWidget);
    // This test never shows PanelA, so the panel itself is missing, which is reported differently
    // from a missing widget on a shown panel.
    EXPECT_EQ(UiDriver::Press("PanelA", "Close_Btn"), PressResult::NoPanel);
    (void)w;
}

TEST_F(Widgets, DriverShowsPanelsAndClosesThemLikeAPlayer) {
    mgr->ShowUI<PanelA>(std::make_shared<TestPanelData>(3));
    EXPECT_EQ(UiDriver::ShownPanels(), (std::vector<std::string>{"ShopPanel", "PanelA"}));
    // The lower-case name is deliberate: the driver finds panels regardless of case.
    EXPECT_EQ(*UiDriver::ReadText("panela", "Value_Text"), "3");
    EXPECT_EQ(UiDriver::Press("PanelA", "Close_Btn"), PressResult::Pressed);
    EXPECT_FALSE(mgr->CheckUIIsShow<PanelA>());
    EXPECT_EQ(UiDriver::ShownPanels(), (std::vector<std::string>{"ShopPanel"}));
}

TEST_F(Widgets, PointerOverUiFollowsRaycastTargets) {
    auto* rt = panel->up->gameObject()->rectTransform();
    auto rect = engine::ui::EventSystem::GetScreenRect(rt);
    ASSERT_TRUE(rect);
    EXPECT_FLOAT_EQ(rect->size().x, 150);  // 100 canvas units at scale 1.5
    // Only pointer 0 is placed, so pointer 1 must report nothing. After the panel is hidden the
    // same position no longer hits anything.
    engine::ui::EventSystem::SetPointer(0, rect->center());
    EXPECT_TRUE(engine::ui::EventSystem::IsPointerOverGameObject(0));
    EXPECT_FALSE(engine::ui::EventSystem::IsPointerOverGameObject(1));
    mgr->HideUI<ShopPanel>();
    EXPECT_FALSE(engine::ui::EventSystem::IsPointerOverGameObject(0));
}

TEST_F(Widgets, ImageExtensionLogs) {
    LogCapture log;
    ImageExtension::SetGray(nullptr);
    ImageExtension::SetNormal(nullptr);
    EXPECT_EQ(log.Count("图片丢失！"), 2u);
    // Both the registration and the cached shader have to go; with the cache left in place the
    // grey look could still find its shader. The registration is restored at the end because other
    // tests share it.
    engine::ui::Shader::Unregister("UI/ImageGreyShader");
    ImageExtension::m_grayShader = nullptr;
    ImageExtension::SetGray(panel->up->image());
    EXPECT_TRUE(log.Contains("找不到置灰材质"));
    EXPECT_FALSE(panel->up->image()->hasOwnMaterial());
    engine::ui::Shader::Register("UI/ImageGreyShader");
}

TEST_F(Widgets, TextFadeGradientAndShadow) {
    auto* go = GameObject::Create("Title", panel->transform(), true);
    auto* text = go->AddComponent<engine::ui::Text>();
    text->text = "ab";
    auto* fade = go->AddComponent<TextFade>();
    auto plain = text->GenerateMesh();
    // Two letters at six vertices each. In a letter's quad, vertex 0 lies on the top edge and
    // vertex 3 on the bottom, hence the two gradient colours.
    ASSERT_EQ(plain.size(), 12u);
    EXPECT_EQ(plain[0].color, fade->topColor);
    EXPECT_EQ(plain[3].color, fade->bottomColor);
    fade->useEffect = true;
    auto v = text->GenerateMesh();
    // The effect doubles the mesh: 12 shadow vertices, shifted by 1 in x, then the 12 original
    // ones from index 12. Later vertices are drawn over earlier ones, so the text covers its
    // shadow.
    ASSERT_EQ(v.size(), 24u);
    EXPECT_EQ(v[0].color, engine::ui::Color32::From(fade->effectColor));  // shadows first
    EXPECT_EQ(v[0].position.x, plain[0].position.x + 1);
    EXPECT_EQ(v[12].color, fade->topColor);
    EXPECT_EQ(v[12].position.x, plain[0].position.x);
}

TEST_F(Widgets, AutoShowComesBackAfterItsTime) {
    auto* go = GameObject::Create("List", panel->transform(), true);
    auto* g = go->AddComponent<engine::ui::CanvasGroup>();
    auto* as = go->AddComponent<AutoShow>();
    Frames(1);
    as->OnHide();
    // The return is bracketed: still hidden after 55 frames (about 0.92 s), visible again after 65
    // (about 1.08 s).
    Frames(55);
    EXPECT_EQ(g->alpha, 0);
    Frames(10);
    EXPECT_EQ(g->alpha, 1);
}

TEST_F(Widgets, ComAnimaFadeAndOneShotZoom) {
    auto* fadeGo = GameObject::Create("Fx", panel->transform(), true);
    auto* fade = fadeGo->AddComponent<Mq::ComAnima_UI>();
    fade->type = Mq::AnimaType::消失;
    auto* zoomGo = GameObject::Create("Zoom", panel->transform(), true);
    auto* zoom = zoomGo->AddComponent<Mq::ComAnima_UI>();
    zoom->type = Mq::AnimaType::放大缩小;
    zoom->zoomIn.loop = false;
    Frames(1);
    // The zoom starts at 1.2 and loses 5 per second, so one frame takes off 5/60 and leaves about
    // 1.117.
    EXPECT_NEAR(zoomGo->transform()->localScale().x, 1.2f - 5.0f / 60, 1e-4f);
    Frames(60);
    // After 61 frames the fading object is still active and fully opaque, and four frames later it
    // is switched off. The zoom, with looping off, has by then cleared its begin flag at or below
    // 0.8.
    EXPECT_TRUE(fadeGo->activeSelf());
    EXPECT_EQ(fade->canvasGroup->alpha, 1);
    EXPECT_FALSE(zoom->begin);
    EXPECT_LE(zoomGo->transform()->localScale().x, 0.8f);
    Frames(4);
    EXPECT_FALSE(fadeGo->activeSelf());
}

}  // namespace
