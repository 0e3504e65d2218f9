/*
 * Keeps the started routines in one list and resumes those whose wait is over, in list order.
 * Start runs a routine to its first wait at once; after that Update and EndOfFrame move it on. An
 * awaited child becomes an entry of its own that names its parent. An ended entry first loses its
 * coroutine and is erased only when no pass or resume is under way, so indexes stay valid
 * meanwhile.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Time.h"

namespace eng {
namespace {
unsigned g_nextId = 1;
// Depth of the passes and resumes under way; a count, because a routine can start another while it
// runs.
int g_iterating = 0;
// Lets a clock that lands just short of its target count: a wait until 2.5 is due at 2.4999995.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

std::vector<RoutineScheduler::Entry>& RoutineScheduler::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    if (!routine.Valid()) return {};
    unsigned id = StartInternal(routine.Release(), owner, 0);
    // The routine may already have ended in its first run; the caller then gets a null handle.
    return {IsRunning({id}) ? id : 0};
}

unsigned RoutineScheduler::StartInternal(Routine::Handle coroutine, const void* owner, unsigned parentId) {
    unsigned id = g_nextId++;
    Entries().push_back({id, parentId, coroutine, owner});
    Resume(Entries().size() - 1);
    return id;
}

RoutineScheduler::Entry* RoutineScheduler::Find(unsigned id) {
    for (auto& e : Entries())
        if (e.id == id && e.coroutine) return &e;
    return nullptr;
}

void RoutineScheduler::Resume(size_t index) {
    unsigned id = Entries()[index].id;
    Routine::Handle h = Entries()[index].coroutine;
    const void* owner = Entries()[index].owner;
    Entries()[index].running = true;
    ++g_iterating;
    h.resume();
    --g_iterating;
    // Entries may have grown while the routine ran; find it again by position.
    Entry& e = Entries()[index];
    // Cleared first, or MarkStopped would only flag the entry again instead of destroying the
    // coroutine.
    e.running = false;
    if (e.stopped || h.done()) {
        MarkStopped(index);
        Compact();
        return;
    }
    if (Routine* child = h.promise().pendingChild) {
        h.promise().pendingChild = nullptr;
        // Released so that the awaited Routine object does not destroy the child as well.
        Routine::Handle childHandle = child->Release();
        WaitState w{WaitKind::Child};
        w.frame = Time::frameCount();
        h.promise().wait = std::move(w);
        unsigned childId = StartInternal(childHandle, owner, id);
        // Found by id, as the child's first run may have compacted the list or stopped the parent.
        // A child that has already ended leaves an id that Find does not know, and the parent goes
        // on in a later frame.
        if (Entry* parent = Find(id)) parent->coroutine.promise().wait.childId = childId;
    }
    Compact();
}

bool RoutineScheduler::Due(const Entry& e, bool endOfFrame) {
    const WaitState& w = e.coroutine.promise().wait;
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame;
    if (w.kind == WaitKind::EndOfFrame) return false;
    // A wait begun in frame 10 is first looked at in frame 11, even if its time has already
    // passed.
    if (Time::frameCount() <= w.frame) return false;
    switch (w.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::ScaledSeconds: return Time::timeAsDouble() + kTimeEpsilon >= w.until;
        case WaitKind::RealSeconds: return Time::unscaledTimeAsDouble() + kTimeEpsilon >= w.until;
        case WaitKind::Frames: return Time::frameCount() >= w.untilFrame;
        case WaitKind::Until: return !w.predicate || w.predicate();
        case WaitKind::Child: return Find(w.childId) == nullptr;
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::MarkStopped(size_t index) {
    Entry& e = Entries()[index];
    if (!e.coroutine) return;
    if (e.running) {  // stopping itself: destroyed when its resume returns
        e.stopped = true;
        return;
    }
    Routine::Handle h = e.coroutine;
    unsigned id = e.id;
    // Emptied before destroy, so that code run by the destructors of the routine's locals finds
    // the entry already stopped.
    e.coroutine = {};
    e.stopped = true;
    h.destroy();
    // A routine's children end with it.
    for (size_t i = 0; i < Entries().size(); ++i)
        if (Entries()[i].parentId == id && Entries()[i].coroutine) MarkStopped(i);
}

void RoutineScheduler::Compact() {
    if (g_iterating > 0) return;
    std::erase_if(Entries(), [](const Entry& e) { return !e.coroutine; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (size_t i = 0; i < Entries().size(); ++i)
        if (Entries()[i].id == handle.id && Entries()[i].coroutine) {
            MarkStopped(i);
            break;
        }
    Compact();
}

void RoutineScheduler::StopAllOf(const void* owner) {
    for (size_t i = 0; i < Entries().size(); ++i)
        if (Entries()[i].owner == owner && Entries()[i].coroutine) MarkStopped(i);
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    if (handle.IsNull()) return false;
    Entry* e = Find(handle.id);
    return e && !e->stopped;
}

size_t RoutineScheduler::Count() {
    size_t n = 0;
    for (auto& e : Entries())
        if (e.coroutine && !e.stopped) ++n;
    return n;
}

void RoutineScheduler::Update() {
    ++g_iterating;
    size_t n = Entries().size();  // routines started during this pass already ran to their first wait
    for (size_t i = 0; i < n; ++i) {
        Entry& e = Entries()[i];
        if (!e.coroutine || e.stopped || e.running) continue;
        if (Due(e, false)) Resume(i);
    }
    --g_iterating;
    Compact();
}

void RoutineScheduler::EndOfFrame() {
    ++g_iterating;
    // A routine that waits for the end of the frame again during this pass is not visited twice,
    // so it resumes in the next frame.
    size_t n = Entries().size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = Entries()[i];
        if (!e.coroutine || e.stopped || e.running) continue;
        if (Due(e, true)) Resume(i);
    }
    --g_iterating;
    Compact();
}

// Ids are not restarted, so a handle kept from before does not match a later routine.
void RoutineScheduler::Clear() {
    for (size_t i = 0; i < Entries().size(); ++i)
        if (Entries()[i].coroutine && !Entries()[i].running) {
            Entries()[i].coroutine.destroy();
            Entries()[i].coroutine = {};
        }
    Entries().clear();
}

}  // namespace eng
