#pragma once
// Multicast events with add and remove by handle. A raise runs over a snapshot of the
// handler list, so a handler may remove itself or others while the event is raised;
// handlers bound to an owner object are skipped once that owner is destroyed.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using EventHandle = unsigned long long;

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    EventHandle add(Fn fn) { return addImpl(std::move(fn), nullptr, false); }
    // Bound to an owner: skipped (and dropped) once the owner is destroyed.
    EventHandle add(const Object* owner, Fn fn) {
        return addImpl(std::move(fn), owner ? owner->lifeToken() : nullptr, owner != nullptr);
    }
    // Runs once, then removes itself.
    EventHandle addOnce(Fn fn) {
        auto h = std::make_shared<EventHandle>(0);
        *h = add([this, h, fn = std::move(fn)](Args... a) {
            remove(*h);
            fn(a...);
        });
        return *h;
    }
    bool remove(EventHandle h) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(), [h](const Entry& e) { return e.id == h; });
        if (it == handlers_.end()) return false;
        it->removed = true;
        handlers_.erase(it);
        return true;
    }
    void clear() { for (auto& e : handlers_) e.removed = true; handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    size_t size() const { return handlers_.size(); }
    bool contains(EventHandle h) const {
        return std::any_of(handlers_.begin(), handlers_.end(), [h](const Entry& e) { return e.id == h; });
    }

    void raise(Args... args) {
        if (handlers_.empty()) return;
        std::vector<Entry> snapshot = handlers_;
        for (auto& e : snapshot) {
            if (e.owned && !(e.owner && e.owner->alive)) {
                remove(e.id);
                continue;
            }
            (*e.fn)(args...);
        }
    }
    void operator()(Args... args) { raise(args...); }

private:
    struct Entry {
        EventHandle id;
        std::shared_ptr<Fn> fn;
        std::shared_ptr<LifeToken> owner;
        bool owned;
        bool removed = false;
    };
    EventHandle addImpl(Fn fn, std::shared_ptr<LifeToken> owner, bool owned) {
        EventHandle id = ++next_;
        handlers_.push_back({id, std::make_shared<Fn>(std::move(fn)), std::move(owner), owned});
        return id;
    }
    std::vector<Entry> handlers_;
    EventHandle next_ = 0;
};

} // namespace engine
