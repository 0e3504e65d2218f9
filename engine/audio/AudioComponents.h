#pragma once

namespace eng {
// Registers the audio components for layouts and prefabs.
void RegisterAudioComponents();
}  // namespace eng
