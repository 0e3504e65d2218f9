#include "engine/platform/SaveSync.h"

namespace eng {

// Desktop files are synced by the code that writes them: nothing to add.
void SaveSync::Install() {}

void SaveSync::Written() {}

}  // namespace eng
