#pragma once
// Loads the eight data assets once at start, one per frame in a fixed order,
// and then raises IsDataLoaded. Every reader waits for that flag. An asset
// that is missing or malformed is logged and its field stays empty (empty
// lists, default tuning), so readers never see half an asset.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "game/app/Singleton.h"
#include "game/data/AudioData.h"
#include "game/data/FurnitureData.h"
#include "game/data/MinigameDriveData.h"
#include "game/data/PadData.h"
#include "game/data/PetData.h"
#include "game/data/PillAndBacteriaData.h"
#include "game/data/ServiceData.h"
#include "game/data/StaticGameData.h"

namespace game {

class StaticDataManager : public Singleton<StaticDataManager> {
public:
    static constexpr const char* kTypeName = "StaticDataManager";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    bool IsDataLoaded = false;
    PadData padData;
    PillAndBacteriaData pillAndBacteriaData;
    ServiceData serviceData;
    FurnitureData furnitureData;
    PetData petData;
    StaticGameData staticGameData;
    AudioData audioData;
    MinigameDriveData driveData;
    std::string datapath = "Data/";

    // Run as a routine; takes at least one frame per asset.
    eng::Routine LoadData();

    // Where "Data/<name>" files are looked up: <root>/data/<name>.json. The
    // build's content folder unless set (tests point it at fixtures).
    static void SetContentRoot(std::string root);
    static const std::string& ContentRoot();
    // The file behind an asset name, and how messages name it.
    std::string FileOf(const std::string& assetName) const;
    std::string DisplayNameOf(const std::string& assetName) const;

private:
    // Reads the asset now; the call it returns stores it into `field`, or
    // leaves the field as it is when the asset could not be read.
    template <class T>
    std::function<void()> Read(T& field, const std::string& assetName) const;
};

}  // namespace game
