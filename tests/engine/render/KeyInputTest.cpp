// The window's keys: a key pressed and released between two frames is still held for one frame,
// typing goes to the input field the finger pressed (and letters then stay out of the game's
// keyboard), backspace deletes a whole character, Enter and Escape end the edit, and Escape and
// F12 otherwise wait as the window's own requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/KeyInput.h"
#include "engine/ui/Selectable.h"
#include "engine/world/Keyboard.h"

namespace {

using engine::Keyboard;
using engine::render::KeyInput;

class KeyInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        Keyboard::ReleaseAll();
    }
    void TearDown() override {
        Keyboard::ReleaseAll();
        engine::World::Get().Reset();
    }
    engine::ui::InputField* Field() {
        engine::GameObject* go = engine::GameObject::Create("field", nullptr, true);
        engine::GameObject::Create("Text", go->transform(), true);
        return go->AddComponent<engine::ui::InputField>();
    }
    KeyInput keys;
};

TEST_F(KeyInputTest, AQuickTapIsHeldForOneFrameAndAHeldKeyUntilItsRelease) {
    keys.KeyDown("space");
    keys.KeyUp("space");
    keys.KeyDown("left");
    keys.BeforeFrame();
    EXPECT_TRUE(Keyboard::GetKey("space")) << "the tap's press reaches a frame";
    EXPECT_TRUE(Keyboard::GetKey("left"));
    keys.BeforeFrame();
    EXPECT_FALSE(Keyboard::GetKey("space")) << "and its release the next";
    EXPECT_TRUE(Keyboard::GetKey("left"));
    keys.KeyUp("left");
    keys.KeyDown("f");  // not a key the game hears unless it is a letter: it is one
    keys.KeyDown("shift");
    keys.BeforeFrame();
    EXPECT_FALSE(Keyboard::GetKey("left"));
    EXPECT_TRUE(Keyboard::GetKey("f"));
    EXPECT_FALSE(Keyboard::GetKey("shift"));
    keys.ReleaseAll();
    EXPECT_FALSE(Keyboard::GetKey("f"));
}

TEST_F(KeyInputTest, TypingGoesToThePressedFieldUntilEnterOrEscapeOrAPressElsewhere) {
    engine::ui::InputField* field = Field();
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    keys.Text("x");
    EXPECT_EQ(field->text(), "") << "nothing has the typing yet";
    keys.PressedAt(field->transform()->GetChild(0)->gameObject());  // a press on the field's text
    ASSERT_EQ(keys.focused(), field);
    keys.Text("ab");
    keys.Text("商");
    keys.KeyDown("o");
    keys.BeforeFrame();
    EXPECT_FALSE(Keyboard::GetKey("o")) << "a letter typed is the field's";
    EXPECT_EQ(field->text(), "ab商");
    keys.KeyDown("backspace");
    EXPECT_EQ(field->text(), "ab") << "a whole character goes";
    keys.Text("cdefg");
    EXPECT_EQ(field->text(), "abcde") << "the field keeps its limit";
    keys.KeyDown("return");
    EXPECT_EQ(ended, std::vector<std::string>{"abcde"});
    EXPECT_EQ(keys.focused(), nullptr);
    EXPECT_FALSE(keys.TakeEscape());

    keys.PressedAt(field->gameObject());
    keys.KeyDown("escape");
    EXPECT_EQ(ended.size(), 2u) << "Escape ends the edit";
    EXPECT_FALSE(keys.TakeEscape()) << "and closes nothing";
    keys.PressedAt(field->gameObject());
    keys.PressedAt(nullptr);
    EXPECT_EQ(ended.size(), 3u) << "a press elsewhere ends it too";

    keys.KeyDown("escape");
    keys.KeyDown("f12");
    keys.KeyDown("f1");
    EXPECT_TRUE(keys.TakeEscape());
    EXPECT_FALSE(keys.TakeEscape());
    EXPECT_TRUE(keys.TakeScreenshot());
    EXPECT_TRUE(keys.TakeConsoleToggle());
    EXPECT_FALSE(keys.TakeConsoleToggle());
    EXPECT_EQ(keys.pendingKeys(), 0u) << "the window's keys are not the game's";
}

}  // namespace
