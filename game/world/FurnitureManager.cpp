/*
 * Creates furniture from catalogue rows and keeps the lists other code picks from. LoadFurniture
 * restores owned pieces and CreateFurniture adds a new one and stores it; both go through Place,
 * which fills the lists. A saved value of 1 is the mark of ownership that ties the two together.
 */
#include "game/world/FurnitureManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/app/GameManager.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/world/Furniture.h"

namespace game {
namespace {

// The pointer leads into StaticDataManager's own list. Null means the data is not ready, which is
// logged here, so callers just stop.
const std::vector<FurnitureClass>* Catalogue() {
    StaticDataManager* data = StaticDataManager::Ins();
    if (!data || !data->IsDataLoaded) {
        eng::Log::Error("FurnitureManager: the furniture catalogue is not loaded");
        return nullptr;
    }
    return &data->furnitureData.listFurniture;
}

}  // namespace

void FurnitureManager::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.Field("ListFurniture", ListFurniture);
    r.Field("ListFurniturePublic", ListFurniturePublic);
    r.Field("ListFurniturePrivate", ListFurniturePrivate);
}

Furniture* FurnitureManager::Place(const FurnitureClass& row) {
    GameManager* game = GameManager::Ins();
    eng::Transform* room = game && game->Map ? &game->Map->transform() : nullptr;
    // A missing room is logged but does not stop the placing; the piece is then created without a
    // parent.
    if (!room) eng::Log::Error("FurnitureManager: no room (GameManager.Map) to place " + row.id + " in");
    eng::GameObject* object = eng::Assets::Instantiate(row.objectTemplate, room);
    if (!object) return nullptr;  // the loader logged why
    Furniture* piece = object->GetComponent<Furniture>();
    if (!piece) {
        eng::Log::Error("FurnitureManager: the template of " + row.id + " (" + row.objectTemplate.name +
                        ") has no Furniture component; the piece is not placed");
        eng::GameObject::Destroy(object);
        return nullptr;
    }
    object->SetName(row.name);
    object->transform().SetPosition(row.position);
    // Create has to precede Init, as it sets the id and the zero scale from which Init pops the
    // piece in.
    piece->Create(row.id);
    piece->Init();
    (row.isPub ? ListFurniturePublic : ListFurniturePrivate).push_back(piece);
    // A piece joins ListFurniture and one of the public and private lists, and only after its
    // component was found, so the lists never receive null from here.
    ListFurniture.push_back(piece);
    return piece;
}

void FurnitureManager::LoadFurniture() {
    const auto* rows = Catalogue();
    DynamicDataManager* progress = DynamicDataManager::Ins();
    if (!rows || !progress) return;
    for (const FurnitureClass& row : *rows)
        if (progress->LoadDataPrefs(row.id) == 1) Place(row);
}

void FurnitureManager::CreateFurniture(const std::string& id) {
    const auto* rows = Catalogue();
    if (!rows) return;
    for (const FurnitureClass& row : *rows) {
        // The search goes on after a match, so each row with this id is placed.
        if (row.id != id) continue;
        Place(row);
        if (DynamicDataManager* progress = DynamicDataManager::Ins()) progress->SaveDataPrefs(row.id, 1);
    }
}

Furniture* FurnitureManager::GetFurnitureFreeing() const {
    std::vector<Furniture*> free;
    // Only public pieces are considered, and one that is Selected counts as not free, just like
    // one in play.
    for (Furniture* f : ListFurniturePublic)
        if (f->state == FurnitureState::Free) free.push_back(f);
    if (free.empty()) return nullptr;
    return free[eng::Random::Range(0, static_cast<int>(free.size()))];
}

void FurnitureManager::ShowGlows(bool show) {
    // Runs over public and private pieces alike and skips those without a glow, such as
    // decoration.
    for (Furniture* f : ListFurniture)
        if (f->glow) f->glow->SetActive(show);
}

void FurnitureManager::SuggestAllFurniture() { ShowGlows(true); }
void FurnitureManager::UnSuggestAllFurniture() { ShowGlows(false); }

}  // namespace game
