#pragma once
#include <string_view>

namespace eng {
// Script commands that act as a finger or a keyboard, and screenshot
// (`pawhaven --help` lists them with their arguments).
void RegisterInputCommands(const char* screenshotDir);
// Letters, digits, '_', '-' and '.', not starting with a dot: a name that
// cannot leave the folder it is written to.
bool IsPlainFileName(std::string_view name);
}  // namespace eng
