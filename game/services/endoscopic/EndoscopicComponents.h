#pragma once

namespace game {
// The endoscopy screen, its scanner, germs and pills.
void RegisterEndoscopicComponents();
}  // namespace game
