#pragma once
// Multicast callbacks. A handler added with an owner (an object's handle) is
// dropped once that owner is destroyed, so raising an event never calls into
// a destroyed object. Handlers may add, remove or clear during Invoke.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler, Handle owner = {}) {
        int id = nextId_++;
        handlers_.push_back({id, owner, !owner.IsNull(), std::move(handler)});
        return id;
    }
    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    void Remove(int id) {
        for (auto& h : handlers_)
            if (h.id == id) h.removed = true;
        Compact();
    }
    void Clear() {
        for (auto& h : handlers_) h.removed = true;
        Compact();
    }
    // Live handlers only: those whose owner still exists.
    int Count() const {
        int n = 0;
        for (auto& h : handlers_)
            if (Live(h)) ++n;
        return n;
    }
    bool IsEmpty() const { return Count() == 0; }

    void Invoke(Args... args) {
        ++depth_;
        // Handlers added during this call wait for the next one.
        size_t n = handlers_.size();
        for (size_t i = 0; i < n && i < handlers_.size(); ++i) {
            if (!Live(handlers_[i])) continue;
            Handler copy = handlers_[i].fn;  // the handler may clear the event
            copy(args...);
        }
        --depth_;
        Compact();
    }
    // The game's habit: raise a slot only when it holds a handler.
    bool InvokeIfAny(Args... args) {
        if (IsEmpty()) return false;
        Invoke(args...);
        return true;
    }

private:
    struct Entry {
        int id;
        Handle owner;
        bool owned;
        Handler fn;
        bool removed = false;
    };
    static bool Live(const Entry& e) { return !e.removed && (!e.owned || IsAlive(e.owner)); }
    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(handlers_, [](const Entry& e) { return !Live(e); });
    }

    std::vector<Entry> handlers_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace eng
