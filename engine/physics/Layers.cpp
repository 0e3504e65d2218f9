#include "engine/physics/Layers.h"

#include <array>
#include <cstring>

namespace eng {
namespace {

constexpr std::array<const char*, 32> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "InteractiveObject", "TargetToolUI", "Item", "Floor", "TargetItem", "Obstacle", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};

std::array<uint32_t, 32>& Matrix() {
    static std::array<uint32_t, 32> m = [] {
        std::array<uint32_t, 32> all{};
        all.fill(0xFFFFFFFFu);
        return all;
    }();
    return m;
}

}  // namespace

int Layers::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (name == kNames[i]) return i;
    return -1;
}

const char* Layers::LayerToName(int layer) { return layer >= 0 && layer < 32 ? kNames[layer] : ""; }

uint32_t Layers::Mask(std::initializer_list<const char*> names) {
    uint32_t mask = 0;
    for (const char* n : names) {
        int l = NameToLayer(n);
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

void Layers::SetCollision(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto& m = Matrix();
    if (collide) {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
}

bool Layers::Collide(int a, int b) { return (CollisionMask(a) >> (b & 31)) & 1u; }
uint32_t Layers::CollisionMask(int layer) { return Matrix()[layer & 31]; }
void Layers::ResetCollisions() { Matrix().fill(0xFFFFFFFFu); }

}  // namespace eng
