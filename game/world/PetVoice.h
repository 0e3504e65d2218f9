#pragma once
// How high each kind of pet sounds. The pets share their voice clips and
// each kind plays them at its own speed, so a bear rumbles, a bunny squeaks
// and a player can tell from the sound which pet is calling.
#include <string>

namespace game {

// 1 for a kind with no voice of its own.
float PetVoicePitch(const std::string& skinName);

}  // namespace game
