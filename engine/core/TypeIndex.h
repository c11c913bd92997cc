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
// The dense number of T itself, looked up once.
template <class T>
uint32_t DenseTypeIndexOf() {
    static const uint32_t index = DenseTypeIndex(typeid(T));
    return index;
}

template <class T>
class TypeTest {
public:
    // The T inside the object at `p`, whose dynamic type has dense number `index`, or null.
    template <class Base>
    static T* Cast(Base* p, uint32_t index) {
        int32_t offset = index < offsets_.size() ? offsets_[index] : kUnknown;
        if (offset == kNotA) return nullptr;  // the common miss first
        if (offset == kUnknown) {
            if (index == kNoTypeIndex) return dynamic_cast<T*>(p);
            offset = Learn(p, index);
            if (offset == kNotA) return nullptr;
        }
        return reinterpret_cast<T*>(reinterpret_cast<char*>(p) + offset);
    }

    // For scans that read the learnt offsets once: the table, and the test of one object.
    struct Table {
        const int32_t* data;
        size_t size;
    };
    static Table Learnt() { return {offsets_.data(), offsets_.size()}; }
    // The T inside `p` (type number `index`) by the table `t`, which is reloaded when the type
    // had to be learnt.
    template <class Base>
    static T* Test(Table& t, Base* p, uint32_t index) {
        const int32_t offset = index < t.size ? t.data[index] : kUnknown;
        if (offset == kNotA) return nullptr;
        if (offset == kUnknown) {
            T* found = Cast(p, index);
            t = Learnt();
            return found;
        }
        return reinterpret_cast<T*>(reinterpret_cast<char*>(p) + offset);
    }

private:
    static constexpr int32_t kUnknown = INT32_MIN;
    static constexpr int32_t kNotA = INT32_MIN + 1;

    // The offset of T is the same in every object of one most-derived type.
    template <class Base>
    [[gnu::noinline]] static int32_t Learn(Base* p, uint32_t index) {
        T* t = dynamic_cast<T*>(p);
        const int32_t offset =
            t ? static_cast<int32_t>(reinterpret_cast<char*>(t) - reinterpret_cast<char*>(p)) : kNotA;
        if (index >= offsets_.size()) offsets_.resize(size_t{index} + 1, kUnknown);
        offsets_[index] = offset;
        return offset;
    }

    static inline std::vector<int32_t> offsets_;
};

}  // namespace engine
