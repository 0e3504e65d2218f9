#pragma once
// A short run of action modules played in list order, each one switched in
// behind the transition overlay. Nothing in the game starts one on its own:
// whoever opens a layout that holds a level calls Init.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

class ActionModule;

class Level : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "Level";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    std::vector<ActionModule*> listAction;
    int curOrderAction = 0;
    // Raised once the last module is done and every module is hidden.
    eng::Event<> onOver;

    void Init();
    // Covers the screen, then shows module `index` alone and Inits it; an
    // index past the end hides them all: the level is over.
    void PlayActionModule(int index);
    // What keeps the level from being played to its end (a module without
    // an item or a target, a mask module without its places), or empty.
    std::string Problem() const;
    // Ends what the modules have running (a slide, a star's turn), so that
    // nothing of a closed screen finishes later and moves the level on.
    void Stop();
};

}  // namespace game
