/*
 * Builds tweens that read and write a Transform through small getter and setter lambdas. Each
 * function picks the property, world or local, hands the lambdas to a general tween factory and
 * passes the result through Linked. The lambdas hold the transform by reference, so the link to
 * its object is what stops a tween from running on after the object is gone.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"

namespace eng::Tweens {
namespace {

// Records the transform as target, so its tweens can be looked up by that address, and its game
// object as link, which the manager checks before it plays the tween each frame.
template <class H>
H Linked(H h, Transform& t) {
    h.SetTarget(&t, t.gameObject().handle());
    return h;
}

// One coordinate of a vector property of the transform.
TweenHandle Axis(Transform& t, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), float Vec3::*axis,
                 float end, float duration) {
    // The member pointers are captured by value because they are parameters of this call, while
    // the lambdas run on later frames.
    return Linked(To([&t, get, axis] { return (t.*get)().*axis; },
                     [&t, get, set, axis](float v) {
                         // The whole vector is read afresh on every write and one coordinate
                         // replaced, so tweens on different axes can run together. MoveX to 3 from
                         // (1, 5, 0) ends at (3, 5, 0), or at whatever y another tween has set by
                         // then.
                         Vec3 p = (t.*get)();
                         p.*axis = v;
                         (t.*set)(p);
                     },
                     end, duration),
                  t);
}

}  // namespace

TweenHandle Move(Transform& t, Vec3 end, float duration) {
    return Linked(To([&t] { return t.position(); }, [&t](Vec3 p) { t.SetPosition(p); }, end, duration), t);
}

TweenHandle MoveX(Transform& t, float endX, float duration) {
    return Axis(t, &Transform::position, &Transform::SetPosition, &Vec3::x, endX, duration);
}

TweenHandle LocalMoveX(Transform& t, float endX, float duration) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vec3::x, endX, duration);
}

TweenHandle LocalMoveY(Transform& t, float endY, float duration) {
    return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vec3::y, endY, duration);
}

TweenHandle ScaleX(Transform& t, float endX, float duration) {
    return Axis(t, &Transform::localScale, &Transform::SetLocalScale, &Vec3::x, endX, duration);
}

TweenHandle LocalMove(Transform& t, Vec3 end, float duration) {
    return Linked(To([&t] { return t.localPosition(); }, [&t](Vec3 p) { t.SetLocalPosition(p); }, end, duration), t);
}

TweenHandle Scale(Transform& t, Vec3 end, float duration) {
    return Linked(To([&t] { return t.localScale(); }, [&t](Vec3 s) { t.SetLocalScale(s); }, end, duration), t);
}

TweenHandle Scale(Transform& t, float end, float duration) { return Scale(t, Vec3{end, end, end}, duration); }

TweenHandle Rotate(Transform& t, Vec3 endEuler, float duration, RotateMode mode) {
    return Linked(Tweens::Rotate([&t] { return t.eulerAngles(); }, [&t](Vec3 e) { t.SetEulerAngles(e); }, endEuler,
                                 duration, mode),
                  t);
}

TweenHandle LocalRotate(Transform& t, Vec3 endEuler, float duration, RotateMode mode) {
    return Linked(Tweens::Rotate([&t] { return t.localEulerAngles(); }, [&t](Vec3 e) { t.SetLocalEulerAngles(e); },
                                 endEuler, duration, mode),
                  t);
}

TweenHandle RotateBy(Transform& t, Vec3 delta, float duration) {
    return Linked(By([&t](Vec3 d) { t.SetEulerAngles(t.eulerAngles() + d); }, delta, duration), t);
}

// The points must not be empty. The current position is read when the tween starts, not here, and
// becomes the first point unless it already lies on the given one.
TweenHandle MovePath(Transform& t, std::vector<Vec3> points, float duration, PathType type, int resolution) {
    return Linked(Path([&t] { return t.position(); }, [&t](Vec3 p) { t.SetPosition(p); }, std::move(points), duration,
                       type, resolution),
                  t);
}

TweenHandle Jump(Transform& t, Vec3 end, float height, int count, float duration) {
    return Linked(Tweens::Jump([&t] { return t.position(); }, [&t](Vec3 p) { t.SetPosition(p); }, end, height, count,
                               duration),
                  t);
}

// Works on the local position, so a moving parent still carries the shaking object along. Each
// write is the position read at the start plus an offset, so it overwrites other changes made to
// the local position meanwhile.
TweenHandle ShakePosition(Transform& t, float duration, const ShakeOptions& options) {
    return Linked(Shake([&t] { return t.localPosition(); }, [&t](Vec3 p) { t.SetLocalPosition(p); }, duration, options),
                  t);
}

}  // namespace eng::Tweens
