#pragma once
// Runs a program with an argument list (no shell, so paths need no quoting) and
// collects what it writes to stderr.
#include <string>
#include <vector>

namespace artbaker {

struct SubprocessResult {
    bool started = false;
    int exitCode = -1;  // -1 when it did not start or was killed by a signal
    std::string errorOutput;
};

// argv[0] is looked up on PATH when it has no slash. stdin and stdout are /dev/null.
SubprocessResult RunSubprocess(const std::vector<std::string>& argv);

}  // namespace artbaker
