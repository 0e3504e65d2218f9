/*
 * Builds the room's pets from one template and runs the random events that keep them moving:
 * speech, litter and trips to furniture. LoadCharacter fills listCharacter from the saved counts,
 * while a delivered pet comes from CreateCharacter followed by SetupSkinCharacter. Speech, timed
 * litter and missions choose from GetListCharacterFree, so a busy pet is passed over.
 * listServiceCalled links the speech steps: SpeechCycle empties it and GetRandomServiceClass adds
 * to it, which keeps repeats out of one cycle. countTrash caps the litter that CreateTrash puts
 * down.
 */
#include "game/world/CharacterManager.h"

#include <algorithm>

#include "engine/app/AppServices.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/app/GameManager.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/ui/PoolController.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"
#include "game/world/Furniture.h"
#include "game/world/FurnitureManager.h"
#include "game/world/RoomBounds.h"
#include "game/world/RoomTuning.h"
#include "game/world/SpeakingBox.h"
#include "game/world/TrashItem.h"

namespace game {

namespace {
// Catalogue rows have no identity of their own here: a row handed out is a copy.
bool SameRow(const ServiceClass& a, const ServiceClass& b) {
    // A copy cannot be matched by address, so the fields decide. Two rows that share an id but
    // differ in weight count as different requests.
    return a.id == b.id && a.name == b.name && a.serviceType == b.serviceType && a.weight == b.weight &&
           a.spr == b.spr;
}
}  // namespace

void CharacterManager::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.Field("CharacterTemplate", CharacterTemplate);
    r.Field("TrashTemplate", TrashTemplate);
    r.State("listCharacter", static_cast<int>(listCharacter.size()));
    r.State("countTrash", countTrash);
    std::string called;
    // The comma is added once there is text before it, so rows "a" and "b" show as "a,b" and an
    // empty list shows as an empty string.
    for (const ServiceClass& row : listServiceCalled) called += (called.empty() ? "" : ",") + row.id;
    r.State("listServiceCalled", called);
    r.State("characterPlayingService",
            characterPlayingService ? &characterPlayingService->gameObject() : nullptr);
}

// The shared first step of LoadCharacter and CreateCharacter. It neither sets a skin, starts the
// pet nor adds it to listCharacter; the callers do that. Without a map the pet is created with no
// parent.
Character* CharacterManager::MakePet(eng::Vec3 pos) {
    GameManager* gm = GameManager::Ins();
    eng::Transform* room = gm && gm->Map ? &gm->Map->transform() : nullptr;
    eng::GameObject* object = eng::Assets::Instantiate(CharacterTemplate, room);
    if (!object) return nullptr;  // the loader logged why
    Character* pet = object->GetComponent<Character>();
    if (!pet) {
        eng::Log::Error("CharacterManager: the pet template has no Character");
        // The object already exists at this point, so it is destroyed here or it would stay in the
        // room with nothing managing it.
        eng::GameObject::Destroy(object);
        return nullptr;
    }
    if (RoomBounds* bounds = RoomBounds::Ins()) pos.x = bounds->Clamp(pos.x);
    object->transform().SetPosition(pos);
    return pet;
}

void CharacterManager::LoadCharacter(eng::GameObject* pos) {
    StaticDataManager* data = StaticDataManager::Ins();
    DynamicDataManager* progress = DynamicDataManager::Ins();
    if (!data || !progress || !pos) return;
    const std::vector<PetClass>& kinds = data->petData.listPet;
    int owned = 0;
    // A negative count places no pets in the loop below, so it must not shrink the total used for
    // spreading: counts 2, -1 and 3 give 5.
    for (const PetClass& row : kinds) owned += std::max(0, progress->LoadDataPrefs(row.id));
    // A crowd for the benches, past what a player may own: never stored.
    const int extra = kinds.empty() ? 0 : std::clamp(eng::AppServices::settings().GetInt("debug.extra_pets", 0), 0, kMostExtraPets);
    RoomBounds* bounds = RoomBounds::Ins();
    const eng::Vec3 home = pos->transform().position();
    int placed = 0;
    // Returns false when no pet could be made, and both loops below then end the whole load
    // instead of trying the same template again.
    auto add = [&](const PetSkinSave& look) {
        // Spread over the floor: stacked on one point they would read as one pet.
        Character* pet = MakePet(bounds ? bounds->SpreadPoint(home, placed++, owned + extra) : home);
        if (!pet) return false;
        pet->SetupSkin(look);
        pet->Init();
        listCharacter.push_back(pet);
        return true;
    };
    for (const PetClass& row : kinds)
        for (int i = 0, count = progress->LoadDataPrefs(row.id); i < count; ++i)
            if (!add(progress->LoadPetLook(row))) return;
    for (int i = 0; i < extra; ++i) {
        // The kinds repeat in turn: with 3 kinds, extras 0 to 4 take rows 0, 1, 2, 0, 1. The
        // modulo never divides by zero, because extra is 0 when there are no kinds.
        const PetClass& row = kinds[size_t(i) % kinds.size()];
        if (!add({row.skin.skinName, row.skin.skinPad})) return;
    }
}

