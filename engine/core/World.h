#pragma once
// Runs the behaviours of every live object and carries out deferred destroys.
#include <cstddef>
#include <vector>

namespace eng {

class Behaviour;
class GameObject;

class World {
public:
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void FlushDestroys();  // end of frame
    // Destroys every object and clears every scheduler: a fresh start for tests.
    static void Reset();

private:
    friend class GameObject;
    friend class Behaviour;
    friend class SceneManager;
    static void Register(Behaviour* b);
    static void Unregister(Behaviour* b);
    static void QueueDestroy(GameObject* o);
    static void DestroyNow(GameObject* o);
};

}  // namespace eng
