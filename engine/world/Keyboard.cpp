/*
 * Keeps the held keys in one set shared by the whole process, so a key pressed twice is still let
 * go by one Release.
 */
#include "engine/world/Keyboard.h"

#include <set>

namespace engine {

namespace {
std::set<std::string>& Held() {
    static std::set<std::string> held;
    return held;
}
}  // namespace

bool Keyboard::GetKey(const std::string& name) { return Held().count(name) != 0; }
void Keyboard::Press(const std::string& name) { Held().insert(name); }
void Keyboard::Release(const std::string& name) { Held().erase(name); }
void Keyboard::ReleaseAll() { Held().clear(); }

}  // namespace engine
