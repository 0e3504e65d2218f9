#pragma once
// The standard target: the pet view, a collider on "TargetToolUI" that is on
// only while the target accepts a tool (so a tool dragged over a busy pet
// passes over it), and a glow shown while a tool is held. Init takes over
// UIManager's glow slots. Each concrete target lists these fields among its
// own in its Reflect; its play operations start with BeginPlay.
#include "game/services/TargetTool.h"

namespace eng {
class BoxCollider2D;
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class CharacterUI;

class StandardTargetUI : public TargetTool {
public:
    static constexpr const char* kTypeName = "StandardTargetUI";
    const char* TypeName() const override { return kTypeName; }

    eng::BoxCollider2D* boxCol = nullptr;
    CharacterUI* characterUI = nullptr;
    eng::GameObject* glow = nullptr;

    void Init() override;
    void Preparing() override;
    void Ready() override;
    CharacterUI* GetCharacterUI() const override { return characterUI; }

    void ObjectEnter();
    void ObjectExit();
    // Takes tools again (collider on, glow off) without touching the pet's pose.
    void Accept();

protected:
    void SetColliderEnabled(bool enabled);
    // Every play operation starts here: the held tool is no longer held.
    void BeginPlay() { ObjectExit(); }
    // The pet's animation with the tool is over: the tool finishes its step.
    static void CompleteTool(eng::Transform& tool);
    // The tool's sound runs as long as its action, which ends in the tool's Complete.
    static void LoopToolSound(eng::Transform& tool, int index, float every = 0);
    // A part of the action is over before the tool's: its sound stops there.
    static void StopToolSound(eng::Transform& tool);
};

}  // namespace game
