#pragma once
// What a furniture row's template must hold, read from the prefab's JSON
// without building it: a Furniture component at its root; for a piece pets
// play on, entry and exit points; for decoration, no way for a pet to be
// sent to it (not public, no wish for it, no touch collider).
#include <string>
#include <vector>

namespace game {

struct FurnitureClass;

class FurnitureTemplateCheck {
public:
    // Component types of the pieces pets play on, and of those with no play.
    static const std::vector<std::string>& PlayableKinds();
    static const std::vector<std::string>& PlainKinds();

    // One line per problem ("objectTemplate ...: ..."); wished: a furniture
    // request names the row.
    static std::vector<std::string> Problems(const FurnitureClass& row, bool wished);
};

}  // namespace game
