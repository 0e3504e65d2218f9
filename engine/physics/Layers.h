#pragma once
// Named object layers (0..31). Layer numbers are stored on GameObjects;
// masks are bit sets of layers that point queries filter on. Bodies of every
// layer collide with each other: solid colliders are few and meant to be met,
// the rest are triggers, so no collision matrix is kept.
#include <cstdint>
#include <string>

namespace eng {

class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;
    static constexpr int kInteractiveObject = 8;
    static constexpr int kTargetToolUI = 9;
    static constexpr int kItem = 10;
    static constexpr int kFloor = 11;
    static constexpr int kTargetItem = 12;
    static constexpr int kObstacle = 13;

    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    static uint32_t Mask(std::initializer_list<const char*> names);
    static constexpr uint32_t kAll = 0xFFFFFFFFu;
};

}  // namespace eng
