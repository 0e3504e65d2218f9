#pragma once
// The pets of the room: recreated at start with their saved looks, delivered
// one at a time by the pet club, and kept lively by the speech cycle, which
// every few seconds gives a few free pets a bubble with a request drawn by
// weight (no request twice in one cycle).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "game/app/Singleton.h"
#include "game/data/ServiceData.h"

namespace eng {
class GameObject;
}

namespace game {

class Character;
class SpeakingBox;

class CharacterManager : public Singleton<CharacterManager> {
public:
    static constexpr const char* kTypeName = "CharacterManager";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    eng::AssetRef CharacterTemplate{eng::AssetKind::Prefab, ""};
    eng::AssetRef TrashTemplate{eng::AssetKind::Prefab, ""};
    std::vector<Character*> listCharacter;
    int countTrash = 0;
    std::vector<ServiceClass> listServiceCalled;
    Character* characterPlayingService = nullptr;

    // The owned pets, at pos, each with its saved look, running; then as
    // many more as the setting debug.extra_pets asks (catalogue looks, kinds
    // in turn, never stored), so benches can crowd the room past the cap.
    void LoadCharacter(eng::GameObject* pos);
    static constexpr int kMostExtraPets = 1000;
    // A pet with no look and no behaviour yet, hidden (scale 0), at pos.
    Character* CreateCharacter(eng::Vec3 pos);
    // Gives the pet the catalogue pet id's look, starts it and saves the look.
    void SetupSkinCharacter(const std::string& id, Character* character);
    // Endless: every few seconds a few free pets speak.
    eng::Routine CallSpeakingCharacter();
    SpeakingBox* CreateSpeakingBox(Character* character, bool hasRequest, const ServiceClass* serClass);
    // Endless: every half minute or so a free pet drops litter.
    eng::Routine CallCreateTrash();
    // Drops a litter item (worth a coin) or a heart item at pos, unless the
    // room already holds its limit of items.
    void CreateTrash(eng::GameObject* pos, bool isCoinTrash);
    // Sends a free pet (not one waiting under a care request) to play on a
    // random piece of the room that has a play.
    void CallMissionCharacter();

    std::vector<Character*> GetListCharacterFree() const;
    // A request drawn by weight from the services, the moods and the owned
    // furniture, leaving out what this cycle already handed out.
    ServiceClass GetRandomServiceClass();
    // One speech cycle's choice of speakers: all of free when n covers them,
    // else n of them drawn without repetition, in draw order.
    static std::vector<Character*> ChooseSpeakers(std::vector<Character*> free, int n);
    // The first row of the request catalogue with this id, or null.
    static const ServiceClass* FindServiceClass(const ServiceData& data, const std::string& id);

private:
    // How far a dropped item hops sideways at most, and how high.
    static constexpr float kTrashHop = 1;
    static constexpr float kTrashHopSeconds = 0.5f;

    Character* MakePet(eng::Vec3 pos);
    void SpeechCycle();
};

}  // namespace game
