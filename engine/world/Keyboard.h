#pragma once
// Held keys, as a game polls them each step ("is the left arrow down now?"). Headless, a key is
// held from Press until Release; the console and tests press and release them. Key names are
// the lower-case ones a player reads on the key: "left", "right", "up", "down", "space", "o", "p".
#include <string>

namespace engine {

class Keyboard {
public:
    static bool GetKey(const std::string& name);
    static void Press(const std::string& name);
    static void Release(const std::string& name);
    static void ReleaseAll();
};

}  // namespace engine
