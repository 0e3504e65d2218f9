#pragma once
// Base of every target of a care screen (the pet the tools go onto). The
// screen moves it through Init -> Preparing -> Ready; targets add play
// operations of their own that tools call on a hit.
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class CharacterUI;

class TargetTool : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "TargetTool";
    const char* TypeName() const override { return kTypeName; }

    virtual void Init() {}
    virtual void Preparing() {}
    virtual void Ready() {}
    virtual void Complete() {}
    // The pet view the screen dresses at opening; null for a target without one.
    virtual CharacterUI* GetCharacterUI() const { return nullptr; }
    // What its layout lacks for the service to be played to its end; empty when nothing.
    virtual std::string LayoutFault() const { return {}; }
};

}  // namespace game
