#pragma once
// Components kept in creation order for one of the frame's walks (the start queue, Update,
// LateUpdate, FixedUpdate). Adding and removing are cheap at any time, during a walk too:
// a walk visits, in creation order, every member it has not passed yet, so a component added
// behind the walk's position waits for the next walk and one removed before its turn is
// skipped, exactly as a walk over every component testing its flags would do.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class ComponentList {
public:
    // `order` is the component's creation number, unique and fixed for its life.
    void Add(Component* c, uint64_t order);
    void Remove(Component* c, uint64_t order);
    void Clear();
    size_t Size() const { return items_.size() - holes_ + added_.size() - addedHoles_ + pending_.size(); }

    // Calls f(c) for each member in creation order (see above). Walks do not nest.
    template <class F>
    void Walk(F&& f) {
        if (walking_) return;
        Prepare();
        walking_ = true;
        cursor_ = 0;
        lateNext_ = 0;
        for (;;) {
            // One entry at a time in order, removed ones included, so that a removed member that
            // comes back during a visit is ahead of the walk exactly when its order is.
            const bool fromItems = cursor_ < items_.size();
            const bool fromAdded = lateNext_ < added_.size();
            if (!fromItems && !fromAdded) break;
            const Entry e = fromAdded && (!fromItems || added_[lateNext_].order < items_[cursor_].order)
                                ? added_[lateNext_++]
                                : items_[cursor_++];
            // The members lie apart in the heap and the walk reads each one cold: ask for a
            // member a few places ahead (its first lines) while this one runs.
            if (cursor_ + kAhead < items_.size()) Prefetch(items_[cursor_ + kAhead].c);
            if (!e.c) continue;
            current_ = e.order;
            f(e.c);
        }
        walking_ = false;
    }

private:
    static constexpr size_t kAhead = 4;
    static void Prefetch(const Component* c) {
        const char* p = reinterpret_cast<const char*>(c);
        if (!p) return;
        for (int line = 0; line < 4; ++line) __builtin_prefetch(p + 64 * line);
    }
    struct Entry {
        uint64_t order;
        Component* c;  // null: removed, dropped later
    };
    // Merges what was added since into the sorted list and drops removed entries when many.
    void Prepare();

    std::vector<Entry> items_;  // sorted by order
    size_t holes_ = 0;
    // Added during a walk ahead of its position: sorted, visited by that walk.
    std::vector<Entry> added_;
    size_t addedHoles_ = 0;
    // Added at other times (or behind a running walk): unsorted, merged before the next walk.
    std::vector<Entry> pending_;
    bool walking_ = false;
    size_t cursor_ = 0;    // next entry of items_ in the running walk
    size_t lateNext_ = 0;  // next entry of added_ in the running walk
    uint64_t current_ = 0;  // order of the member the running walk visits
};

}  // namespace engine
