#pragma once
// Drives the loop in real time at the target frame rate.
#include <functional>

namespace eng {

class RealtimeDriver {
public:
    // Runs frames until the loop is asked to quit or maxSeconds of real time
    // have passed (maxSeconds <= 0: no limit).
    static void Run(double maxSeconds);
};

}  // namespace eng
