#pragma once
// Consistency of the loaded catalogues, checked once all eight assets are in:
// what a bad row would otherwise break later (a shared preference key, a pet
// whose look names no skin, a list the game indexes past its end). Nothing is
// built: furniture templates are read as JSON only.
#include <string>
#include <vector>

namespace game {

class StaticDataManager;

class CatalogueCheck {
public:
    // The body skins of the pets' skeleton ("skin/<kind>").
    static const std::vector<std::string>& KnownPetKinds();
    // Keys other parts of the game keep in the preference store.
    static const std::vector<std::string>& ReservedPrefKeys();
    // The care services the gameplay overlay can open.
    static const std::vector<std::string>& CareServiceIds();

    // One message per problem, naming the file and the row.
    static std::vector<std::string> Run(const StaticDataManager& data,
                                        const std::vector<std::string>& petKinds);
};

}  // namespace game
