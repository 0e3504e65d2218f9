#pragma once
// A home scene's sound set-up on the null device with the build's clips: the
// catalogues (their audio lists only), the progress store on a temp folder,
// and the audio manager with its music source. Start() is one launch of the
// game; Restart() ends it and reopens the same store, as a relaunch does.
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/TempDir.h"
#include "game/audio/AudioManager.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"

namespace testing_support {

class AudioScene {
public:
    AudioScene() {
        eng::AudioDevice::Init(true);
        game::DynamicDataManager::OpenDataFolder(dir.path());
    }
    ~AudioScene() {
        game::DynamicDataManager::OnPrefChanged.Clear();
        game::DynamicDataManager::CloseDataFolder();
        eng::AudioDevice::Shutdown();
    }

    // The managers as the home scene holds them, then the player's data load.
    game::AudioManager* Start() {
        auto* data = eng::GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
        data->audioData = Catalogue();
        eng::GameObject* holder = eng::GameObject::Create("AudioManager");
        audio = holder->AddComponent<game::AudioManager>();
        audio->BGSource = eng::GameObject::Create("BGSource", &holder->transform())->AddComponent<eng::AudioSource>();
        audio->SFXSource = eng::GameObject::Create("SFXSource", &holder->transform())->AddComponent<eng::AudioSource>();
        store = eng::GameObject::Create("DynamicDataManager")->AddComponent<game::DynamicDataManager>();
        store->LoadData();
        return audio;
    }
    void Restart(void (*stepFrame)(int)) {
        for (const char* name : {"StaticDataManager", "AudioManager", "DynamicDataManager"})
            eng::GameObject::Destroy(eng::GameObject::Find(name));
        stepFrame(1);
        game::DynamicDataManager::CloseDataFolder();
        game::DynamicDataManager::OpenDataFolder(dir.path());
    }

    // The 2 tunes and 39 effects of the shipped data asset.
    static game::AudioData Catalogue() {
        game::AudioData d;
        for (int i = 0; i < 2; ++i) d.listAudioBGM.push_back({eng::AssetKind::Clip, "music_" + std::to_string(i)});
        for (int i = 0; i < 39; ++i) d.listAudioSFX.push_back({eng::AssetKind::Clip, "sfx_" + std::to_string(i)});
        return d;
    }

    static eng::PrefStore& Prefs() { return game::DynamicDataManager::Store(); }

    TempDir dir;
    game::AudioManager* audio = nullptr;
    game::DynamicDataManager* store = nullptr;
};

}  // namespace testing_support
