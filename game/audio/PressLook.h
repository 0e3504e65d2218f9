#pragma once
// The pressed look shared by the game's buttons: down shrinks the button at
// once, up springs it back with a small overshoot on real time, so it also
// completes while game time is stopped.
#include "engine/tween/TweenHandle.h"

namespace eng {
class Transform;
}

namespace game {

class PressLook {
public:
    static constexpr float kPressedScale = 0.8f;
    static constexpr float kReleaseSeconds = 0.2f;

    void Down(eng::Transform& t);
    void Up(eng::Transform& t);
    // A button hidden while pressed or springing back would show up shrunk
    // the next time; this puts it back to full size.
    void Settle(eng::Transform& t);

private:
    eng::TweenHandle release_;
    bool away_ = false;  // the scale is ours and not back to 1 yet
};

}  // namespace game
