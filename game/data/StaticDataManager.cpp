#include "game/data/StaticDataManager.h"

#include "engine/core/Log.h"
#include "game/data/CatalogueCheck.h"
#include "game/data/DataAsset.h"

namespace game {
namespace {

std::string& ContentRootSetting() {
    static std::string root = PH_CONTENT_DIR;
    return root;
}

// "Data/" is the asset path prefix; on disk it is the data folder.
std::string RelativeFileOf(const std::string& datapath, const std::string& assetName) {
    std::string path = datapath + assetName;
    if (path.rfind("Data/", 0) == 0) path.replace(0, 4, "data");
    return path + ".json";
}

template <class T>
void Store(T& field, std::optional<T>& loaded) {
    if (loaded) field = std::move(*loaded);
}

}  // namespace

void StaticDataManager::SetContentRoot(std::string root) {
    ContentRootSetting() = std::move(root);
}
const std::string& StaticDataManager::ContentRoot() {
    return ContentRootSetting();
}

std::string StaticDataManager::FileOf(const std::string& assetName) const {
    return ContentRoot() + "/" + RelativeFileOf(datapath, assetName);
}

std::string StaticDataManager::DisplayNameOf(const std::string& assetName) const {
    return RelativeFileOf(datapath, assetName);
}

void StaticDataManager::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.State("IsDataLoaded", IsDataLoaded);
    r.Field("datapath", datapath);
}

template <class T>
std::optional<T> StaticDataManager::Load(const std::string& assetName) const {
    return LoadDataAsset<T>(FileOf(assetName), DisplayNameOf(assetName));
}

// Each asset is read when its turn comes and stored on the next frame, as an
// engine load finishing in the background would deliver it.
eng::Routine StaticDataManager::LoadData() {
    auto pills = Load<PillAndBacteriaData>("PillAndBacterialData");
    co_await eng::NextFrame();
    Store(pillAndBacteriaData, pills);

    auto services = Load<ServiceData>("ServiceData");
    co_await eng::NextFrame();
    Store(serviceData, services);

    auto furniture = Load<FurnitureData>("FurnitureData");
    co_await eng::NextFrame();
    Store(furnitureData, furniture);

    auto pets = Load<PetData>("PetData");
    co_await eng::NextFrame();
    Store(petData, pets);

    auto tuning = Load<StaticGameData>("StaticGameData");
    co_await eng::NextFrame();
    Store(staticGameData, tuning);

    auto pads = Load<PadData>("PadData");
    co_await eng::NextFrame();
    Store(padData, pads);

    auto audio = Load<AudioData>("AudioData");
    co_await eng::NextFrame();
    Store(audioData, audio);

    auto drive = Load<MinigameDriveData>("DriveData");
    co_await eng::NextFrame();
    Store(driveData, drive);

    for (const std::string& problem : CatalogueCheck::Run(*this, CatalogueCheck::KnownPetKinds()))
        eng::Log::Error(problem);
    IsDataLoaded = true;
}

}  // namespace game
