/*
 * Keeps the coin and heart balances in memory and writes them, the ownership counts and the pets'
 * look files to disk. Integer values pass through SaveDataPrefs, which stores and then announces
 * them; looks pass through SavePetData. The data folder and the preference store sit in one static
 * Storage, opened on first use if OpenDataFolder has not run. LoadData brings memory and disk into
 * line and sets IsDataLoaded last.
 */
#include "game/data/DynamicDataManager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/TextFile.h"
#include "game/audio/AudioManager.h"
#include "game/data/PetData.h"
#include "game/data/StaticDataManager.h"
#include "game/services/UIManager.h"

namespace game {
namespace {

struct Storage {
    std::optional<eng::DataFolder> folder;
    std::unique_ptr<eng::PrefStore> store;
};

Storage& TheStorage() {
    static Storage s;
    return s;
}

Storage& OpenedStorage() {
    Storage& s = TheStorage();
    if (!s.store) DynamicDataManager::OpenDataFolder({});
    return s;
}

}  // namespace

void DynamicDataManager::OpenDataFolder(std::string_view dir) {
    Storage& s = TheStorage();
    // The old store goes before its folder is replaced, and the new one is built last because its
    // path comes from the new folder.
    s.store.reset();
    s.folder = eng::DataFolder::Open(dir);
    s.store = std::make_unique<eng::PrefStore>(s.folder->PathFor(eng::PrefStore::kFileName));
}

void DynamicDataManager::CloseDataFolder() {
    Storage& s = TheStorage();
    s.store.reset();
    s.folder.reset();
}

eng::PrefStore& DynamicDataManager::Store() {
    return *OpenedStorage().store;
}
const eng::DataFolder& DynamicDataManager::Folder() {
    return *OpenedStorage().folder;
}

void DynamicDataManager::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.State("IsDataLoaded", IsDataLoaded);
    r.State("numCoin", numCoin);
    r.State("numHeart", numHeart);
}

// Refuses a value below 0 before touching memory or store; the callers raise their balance events
// only on true.
bool DynamicDataManager::SetBalance(int& balance, int value, const std::string& key, const char* what) {
    if (value < 0) {
        eng::Log::Warning(std::string("Refused a negative ") + what + " balance of " + std::to_string(value) +
                          "; it stays " + std::to_string(balance));
        return false;
    }
    balance = value;
    SaveDataPrefs(key, value);
    return true;
}

// Listeners run after the balance has been set and passed to the store, so they can read the new
// value.
void DynamicDataManager::SetNumCoin(int value) {
    if (!SetBalance(numCoin, value, NumCoinPrefString, "coin")) return;
    OnNumCoinChange.InvokeIfAny();
    if (UIManager* ui = UIManager::Ins()) ui->NotiShop.InvokeIfAny();
    OnBalanceChanged.InvokeIfAny(numCoin, numHeart);
}

void DynamicDataManager::SetNumHeart(int value) {
    if (!SetBalance(numHeart, value, NumHeartPrefString, "heart")) return;
    OnNumHeartChange.InvokeIfAny();
    if (UIManager* ui = UIManager::Ins()) ui->NotiClub.InvokeIfAny();
    OnBalanceChanged.InvokeIfAny(numCoin, numHeart);
}

// Saturating keeps a large gain from wrapping round to a negative balance. Spending too much is
// refused whole: with 5 coins, -8 gives -3, and the balance stays 5.
void DynamicDataManager::AddNumCoin(int delta) {
    SetNumCoin(eng::SaturatingAdd(numCoin, delta));
}

void DynamicDataManager::AddNumHeart(int delta) {
    SetNumHeart(eng::SaturatingAdd(numHeart, delta));
}

// Writes back only when clamping changed the value: a stored 9 with a range of 0 to 5 becomes 5.
// An absent key reads as 0, which is in range for the callers here, so nothing is written for it.
int DynamicDataManager::LoadMended(const std::string& key, int lo, int hi, const char* what) {
    int stored = LoadDataPrefs(key);
    int value = std::clamp(stored, lo, hi);
    if (value != stored) {
        eng::Log::Warning("The stored " + std::string(what) + " \"" + key + "\" was " + std::to_string(stored) +
                          "; mended to " + std::to_string(value));
        SaveDataPrefs(key, value);
    }
    return value;
}

// For pets, LoadPetLook is called for its repair of the file; the returned look is dropped.
// Without a static data or audio manager the step that needs it is skipped.
void DynamicDataManager::LoadData() {
    constexpr int kMax = std::numeric_limits<int>::max();
    numCoin = LoadMended(NumCoinPrefString, 0, kMax, "coin balance");
    numHeart = LoadMended(NumHeartPrefString, 0, kMax, "heart balance");
    // The roster reads every owned pet's file at start and has no look to
    // fall back on, so a lost or damaged file is mended here.
    if (StaticDataManager* data = StaticDataManager::Ins())
        for (const PetClass& pet : data->petData.listPet)
            if (LoadMended(pet.id, 0, kMaxPetsOfAKind, "pet count") != 0) LoadPetLook(pet);
    if (AudioManager* audio = AudioManager::Ins()) audio->LoadDataAudio();
    IsDataLoaded = true;
}

void DynamicDataManager::SaveDataPrefs(const std::string& key, int value) {
    Store().SetInt(key, value);
    OnPrefChanged.InvokeIfAny(key, value);
}

int DynamicDataManager::LoadDataPrefs(const std::string& key) const {
    return Store().GetInt(key, 0);
}

bool DynamicDataManager::IsOwned(const std::string& id) const {
    return LoadDataPrefs(id) != 0;
}

std::string DynamicDataManager::PetFilePath(const std::string& id) const {
    return Folder().PathFor(id + ".txt");
}

bool DynamicDataManager::SavePetData(const PetSkinSave& data, const std::string& id) {
    eng::Log::Info(Folder().Root());
    std::string path = PetFilePath(id);
    if (path.empty() || !eng::TextFile::WriteAtomic(path, data.ToJson())) return false;
    OnPetLookSaved.InvokeIfAny(id, data);
    return true;
}

std::optional<std::string> DynamicDataManager::LoadPetData(const std::string& id) {
    std::string path = PetFilePath(id);
    if (path.empty()) return std::nullopt;
    if (!eng::TextFile::Exists(path)) {
        eng::Log::Error("Save file not found in " + path);
        return std::nullopt;
    }
    return eng::TextFile::ReadAll(path);
}

// Look files are named after the skin, while ownership uses pet.id. The file must parse and also
// name the same skin; otherwise problem holds the reason for the warning.
PetSkinSave DynamicDataManager::LoadPetLook(const PetClass& pet) {
    const std::string& id = pet.skin.skinName;
    std::string path = PetFilePath(id);
    if (path.empty()) return pet.skin;

    std::string problem;
    if (std::optional<std::string> text = eng::TextFile::ReadAll(path)) {
        if (std::optional<PetSkinSave> look = PetSkinSave::FromJson(*text, &problem)) {
            if (look->skinName == id) return *look;
            problem = "it holds the look of \"" + look->skinName + "\"";
        }
    } else {
        problem = eng::TextFile::Exists(path) ? "it could not be read" : "it is missing";
    }
    eng::Log::Warning("The look file " + path + " of " + pet.id + " is unusable (" + problem +
                      "); giving the pet its catalogue look");
    // The catalogue look is returned even if this write fails. When it succeeds, OnPetLookSaved is
    // raised as for an ordinary save.
    SavePetData(pet.skin, id);
    return pet.skin;
}

}  // namespace game
