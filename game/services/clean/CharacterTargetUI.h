#pragma once
// The pet in the bath: seven dirt spots the brush scrubs off in three
// passes, a wet overlay the shower brings and the towel takes away. Each
// play operation is one sequence that ends in the tool's Complete.
#include <vector>

#include "game/services/StandardTargetUI.h"

namespace eng {
class Image;
class ParticleSystem;
class Transform;
}  // namespace eng

namespace game {

class CharacterTargetUI : public StandardTargetUI {
public:
    static constexpr const char* kTypeName = "CharacterTargetUI";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr int kTrashCount = 7;
    static constexpr int kBrushPathPoints = 5;
    static constexpr int kShowerPathPoints = 7;  // six on the route, then where it rests
    static constexpr int kTowelPathPoints = 3;
    // How far a scrubbed spot slides down as it fades (canvas units).
    static constexpr float kTrashSlide = 100;
    static constexpr float kTrashFadeSeconds = 1.5f;
    static constexpr float kWetFadeSeconds = 2;

    std::vector<eng::Image*> trash;
    std::vector<eng::GameObject*> pathPos1;
    std::vector<eng::GameObject*> pathPos2;
    std::vector<eng::GameObject*> pathPos3;
    eng::Image* ImgWet = nullptr;
    std::vector<eng::GameObject*> showerPath;
    std::vector<eng::GameObject*> towelPath;
    std::vector<eng::GameObject*> towelPath1;
    eng::ParticleSystem* particleSteam = nullptr;

    void Init() override;

    void PlayWithBrush(eng::Transform& brush);
    void PlayWithShower(eng::Transform& shower);
    void PlayWithTowel(eng::Transform& towel);

protected:
    void Awake() override;

private:
    bool LayoutComplete() const;
};

}  // namespace game
