/*
 * Maps layer names to their index in a fixed table and builds bit masks from them.
 */
#include "engine/physics/Layers.h"

#include <array>

namespace eng {
namespace {

constexpr std::array<const char*, 32> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "InteractiveObject", "TargetToolUI", "Item", "Floor", "TargetItem", "Obstacle", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};

}  // namespace

int Layers::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (name == kNames[i]) return i;
    return -1;
}

uint32_t Layers::Mask(std::initializer_list<const char*> names) {
    uint32_t mask = 0;
    for (const char* n : names) {
        int l = NameToLayer(n);
        // Unknown names add no bit. "Item" (10) and "Floor" (11) give 0x400 | 0x800 = 0xC00; the
        // unsigned 1 keeps bit 31 valid.
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

}  // namespace eng
