#include "game/data/StaticDataManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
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

// A catalogue shows in a dump as the ids of its rows, as catalogue rows do
// everywhere else.
template <class... Lists>
std::vector<std::string> RowIds(const Lists&... lists) {
    std::vector<std::string> ids;
    (..., [&] {
        for (const auto& row : lists) ids.push_back(row.id);
    }());
    return ids;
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
    // The catalogues come from their assets, never from a layout.
    if (!r.IsReading()) {
        std::vector<std::string> pads = RowIds(padData.PadList);
        r.Field("padData", pads);
        std::vector<int> pills;
        for (const PillAndBacteriaClass& row : pillAndBacteriaData.PillAndBacteriaList) pills.push_back(row.id);
        r.Field("pillAndBacteriaData", pills);
        std::vector<std::string> services =
            RowIds(serviceData.ServiceList, serviceData.EmojiList, serviceData.FurnitureList);
        r.Field("serviceData", services);
        std::vector<std::string> furniture = RowIds(furnitureData.listFurniture);
        r.Field("furnitureData", furniture);
        std::vector<std::string> pets = RowIds(petData.listPet);
        r.Field("petData", pets);
        // staticGameData is passed over: twenty tuning values read as the asset has them.
        std::vector<eng::AssetRef> clips = audioData.listAudioBGM;
        clips.insert(clips.end(), audioData.listAudioSFX.begin(), audioData.listAudioSFX.end());
        r.Field("audioData", clips, eng::AssetKind::Clip);
        std::vector<eng::AssetRef> roads = driveData.listMap;
        roads.insert(roads.end(), driveData.listDecor.begin(), driveData.listDecor.end());
        r.Field("driveData", roads, eng::AssetKind::Prefab);
    }
    r.Field("datapath", datapath);
}

template <class T>
std::function<void()> StaticDataManager::Read(T& field, const std::string& assetName) const {
    return [&field, loaded = LoadDataAsset<T>(FileOf(assetName), DisplayNameOf(assetName))]() mutable {
        if (loaded) field = std::move(*loaded);
    };
}

// Each asset is read when its turn comes and stored on the next frame, as an
// engine load finishing in the background would deliver it.
eng::Routine StaticDataManager::LoadData() {
    const std::function<std::function<void()>()> reads[] = {
        [this] { return Read(pillAndBacteriaData, "PillAndBacterialData"); },
        [this] { return Read(serviceData, "ServiceData"); },
        [this] { return Read(furnitureData, "FurnitureData"); },
        [this] { return Read(petData, "PetData"); },
        [this] { return Read(staticGameData, "StaticGameData"); },
        [this] { return Read(padData, "PadData"); },
        [this] { return Read(audioData, "AudioData"); },
        [this] { return Read(driveData, "DriveData"); },
    };
    for (const auto& read : reads) {
        std::function<void()> store = read();
        co_await eng::NextFrame();
        store();
    }

    for (const std::string& problem : CatalogueCheck::Run(*this, CatalogueCheck::KnownPetKinds()))
        eng::Log::Error(problem);
    IsDataLoaded = true;
}

}  // namespace game
