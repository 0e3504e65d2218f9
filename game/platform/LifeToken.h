#pragma once
// Work handed to the main-loop queue can outlive whoever asked for it (a
// component destroyed while its request is in flight). A callback wrapped by
// Guard is skipped once the token's owner is gone, so no answer ever calls
// into a destroyed object. Guarded callbacks run on the main loop, where the
// owner is destroyed too, so the check needs no lock.
#include <functional>
#include <memory>
#include <utility>

namespace game {

class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    template <class... Args>
    std::function<void(Args...)> Guard(std::function<void(Args...)> call) const {
        return [alive = std::weak_ptr<int>(token_), call = std::move(call)](Args... args) {
            if (alive.lock()) call(std::forward<Args>(args)...);
        };
    }

private:
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

}  // namespace game
