/*
 * Keeps pending calls in one shared list, matched by owner and name. Cancelling only marks an
 * entry; Update runs what is due and erases marked entries at the end.
 */
#include "engine/core/DelayedCalls.h"

#include "engine/core/Time.h"

namespace eng {

std::vector<DelayedCalls::Entry>& DelayedCalls::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void DelayedCalls::Invoke(const void* owner, std::string name, float seconds, std::function<void()> call) {
    static unsigned nextId = 1;
    Entries().push_back({nextId++, owner, std::move(name), Time::timeAsDouble() + seconds, std::move(call)});
}

void DelayedCalls::Cancel(const void* owner, const std::string& name) {
    for (auto& e : Entries())
        if (e.owner == owner && e.name == name) e.cancelled = true;
}

void DelayedCalls::CancelAllOf(const void* owner) {
    // Marked and not erased, because this may run from inside a call while Update is walking the
    // list.
    for (auto& e : Entries())
        if (e.owner == owner) e.cancelled = true;
}

bool DelayedCalls::IsInvoking(const void* owner, const std::string& name) {
    for (auto& e : Entries())
        if (!e.cancelled && e.owner == owner && e.name == name) return true;
    return false;
}

void DelayedCalls::Update() {
    double now = Time::timeAsDouble() + 1e-6;
    // A call may invoke or cancel others (or deactivate their owner), so each
    // due call is looked up again right before it runs.
    std::vector<unsigned> due;
    // Collecting ids first means a call added during this pass, even with zero delay, waits for
    // the next Update.
    for (auto& e : Entries())
        if (!e.cancelled && e.due <= now) due.push_back(e.id);
    for (unsigned id : due) {
        for (auto& e : Entries()) {
            if (e.id != id) continue;
            if (!e.cancelled) {
                e.cancelled = true;
                // Moved out before running: the call may add entries and reallocate the list,
                // which would destroy the function in mid-call. For the same reason e isn't
                // touched afterwards and the loop breaks.
                std::function<void()> call = std::move(e.call);
                call();
            }
            break;
        }
    }
    std::erase_if(Entries(), [](const Entry& e) { return e.cancelled; });
}

void DelayedCalls::Clear() { Entries().clear(); }

}  // namespace eng
