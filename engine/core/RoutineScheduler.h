#pragma once
// Runs every timed routine. Each routine has an owner (a behaviour); the
// object model stops an owner's routines when its object is deactivated or
// destroyed, so a routine never resumes into a dead object.
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace eng {

struct RoutineHandle {
    unsigned id = 0;
    bool IsNull() const { return id == 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineScheduler {
public:
    static RoutineHandle Start(Routine routine, const void* owner);
    static void Stop(RoutineHandle handle);
    static void StopAllOf(const void* owner);
    static bool IsRunning(RoutineHandle handle);
    static size_t Count();

    static void Update();      // frame step 4: every due wait but end-of-frame ones
    static void EndOfFrame();  // frame step 7
    static void Clear();

private:
    struct Entry {
        unsigned id;
        unsigned parentId;
        Routine::Handle coroutine;
        const void* owner;
        bool running = false;
        bool stopped = false;
    };
    static unsigned StartInternal(Routine::Handle coroutine, const void* owner, unsigned parentId);
    static void Resume(size_t index);
    static bool Due(const Entry& e, bool endOfFrame);
    static Entry* Find(unsigned id);
    static void MarkStopped(size_t index);
    static void Compact();
    static std::vector<Entry>& Entries();
};

}  // namespace eng
