#pragma once
// Components that want trigger contacts implement this; the physics layer
// calls every one on the objects of both colliders, after the step.

namespace eng {

class Collider2D;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};

}  // namespace eng
