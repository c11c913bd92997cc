#pragma once
// Type tests for lookups by type on the hot path (GetComponent and friends) without
// dynamic_cast, whose failing casts compare type names as strings. Every dynamic type gets a
// dense number the first time it is seen; each queried type T keeps, per dense number, whether
// an object of that type is a T and where the T lies inside it. The first test of a pair asks
// dynamic_cast once; every later one is an array read. Main thread only, like the objects.
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

inline constexpr uint32_t kNoTypeIndex = UINT32_MAX;

// The dense number of a dynamic type (assigned in order of first sight).
uint32_t DenseTypeIndex(const std::type_info& info);

template <class T>
class TypeTest {
public:
    // The T inside the object at `p`, whose dynamic type has dense number `index`, or null.
    template <class Base>
    static T* Cast(Base* p, uint32_t index) {
        if (index == kNoTypeIndex) return dynamic_cast<T*>(p);
        int64_t offset = index < offsets_.size() ? offsets_[index] : kUnknown;
        if (offset == kUnknown) offset = Learn(p, index);
        if (offset == kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(p) + offset);
    }

private:
    static constexpr int64_t kUnknown = INT64_MIN;
    static constexpr int64_t kNotA = INT64_MIN + 1;

    // The offset of T is the same in every object of one most-derived type.
    template <class Base>
    static int64_t Learn(Base* p, uint32_t index) {
        T* t = dynamic_cast<T*>(p);
        const int64_t offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(p) : kNotA;
        if (index >= offsets_.size()) offsets_.resize(size_t{index} + 1, kUnknown);
        offsets_[index] = offset;
        return offset;
    }

    static inline std::vector<int64_t> offsets_;
};

}  // namespace engine
