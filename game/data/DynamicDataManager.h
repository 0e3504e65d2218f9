#pragma once
// The player's progress: coin and heart balances, ownership (a pet's or a
// piece's catalogue id as preference key), one-time flags, and each pet's
// look in <data>/<skinName>.txt. Every change is written through at once.
//
// The store and the data folder are process-wide: the app points them at
// --data-dir before the home scene exists (tests at a temp folder); without
// that they open the platform's per-user folder on first use.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "game/app/Singleton.h"
#include "game/data/PetSkinSave.h"

namespace eng {
class DataFolder;
class PrefStore;
}  // namespace eng

namespace game {

struct PetClass;

class DynamicDataManager : public Singleton<DynamicDataManager> {
public:
    static constexpr const char* kTypeName = "DynamicDataManager";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    inline static const std::string NumCoinPrefString = "NumCoin";
    inline static const std::string NumHeartPrefString = "NumHeart";

    bool IsDataLoaded = false;
    // Raised after every accepted change of a balance, even to the same value.
    eng::Event<> OnNumCoinChange;
    eng::Event<> OnNumHeartChange;

    // A negative balance is refused (logged; nothing stored, nothing raised).
    int NumCoin() const { return numCoin; }
    void SetNumCoin(int value);
    int NumHeart() const { return numHeart; }
    void SetNumHeart(int value);

    // Earnings (or, negative, spending) held at the int range; a result
    // below zero is refused like any negative balance.
    void AddNumCoin(int delta);
    void AddNumHeart(int delta);

    // The club sells each kind once and stores 1, so play owns at most one
    // of a kind. A count set by hand still makes that many pets, up to this,
    // so a damaged count cannot fill the room with thousands; a stored count
    // above it is cut down.
    static constexpr int kMaxPetsOfAKind = 5;

    // Reads the balances (raising nothing) and the owned pet counts, mending
    // negative balances and counts outside 0..kMaxPetsOfAKind in the store
    // with a warning; makes sure every owned pet has a readable look file and
    // has the audio manager apply the stored sound settings; then IsDataLoaded.
    void LoadData();

    void SaveDataPrefs(const std::string& key, int value);
    // 0 when absent.
    int LoadDataPrefs(const std::string& key) const;
    // Owned when its catalogue id's key is not 0.
    bool IsOwned(const std::string& id) const;

    // Replaces <data>/<id>.txt with the look's JSON. False (logged) when the
    // id is no plain file name or the write failed.
    bool SavePetData(const PetSkinSave& data, const std::string& id);
    // The file's whole text; nothing, with "Save file not found in <path>", when absent.
    std::optional<std::string> LoadPetData(const std::string& id);
    // The pet's saved look. A missing or unreadable file (or one holding
    // another pet's look) gets the catalogue look, written back, with a warning.
    PetSkinSave LoadPetLook(const PetClass& pet);

    // --data-dir ("" = the platform's folder). Reopening closes the old store.
    static void OpenDataFolder(std::string_view dir);
    static void CloseDataFolder();
    static eng::PrefStore& Store();
    static const eng::DataFolder& Folder();

    // For the event stream: every store write (key, value) and every accepted
    // balance change (coins, hearts). Process-wide so the app can listen
    // before the home scene is loaded.
    inline static eng::Event<const std::string&, int> OnPrefChanged;
    inline static eng::Event<int, int> OnBalanceChanged;
    // Every look file written in full (skin name, look).
    inline static eng::Event<const std::string&, const PetSkinSave&> OnPetLookSaved;

private:
    // Empty when the id is no plain file name (logged).
    std::string PetFilePath(const std::string& id) const;
    bool SetBalance(int& balance, int value, const std::string& key, const char* what);
    // The stored value of key held to lo..hi; a value outside is written back mended.
    int LoadMended(const std::string& key, int lo, int hi, const char* what);

    int numCoin = 0;
    int numHeart = 0;
};

}  // namespace game
