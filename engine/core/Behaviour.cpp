/*
 * Ties routines, delayed calls and World registration to this object's address, which serves as
 * the owner key in each. The destructor clears them by that same key.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

Behaviour::Behaviour() { World::Register(this); }

Behaviour::~Behaviour() {
    // Routines and calls may hold this pointer, so they are ended before the object's memory goes.
    RoutineScheduler::StopAllOf(this);
    DelayedCalls::CancelAllOf(this);
    World::Unregister(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // An inactive object gets an empty handle and the routine is dropped, not queued for
    // activation.
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + gameObject().name() +
                     "' is inactive");
        return {};
    }
    return RoutineScheduler::Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }
void Behaviour::Invoke(std::string name, float seconds, std::function<void()> call) {
    // Dropped without a warning, unlike StartCoroutine.
    if (!gameObject().activeInHierarchy()) return;
    DelayedCalls::Invoke(this, std::move(name), seconds, std::move(call));
}

void Behaviour::CancelInvoke(const std::string& name) { DelayedCalls::Cancel(this, name); }
void Behaviour::CancelInvoke() { DelayedCalls::CancelAllOf(this); }
bool Behaviour::IsInvoking(const std::string& name) const { return DelayedCalls::IsInvoking(this, name); }

}  // namespace eng
