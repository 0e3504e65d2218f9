/*
 * Puts AudioSource into the component registry, the one audio type registered here.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"

namespace eng {
void RegisterAudioComponents() { ComponentRegistry::Register<AudioSource>(); }
}  // namespace eng
