// Advances and poses 200 skeletons of 20 bones for many frames, as a room
// full of pets would: two looping tracks each, every bone keyed, cross-fades
// as the body animation changes. Prints the cost of one frame and its share
// of a 60 fps frame, and checks that a frame allocates nothing.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {

std::atomic<long long> g_allocations{0};

constexpr int kSkeletons = 200;
constexpr int kBones = 20;
constexpr int kWarmupFrames = 120;
constexpr int kFrames = 3000;
constexpr float kFrame = 1.0f / 60.0f;

// Appended rather than "b" + to_string(i): GCC 12 at -O3 warns falsely on that.
std::string BoneName(int i) {
    std::string name = "b";
    name += std::to_string(i);
    return name;
}

nlohmann::json Keys(int bone, float duration, const char* a, const char* b, float base, float swing) {
    nlohmann::json keys = nlohmann::json::array();
    for (int k = 0; k <= 4; ++k) {
        float v = base + swing * float((k + bone) % 3 - 1);
        nlohmann::json key = {{"time", duration * float(k) / 4}, {a, v}};
        if (b) key[b] = v * 0.5f;
        if (k % 2) key["curve"] = {0.25, 0.1, 0.25, 1};
        keys.push_back(key);
    }
    return keys;
}

nlohmann::json BodyAnimation(float duration, float swing) {
    nlohmann::json bones;
    for (int i = 0; i < kBones; ++i) {
        std::string name = BoneName(i);
        bones[name] = {{"rotate", Keys(i, duration, "value", nullptr, 0, swing)},
                       {"translate", Keys(i, duration, "x", "y", 0, 0.05f)},
                       {"scale", Keys(i, duration, "x", "y", 1, 0.1f)}};
    }
    return {{"bones", bones}};
}

std::string PetSkeletonJson() {
    nlohmann::json doc;
    nlohmann::json skins;
    for (int i = 0; i < kBones; ++i) {
        std::string name = BoneName(i);
        nlohmann::json bone = {{"name", name}, {"x", 0.1 * i}, {"y", 0.2}};
        if (i > 0) bone["parent"] = BoneName((i - 1) / 2);  // a small tree
        doc["bones"].push_back(bone);
        doc["slots"].push_back({{"name", name}, {"bone", name}, {"attachment", "img"}});
        skins["default"][name]["img"] = {{"sprite", "pets/bench/" + name}, {"x", 0.05}};
        skins["default"][name]["alt"] = {{"sprite", "pets/bench/" + name + "_alt"}};
    }
    doc["skins"] = skins;
    doc["animations"]["walk"] = BodyAnimation(0.8f, 12);
    doc["animations"]["run"] = BodyAnimation(0.6f, 20);
    // Track 1 keys every bone too, and swaps two images (the eyes).
    nlohmann::json eyes = BodyAnimation(1.2f, 4);
    eyes["slots"]["b18"]["attachment"] = {{{"time", 0}, {"name", "img"}}, {{"time", 1.0}, {"name", "alt"}}};
    eyes["slots"]["b19"]["attachment"] = {{{"time", 0}, {"name", "img"}}, {{"time", 1.0}, {"name", "alt"}}};
    doc["animations"]["eyes"] = eyes;
    return doc.dump();
}

struct Pet {
    eng::Skeleton skeleton;
    eng::AnimationState state;
    std::vector<eng::DrawItem> items;
    explicit Pet(const std::shared_ptr<const eng::SkeletonData>& data) : skeleton(data), state(data) {}
};

}  // namespace

// Counting replacements of the global allocation functions. The release is
// kept out of line: inlined into a delete expression, GCC takes the free()
// for a mismatch with the new it cannot see is ours.
[[gnu::noinline]] static void Release(void* p) noexcept { std::free(p); }
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }

int main() {
    eng::SkeletonLoadResult loaded = eng::SkeletonJson::Parse(PetSkeletonJson(), "bench_pet.json");
    if (!loaded) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return 1;
    }
    long long completions = 0;
    std::vector<std::unique_ptr<Pet>> pets;
    for (int i = 0; i < kSkeletons; ++i) {
        auto pet = std::make_unique<Pet>(loaded.data);
        pet->state.SetAnimation(0, i % 2 ? "walk" : "run", true)->OnComplete([&](eng::TrackEntry&) { ++completions; });
        pet->state.SetAnimation(1, "eyes", true);
        pet->state.Update(kFrame * float(i));  // out of step, as real pets are
        pets.push_back(std::move(pet));
    }

    auto frame = [&](int f) {
        for (int i = 0; i < kSkeletons; ++i) {
            Pet& pet = *pets[size_t(i)];
            // Every pet changes its walk about every 1.5 s: a cross-fade.
            if ((f + i) % 90 == 0)
                pet.state.SetAnimation(0, (f / 90 + i) % 2 ? "walk" : "run", true)->OnComplete(
                    [&](eng::TrackEntry&) { ++completions; });
            pet.state.Update(kFrame);
            pet.state.Apply(pet.skeleton);
            pet.skeleton.UpdateWorldTransforms();
            pet.skeleton.CollectDrawItems(pet.items);
        }
    };

    for (int f = 0; f < kWarmupFrames; ++f) frame(f);
    long long allocationsBefore = g_allocations.load();
    auto start = std::chrono::steady_clock::now();
    for (int f = kWarmupFrames; f < kWarmupFrames + kFrames; ++f) frame(f);
    auto end = std::chrono::steady_clock::now();
    long long allocations = g_allocations.load() - allocationsBefore;

    double ms = std::chrono::duration<double, std::milli>(end - start).count() / kFrames;
    size_t drawn = 0;
    for (const auto& pet : pets) drawn += pet->items.size();
    std::printf("skeletons_200_ms=%.4f\n", ms);
    std::printf("frame_budget_share=%.4f\n", ms / 16.67);
    std::printf("allocations_per_frame=%.4f\n", double(allocations) / kFrames);
    std::printf("draw_items_per_frame=%zu\n", drawn);
    std::printf("completions=%lld\n", completions);
    return 0;
}
