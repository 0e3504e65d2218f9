/*
 * Passes tasks between threads through a list guarded by one mutex.
 */
#include "engine/core/MainQueue.h"

namespace eng {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_tasks;
}  // namespace

void MainQueue::Post(std::function<void()> task) {
    std::lock_guard lock(g_mutex);
    g_tasks.push_back(std::move(task));
}

void MainQueue::Drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(g_mutex);
        tasks.swap(g_tasks);
    }
    // Runs unlocked, so a task may call Post; what it posts waits for the next Drain.
    for (auto& t : tasks) t();
}


void MainQueue::Clear() {
    std::lock_guard lock(g_mutex);
    g_tasks.clear();
}

}  // namespace eng
