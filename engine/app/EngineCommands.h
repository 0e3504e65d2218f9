#pragma once

namespace eng {
// Script commands the engine itself answers: dump, network, render-stats. Input and
// screenshot commands come with the render layer; game commands with the game.
void RegisterEngineCommands();
}  // namespace eng