Character* CharacterManager::CreateCharacter(eng::Vec3 pos) {
    Character* pet = MakePet(pos);
    if (!pet) return nullptr;
    pet->transform().SetLocalScale({0, 0, 0});
    // The pet is in the roster before it has a look, so from here on GetListCharacterFree returns
    // it as soon as its control reports it free.
    listCharacter.push_back(pet);
    return pet;
}

void CharacterManager::SetupSkinCharacter(const std::string& id, Character* character) {
    StaticDataManager* data = StaticDataManager::Ins();
    if (!data || !character) return;
    auto& pets = data->petData.listPet;
    auto row = std::find_if(pets.begin(), pets.end(), [&id](const PetClass& p) { return p.id == id; });
    // An unknown id leaves the pet as it was: no look, not started, nothing saved.
    if (row == pets.end()) return;
    PetSkinSave look(row->skin.skinName, row->skin.skinPad);
    character->SetupSkin(look);
    character->Init();
    // The look is filed under its skin name, not under the catalogue id that was passed in.
    if (DynamicDataManager* progress = DynamicDataManager::Ins()) progress->SavePetData(look, look.skinName);
}

eng::Routine CharacterManager::CallSpeakingCharacter() {
    for (;;) {
        const StaticGameData& tuning = RoomTuning();
        // The wait comes first, so no pet speaks the moment the routine starts. The tuning is
        // fetched again on each pass.
        co_await eng::WaitForSeconds(
            static_cast<float>(eng::Random::Range(tuning.timeSpeakBoxFrom, tuning.timeSpeakBoxTo)));
        SpeechCycle();
    }
}

void CharacterManager::SpeechCycle() {
    // Clearing comes before the check for free pets, so a cycle without speakers also makes the
    // requests of the previous one available again.
    listServiceCalled.clear();
    std::vector<Character*> free = GetListCharacterFree();
    if (free.empty()) return;
    const StaticGameData& tuning = RoomTuning();
    // The integer draw leaves out its upper bound, as the index draws in this class rely on:
    // limits 2 and 4 give 2 or 3 speakers.
    int n = eng::Random::Range(tuning.numberPetCreatedSpeakBoxFrom, tuning.numberPetCreatedSpeakBoxTo);
    for (Character* pet : ChooseSpeakers(std::move(free), n)) pet->CallSpeaking(false, nullptr);
}

std::vector<Character*> CharacterManager::ChooseSpeakers(std::vector<Character*> free, int n) {
    // With 3 free pets and n = 5 all three speak, in roster order. When n is zero or less the
    // result is empty.
    if (n >= static_cast<int>(free.size())) return free;
    std::vector<Character*> chosen;
    for (int i = 0; i < n; ++i) {
        int pick = eng::Random::Range(0, static_cast<int>(free.size()));
        chosen.push_back(free[size_t(pick)]);
        // Removing the drawn pet prevents a second draw of it, and the next range shrinks to
        // match. From A, B, C, D, pick 1 takes B; pick 1 again then takes C.
        free.erase(free.begin() + pick);
    }
    return chosen;
}

SpeakingBox* CharacterManager::CreateSpeakingBox(Character* character, bool hasRequest,
                                                 const ServiceClass* serClass) {
    PoolController* pool = PoolController::Ins();
    eng::GameObject* object = pool ? pool->GetSpeakingBox() : nullptr;
    SpeakingBox* box = object ? object->GetComponent<SpeakingBox>() : nullptr;
    // Leaving before the draw matters: GetRandomServiceClass records what it hands out, and a
    // request without a box would be used up for this cycle.
    if (!box) return nullptr;
    // The given row counts only when hasRequest is set and the pointer is not null; otherwise one
    // is drawn. A given row is not recorded in listServiceCalled, so a later draw may still return
    // it.
    ServiceClass row = hasRequest && serClass ? *serClass : GetRandomServiceClass();
    box->CallSpeaking(character, row);
    return box;
}

eng::Routine CharacterManager::CallCreateTrash() {
    for (;;) {
        const StaticGameData& tuning = RoomTuning();
        co_await eng::WaitForSeconds(
            static_cast<float>(eng::Random::Range(tuning.timeTrashFrom, tuning.timeTrashTo)));
        // The free pets are gathered after the wait, because a list made before it could be out of
        // date by now.
        std::vector<Character*> free = GetListCharacterFree();
        if (!free.empty())
            CreateTrash(&free[size_t(eng::Random::Range(0, static_cast<int>(free.size())))]->gameObject(),
                        true);
    }
}

