#pragma once
// Delayed calls by operation name ("LoadNextScene" after 1.5 s), on scaled
// time. They end with their owner's deactivation or destruction.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class DelayedCalls {
public:
    static void Invoke(const void* owner, std::string name, float seconds, std::function<void()> call);
    static void Cancel(const void* owner, const std::string& name);
    static void CancelAllOf(const void* owner);
    static bool IsInvoking(const void* owner, const std::string& name);
    static void Update();  // frame step 4
    static void Clear();

private:
    struct Entry {
        unsigned id;
        const void* owner;
        std::string name;
        double due;
        std::function<void()> call;
        bool cancelled = false;
    };
    static std::vector<Entry>& Entries();
};

}  // namespace eng
