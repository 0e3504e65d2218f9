/*
 * Turns a price into label text and, for a free item, rearranges the button around the word. Zero
 * and negative prices both count as free.
 */
#include "game/economy/PriceLabel.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/ShowIfSet.h"

namespace game {
namespace {
// Kept clear at each end of the button, canvas units.
constexpr float kSidePadding = 24;
}  // namespace

std::string PriceLabel::Text(int price) { return IsFree(price) ? "Free" : std::to_string(price); }

void PriceLabel::Show(eng::Text* label, eng::GameObject* icon, int price) {
    if (!label) return;
    label->text = Text(price);
    if (!IsFree(price)) return;
    eng::ShowIfSet(icon, false);
    if (auto* rect = label->gameObject().GetComponent<eng::RectTransform>()) {
        // On a button 200 units wide the label becomes 200 - 2 * 24 = 152 wide, centred; its
        // height and vertical place stay.
        const float buttonWidth = eng::RectTransform::ParentRect(rect->transform()).size().x;
        rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
        rect->SetSizeDelta({buttonWidth - 2 * kSidePadding, rect->sizeDelta().y});
    }
}

}  // namespace game