void CharacterManager::CreateTrash(eng::GameObject* pos, bool isCoinTrash) {
    // With a limit of 5 the sixth drop is refused. The count goes up only at the end, so a drop
    // that fails on the way takes no place.
    if (!pos || countTrash >= RoomTuning().numLimitTrash) return;
    PoolController* pool = PoolController::Ins();
    eng::GameObject* object = pool ? pool->GetTrashItem() : nullptr;
    TrashItem* item = object ? object->GetComponent<TrashItem>() : nullptr;
    if (!item) return;
    eng::Vec3 at = pos->transform().position();
    // A pooled item may lie anywhere, so it is moved to the source first and the hop starts there.
    object->transform().SetPosition(at);
    eng::Vec3 landing{at.x + eng::Random::Range(-kTrashHop, kTrashHop), at.y, at.z};
    // Where the player can pan to and clear of the overlay's buttons, or it would never be picked up.
    if (RoomBounds* bounds = RoomBounds::Ins()) landing.x = bounds->Clamp(landing.x);
    eng::Tweens::Jump(object->transform(), landing, kTrashHop, 1, kTrashHopSeconds);
    item->Setup(isCoinTrash);
    ++countTrash;
}

void CharacterManager::CallMissionCharacter() {
    std::vector<Character*> free = GetListCharacterFree();
    // A pet under a care request stays where it is so the player can answer it. Pets with other
    // kinds of bubble may still be sent.
    std::erase_if(free, [](const Character* pet) {
        return pet->speakingBox && pet->speakingBox->serviceClass.serviceType == ServiceType::service;
    });
    FurnitureManager* furniture = FurnitureManager::Ins();
    if (free.empty() || !furniture) return;
    // Decoration has no play: a pet sent there would only turn back.
    std::vector<Furniture*> pieces = furniture->ListFurniture;
    // This filters the local copy; FurnitureManager's own list keeps its decoration.
    std::erase_if(pieces, [](const Furniture* piece) { return !piece->IsPlayable(); });
    if (pieces.empty()) return;
    Furniture* piece = pieces[size_t(eng::Random::Range(0, static_cast<int>(pieces.size())))];
    Character* pet = free[size_t(eng::Random::Range(0, static_cast<int>(free.size())))];
    pet->WalkToFurniture(piece);
}

std::vector<Character*> CharacterManager::GetListCharacterFree() const {
    std::vector<Character*> free;
    // A pet without a control counts as not free. Entries are dereferenced directly, so the roster
    // must hold live pets.
    for (Character* pet : listCharacter)
        if (pet->characterControl && pet->characterControl->IsFree()) free.push_back(pet);
    return free;
}

ServiceClass CharacterManager::GetRandomServiceClass() {
    StaticDataManager* data = StaticDataManager::Ins();
    DynamicDataManager* progress = DynamicDataManager::Ins();
    std::vector<const ServiceClass*> candidates;
    if (data) {
        for (const ServiceClass& row : data->serviceData.ServiceList) candidates.push_back(&row);
        for (const ServiceClass& row : data->serviceData.EmojiList) candidates.push_back(&row);
        // A furniture wish needs a saved value of exactly 1, and without progress data no
        // furniture is offered at all.
        for (const ServiceClass& row : data->serviceData.FurnitureList)
            if (progress && progress->LoadDataPrefs(row.id) == 1) candidates.push_back(&row);
    }
    // One candidate leaves per row already handed out this cycle.
    for (const ServiceClass& called : listServiceCalled) {
        auto same = std::find_if(candidates.begin(), candidates.end(),
                                 [&called](const ServiceClass* c) { return SameRow(*c, called); });
        // A single match is removed per recorded row, so if the catalogue holds two identical
        // rows, one of them stays available after the first is drawn.
        if (same != candidates.end()) candidates.erase(same);
    }
    int total = 0;
    for (const ServiceClass* c : candidates) total += c->weight;
    // This covers both missing data and a cycle that has used up its candidates. The caller gets a
    // default row and nothing is recorded.
    if (total <= 0) return ServiceClass{};
    int r = eng::Random::Range(0, total);
    int sum = 0;
    // Each row owns a stretch of the range as long as its weight. Weights 5, 3, 2 cover 0-4, 5-7
    // and 8-9, so r = 6 picks the second row; a row of weight 0 owns nothing and is never drawn.
    for (const ServiceClass* c : candidates) {
        int next = sum + c->weight;
        if (sum <= r && r < next) {
            listServiceCalled.push_back(*c);
            return *c;
        }
        sum = next;
    }
    return ServiceClass{};  // unreachable: r < total
}

// Services are searched before moods and moods before furniture, which settles an id found in more
// than one list. The pointer leads into data and is valid only as long as those lists stay
// unchanged.
const ServiceClass* CharacterManager::FindServiceClass(const ServiceData& data, const std::string& id) {
    for (const auto* list : {&data.ServiceList, &data.EmojiList, &data.FurnitureList})
        for (const ServiceClass& row : *list)
            if (row.id == id) return &row;
    return nullptr;
}

}  // namespace game
