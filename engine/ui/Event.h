#pragma once
// A listener list as the widgets expose it (click, value changed, end edit). Listeners may add
// or remove listeners while it is invoked: each Invoke runs the list as it was when it began.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Listener fn) {
        ListenerId id = next_++;
        listeners_.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }
    void RemoveListener(ListenerId id) {
        for (size_t i = 0; i < listeners_.size(); ++i)
            if (listeners_[i].first == id) {
                listeners_.erase(listeners_.begin() + static_cast<long>(i));
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        auto copy = listeners_;
        for (auto& [id, fn] : copy)
            if (fn && *fn) (*fn)(args...);
    }

private:
    std::vector<std::pair<ListenerId, std::shared_ptr<Listener>>> listeners_;
    ListenerId next_ = 1;
};

}  // namespace engine::ui
