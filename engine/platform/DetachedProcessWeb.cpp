#include <cerrno>

#include "engine/platform/DetachedProcess.h"

namespace eng {

// A page cannot start programs; what it opens goes through the browser.
int DetachedProcess::Start(const std::string&, std::vector<std::string>, bool) { return ENOSYS; }

}  // namespace eng
