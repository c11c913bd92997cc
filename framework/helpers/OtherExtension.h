#pragma once
// Array helpers.
#include <vector>

namespace Vantor {

class OtherExtension {
public:
    // Applies action to each element in order and returns the same array.
    template <class T, class Action>
    static std::vector<T>& ForEach(std::vector<T>& array, Action&& action) {
        for (auto& element : array) action(element);
        return array;
    }
};

}  // namespace Vantor
