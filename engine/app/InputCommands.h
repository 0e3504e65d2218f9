#pragma once

namespace eng {
// Script commands that act as a finger or a keyboard, and screenshot:
// tap, down, move, up, drag, tap-node, drag-node, type, press, screenshot.
void RegisterInputCommands(const char* screenshotDir);
}  // namespace eng
