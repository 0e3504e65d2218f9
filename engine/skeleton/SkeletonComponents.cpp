/*
 * Makes the component that plays a skeleton, and the two that draw it, known to ComponentRegistry
 * by their types.
 */
#include "engine/skeleton/SkeletonComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"

namespace eng {
void RegisterSkeletonComponents() {
    ComponentRegistry::Register<SkeletonAnimation>();
    ComponentRegistry::Register<SkeletonRenderer>();
    ComponentRegistry::Register<SkeletonGraphic>();
}
}  // namespace eng
