#pragma once
// The furniture in the room: places the owned pieces at start and a bought
// piece at the end of its introduction, and lights every piece's glow while
// a pet is carried.
#include <string>
#include <vector>

#include "game/app/Singleton.h"

namespace game {

class Furniture;
struct FurnitureClass;

class FurnitureManager : public Singleton<FurnitureManager> {
public:
    static constexpr const char* kTypeName = "FurnitureManager";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    std::vector<Furniture*> ListFurniture;  // placement order
    std::vector<Furniture*> ListFurniturePublic;
    std::vector<Furniture*> ListFurniturePrivate;

    // Every catalogue row stored as owned (1).
    void LoadFurniture();
    // Every row with this id; each is stored as owned.
    void CreateFurniture(const std::string& id);
    // A random free public piece, or null.
    Furniture* GetFurnitureFreeing() const;
    void SuggestAllFurniture();
    void UnSuggestAllFurniture();

private:
    // Null (logged) when the row's template cannot be built or carries no Furniture.
    Furniture* Place(const FurnitureClass& row);
    void ShowGlows(bool show);
};

}  // namespace game
