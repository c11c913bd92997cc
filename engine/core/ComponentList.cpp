#include "engine/core/ComponentList.h"

#include <algorithm>

namespace engine {
namespace {

template <class E>
auto Find(std::vector<E>& v, uint64_t order) {
    return std::lower_bound(v.begin(), v.end(), order, [](const E& e, uint64_t o) { return e.order < o; });
}

}  // namespace

void ComponentList::Add(Component* c, uint64_t order) {
    // A member that comes back finds its old place still held (unless it was dropped since):
    // no list moves. Its place says whether a running walk still visits it.
    if (auto it = Find(items_, order); it != items_.end() && it->order == order) {
        if (!it->c) --holes_;
        it->c = c;
        return;
    }
    if (walking_ && order > current_) {
        // Ahead of the running walk: every entry before lateNext_ lies at or behind it.
        auto it = Find(added_, order);
        if (it != added_.end() && it->order == order) {
            if (!it->c) --addedHoles_;
            it->c = c;
        } else {
            added_.insert(it, Entry{order, c});
        }
        return;
    }
    pending_.push_back(Entry{order, c});
}

void ComponentList::Remove(Component* c, uint64_t order) {
    if (auto it = Find(items_, order); it != items_.end() && it->order == order && it->c == c) {
        it->c = nullptr;
        ++holes_;
        return;
    }
    if (auto it = Find(added_, order); it != added_.end() && it->order == order && it->c == c) {
        it->c = nullptr;
        ++addedHoles_;
        return;
    }
    // The latest additions are the likeliest to go again.
    for (size_t i = pending_.size(); i-- > 0;) {
        if (pending_[i].c != c) continue;
        pending_[i] = pending_.back();
        pending_.pop_back();
        return;
    }
}

void ComponentList::Clear() {
    items_.clear();
    added_.clear();
    pending_.clear();
    holes_ = addedHoles_ = 0;
    cursor_ = lateNext_ = 0;
}

void ComponentList::Prepare() {
    auto byOrder = [](const Entry& a, const Entry& b) { return a.order < b.order; };
    // Removed entries go when they are many; the walk steps over the others.
    if (holes_ > 32 && holes_ * 4 > items_.size()) {
        std::erase_if(items_, [](const Entry& e) { return !e.c; });
        holes_ = 0;
    }
    if (added_.empty() && pending_.empty()) return;
    if (addedHoles_ > 0) std::erase_if(added_, [](const Entry& e) { return !e.c; });
    addedHoles_ = 0;
    if (!pending_.empty()) {
        std::sort(pending_.begin(), pending_.end(), byOrder);
        const size_t mid = added_.size();
        added_.insert(added_.end(), pending_.begin(), pending_.end());
        std::inplace_merge(added_.begin(), added_.begin() + static_cast<std::ptrdiff_t>(mid), added_.end(), byOrder);
        pending_.clear();
    }
    if (added_.empty()) return;
    // New members are mostly the newest components: an append. Otherwise only the tail from
    // the first new member's place moves.
    const size_t old = items_.size();
    const auto from = Find(items_, added_.front().order) - items_.begin();
    items_.insert(items_.end(), added_.begin(), added_.end());
    added_.clear();
    if (static_cast<size_t>(from) < old)
        std::inplace_merge(items_.begin() + from, items_.begin() + static_cast<std::ptrdiff_t>(old), items_.end(), byOrder);
}

}  // namespace engine
