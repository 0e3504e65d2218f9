#pragma once
// How a price reads on a buy button: a number beside the currency's icon,
// or "Free" alone in the middle of the button.
#include <string>

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class PriceLabel {
public:
    static std::string Text(int price);
    static bool IsFree(int price) { return price <= 0; }
    // Writes the price on its label; for nothing, hides the icon and spans
    // the label across the button, so the wider word has room.
    static void Show(eng::Text* label, eng::GameObject* icon, int price);
};

}  // namespace game
