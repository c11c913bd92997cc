/*
 * Each record describes itself through a static Describe(), which pairs field names with member
 * pointers. The description is built on the first call and the same object is returned afterwards.
 */
#pragma once
// Two small serialisable records kept for files and tools that name them; the game itself
// stores neither.
#include <cstdint>

#include "engine/serial/Describe.h"

class MyVertor3 {
public:
    float x = 0;
    float y = 0;
    float z = 0;

    MyVertor3() = default;
    MyVertor3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static const engine::serial::ClassDesc<MyVertor3>& Describe() {
        using engine::serial::Field;
        // The names are plain strings, so renaming a member in C++ does not change the name it is
        // described under.
        static const engine::serial::ClassDesc<MyVertor3> d(
            "MyVertor3", {Field("x", &MyVertor3::x), Field("y", &MyVertor3::y), Field("z", &MyVertor3::z)});
        return d;
    }
};

class PlayerTestData {
public:
    // A default-built record holds 100, not zero.
    int32_t TestInt = 100;

    static const engine::serial::ClassDesc<PlayerTestData>& Describe() {
        using engine::serial::Field;
        static const engine::serial::ClassDesc<PlayerTestData> d("PlayerTestData",
                                                                 {Field("TestInt", &PlayerTestData::TestInt)});
        return d;
    }
};
