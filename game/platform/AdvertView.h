#pragma once
// What the simulated network puts on screen for one advert: a layout of the
// advert layer (content/ui/Advert*.json) whose root holds this component.
// Full-screen adverts have a countdown ring and number, a close button and
// a card that counts as the advert's click; banners and MRECs have the card
// and a background whose colour the game sets.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
class Image;
class Text;
struct Color;
}  // namespace eng

namespace game {

class AdvertView : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "AdvertView";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // Set in the layout; any may be absent (a banner has no countdown).
    eng::Image* background = nullptr;
    eng::Button* clickArea = nullptr;
    eng::Button* closeButton = nullptr;
    eng::Image* countdownRing = nullptr;
    eng::Text* countdownText = nullptr;
    eng::Text* caption = nullptr;
    std::string rewardCaption;  // the caption while a rewarded advert runs

    eng::Event<> onClick;
    eng::Event<> onClose;

    // A fresh view from "UI/<id>" on the advert layer, kept across scene
    // changes. Null (logged) when the layout cannot be built or has no view.
    static AdvertView* Open(const std::string& layoutId);
    void Close();

    // The ring empties and the number counts down to the end of the run.
    void ShowCountdown(float secondsLeft, float runSeconds);
    void ShowRewardCaption();
    void SetBackgroundColor(const eng::Color& color);

protected:
    void Awake() override;
};

}  // namespace game
