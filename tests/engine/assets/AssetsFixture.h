/*
 * Gives asset tests a content root of their own on disk and components whose reflected fields can
 * be set from a layout. SetUp points Assets at the empty root, installs the resolver and registers
 * the components; a test then calls Write and loads the file by its asset name. TearDown ends the
 * engine before it resets Assets and deletes the folder.
 */
#pragma once
// A throw-away content folder per test, small registered components that
// list every kind of field, and a sprite resolver that knows a few names.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflect.h"
#include "support/EngineTest.h"

namespace assets_test {

enum class Mood { Calm, Happy, Grumpy };
// Listed in the order of the enumerators, which has to stay so: Grumpy is 2 and stands third.
inline constexpr const char* kMoodNames[] = {"Calm", "Happy", "Grumpy"};

class Marker : public eng::Component {
  public:
    static constexpr const char* kTypeName = "Marker";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override { r.Field("id", id); }
    int id = 0;
};

class Probe : public eng::Component {
  public:
    static constexpr const char* kTypeName = "Probe";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override {
        r.Field("count", count);
        r.Field("speed", speed);
        r.Field("label", label);
        r.Field("flag", flag);
        r.Field("size", size);
        r.Field("offset", offset);
        r.Field("tint", tint);
        r.Enum("mood", mood, kMoodNames);
        r.Field("target", target);
        r.Field("marker", marker);
        r.Field("peer", peer);
        r.Field("icon", icon);
        r.Field("templ", templ);
        r.Field("sound", sound);
        r.Field("items", items);
        r.Field("markers", markers);
        r.Field("steps", steps);
        r.Field("weights", weights);
        r.Field("tags", tags);
        // An empty list has no element to take a kind from, so the kind is passed here; the single
        // references carry theirs in their initialisers.
        r.Field("frames", frames, eng::AssetKind::Sprite);
        // Unlike a Field, a State is refused when a layout sets it, but it still appears in a
        // dump.
        r.State("awoken", awoken);
    }

    int count = 0;
    float speed = 0;
    std::string label;
    bool flag = false;
    eng::Vec2 size;
    eng::Vec3 offset;
    eng::Color tint;
    Mood mood = Mood::Calm;
    eng::GameObject* target = nullptr;
    Marker* marker = nullptr;
    Probe* peer = nullptr;
    eng::AssetRef icon{eng::AssetKind::Sprite, ""};
    eng::AssetRef templ{eng::AssetKind::Prefab, ""};
    eng::AssetRef sound{eng::AssetKind::Clip, ""};
    std::vector<eng::GameObject*> items;
    std::vector<Marker*> markers;
    std::vector<int> steps;
    std::vector<float> weights;
    std::vector<std::string> tags;
    std::vector<eng::AssetRef> frames;

    // What Awake saw.
    bool awoken = false;
    // -1 differs from count's default of 0, which tells an Awake that never ran from one that saw
    // an unset count.
    int awakeCount = -1;
    eng::GameObject* awakeTarget = nullptr;
    Probe* awakePeer = nullptr;
    // Shared by all probes in the process, so SetUp zeroes it for each test.
    static inline int awakes = 0;

  protected:
    void Awake() override {
        awoken = true;
        awakeCount = count;
        awakeTarget = target;
        awakePeer = peer;
        ++awakes;
    }
};

// Stands in for the canvas's rect transform when the canvas is not linked in.
class FakeRect : public eng::Component {
  public:
    static constexpr const char* kTypeName = "RectTransform";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override {
        r.Field("anchorMin", anchorMin);
        r.Field("anchorMax", anchorMax);
        r.Field("pivot", pivot);
        r.Field("anchoredPosition", anchoredPosition);
        r.Field("sizeDelta", sizeDelta);
    }
    eng::Vec2 anchorMin, anchorMax, pivot{0.5f, 0.5f}, anchoredPosition, sizeDelta;
};

class AssetsTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep parallel runs apart; the removal below clears
        // leftovers of an earlier run.
        root_ = std::filesystem::temp_directory_path() /
                ("ph-assets-" + std::to_string(getpid()) + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        eng::Assets::Reset();
        eng::Assets::SetContentRoot(root_.string());
        // Sprite is the only kind given a resolver here, so a clip reference fails with "no
        // resolver for clip assets".
        eng::Assets::SetResolver(eng::AssetKind::Sprite, [](const std::string& name) {
            static const std::set<std::string> known{"ui/star", "ui/heart"};
            return known.count(name) > 0;
        });
        eng::ComponentRegistry::Register<Probe>();
        eng::ComponentRegistry::Register<Marker>();
        // A RectTransform that is already registered is kept.
        if (!eng::ComponentRegistry::Has("RectTransform")) eng::ComponentRegistry::Register<FakeRect>();
        Probe::awakes = 0;
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::Assets::Reset();
        std::filesystem::remove_all(root_);
    }
    // Creates missing parent folders. The temporary stream closes at the end of its statement, so
    // the file is complete before the cache is cleared and the next load reads the new text.
    void Write(const std::string& relativeFile, const std::string& text) {
        auto path = root_ / relativeFile;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        eng::Assets::ClearCache();
    }

    std::filesystem::path root_;
};

}  // namespace assets_test
