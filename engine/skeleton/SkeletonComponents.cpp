#include "engine/skeleton/SkeletonComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace eng {
void RegisterSkeletonComponents() { ComponentRegistry::Register<SkeletonAnimation>(); }
}  // namespace eng
