#pragma once
// Starts a program that outlives the call (a browser, a settings window)
// from an argument vector, never a shell, so each argument reaches it as one
// whatever characters it holds. Its standard output goes to /dev/null, since
// ours may carry the event stream; it is reaped off the main loop.
#include <string>
#include <vector>

namespace eng {

class DetachedProcess {
public:
    // `executable` is a path, or with `searchPath` a name looked up on PATH;
    // args[0] is what the program sees as its name. Returns 0, or the error
    // number of the failed start.
    static int Start(const std::string& executable, std::vector<std::string> args, bool searchPath);
};

}  // namespace eng
