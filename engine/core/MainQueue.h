#pragma once
// Worker threads hand their results to the main loop through this queue;
// the loop drains it once per frame so every game callback runs on the main thread.
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainQueue {
public:
    static void Post(std::function<void()> task);  // any thread
    static void Drain();                            // main thread
    static void Clear();
};

}  // namespace eng
