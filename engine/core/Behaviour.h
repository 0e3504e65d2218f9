#pragma once
// A component that takes part in the frame: Start, FixedUpdate, Update,
// LateUpdate, plus its timed routines and delayed calls, which end when its
// object is deactivated or destroyed.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"

namespace eng {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);

    void Invoke(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

protected:
    Behaviour();
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

private:
    friend class World;
    bool started_ = false;
};

}  // namespace eng
