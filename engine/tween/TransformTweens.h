#pragma once
// Tweens of a transform, linked to its object: they die with it.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace eng::Tweens {

TweenHandle Move(Transform& t, Vec3 end, float duration);
TweenHandle MoveX(Transform& t, float endX, float duration);
TweenHandle LocalMove(Transform& t, Vec3 end, float duration);
TweenHandle LocalMoveX(Transform& t, float endX, float duration);
TweenHandle LocalMoveY(Transform& t, float endY, float duration);
TweenHandle Scale(Transform& t, Vec3 end, float duration);
TweenHandle Scale(Transform& t, float end, float duration);
TweenHandle ScaleX(Transform& t, float endX, float duration);  // local scale's x
TweenHandle Rotate(Transform& t, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Shortest);
TweenHandle LocalRotate(Transform& t, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Shortest);
// Adds `delta` degrees on the world axes over the duration.
TweenHandle RotateBy(Transform& t, Vec3 delta, float duration);
TweenHandle MovePath(Transform& t, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
                     int resolution = 10);
TweenHandle Jump(Transform& t, Vec3 end, float height, int count, float duration);
TweenHandle ShakePosition(Transform& t, float duration, const ShakeOptions& options = {});

}  // namespace eng::Tweens
