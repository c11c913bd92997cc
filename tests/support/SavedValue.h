#pragma once
// A fixture member that reads and writes a field of the saved graph, so a test can say
// `languageId = 16;` and the game reads the player's real record.
namespace test_support {

template <class T>
struct SavedValue {
    T* target = nullptr;
    SavedValue& operator=(const T& v) {
        *target = v;
        return *this;
    }
    operator T() const { return *target; }
};

}  // namespace test_support
