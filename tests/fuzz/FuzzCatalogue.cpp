// The static catalogues and tuning: the first byte picks the data asset, the
// rest is its JSON.
#include "game/data/AudioData.h"
#include "game/data/DataAsset.h"
#include "game/data/FurnitureData.h"
#include "game/data/MinigameDriveData.h"
#include "game/data/PadData.h"
#include "game/data/PetData.h"
#include "game/data/PillAndBacteriaData.h"
#include "game/data/ServiceData.h"
#include "game/data/StaticGameData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no byte to choose by, and size - 1 would wrap around to a huge length.
    if (size == 0) return 0;
    // The static runs the comma expression once per process, so logging is switched off on the
    // first non-empty input only.
    static const bool init = (eng::Log::SetStderrEnabled(false), true);
    (void)init;
    std::string_view text = fuzzing::Text(data + 1, size - 1);
    game::DataErrors errors{"data/Fuzz.json", {}};
    // The remainder gives every byte value a target: 10 picks case 2, and a remainder of 7 falls
    // to default. Results and collected errors are dropped, since only a crash or a sanitizer
    // report matters here.
    switch (data[0] % 8) {
        case 0: game::ParseDataAsset<game::PetData>(text, errors); break;
        case 1: game::ParseDataAsset<game::ServiceData>(text, errors); break;
        case 2: game::ParseDataAsset<game::FurnitureData>(text, errors); break;
        case 3: game::ParseDataAsset<game::PadData>(text, errors); break;
        case 4: game::ParseDataAsset<game::PillAndBacteriaData>(text, errors); break;
        case 5: game::ParseDataAsset<game::MinigameDriveData>(text, errors); break;
        case 6: game::ParseDataAsset<game::AudioData>(text, errors); break;
        default: game::ParseDataAsset<game::StaticGameData>(text, errors); break;
    }
    return 0;
}
