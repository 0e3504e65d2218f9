// Per-frame cost of running tweens, against tweeny doing the same
// interpolations in the same run. Half the tweens animate a float, half a
// Vec3, all OutQuad and looping so they stay alive; ours are linked to an
// object each, as the game's are.
// clang-format off
// tweeny.h uses the fixed-width integers without including their header.
#include <cstdint>
#include <tweeny.h>
// clang-format on

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"

namespace {

// Counts heap allocations, to show that a steady frame allocates nothing.
long long g_allocations = 0;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kFrameMs = 16;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

float DurationOf(int i) {
    return 0.5f + static_cast<float>(i % 16) * 0.1f;
}

struct Values {
    explicit Values(int n) : floats(n / 2), vectors(n - n / 2) {}
    std::vector<float> floats;
    std::vector<eng::Vec3> vectors;
    double Sum() const {
        double s = 0;
        for (float f : floats) s += f;
        for (const eng::Vec3& v : vectors) s += v.x + v.y + v.z;
        return s;
    }
};

template <class Frame>
double MillisecondsPerFrame(int frames, Frame frame) {
    for (int i = 0; i < 10; ++i) frame();  // warm up
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / frames;
}

struct Result {
    double ms;
    double allocationsPerFrame;
    double checksum;
};

Result RunOurs(int n, int frames) {
    Values values(n);
    std::vector<eng::Handle> objects;
    objects.reserve(n);
    for (int i = 0; i < n; ++i) objects.push_back(eng::ObjectHandles().Allocate());
    for (size_t i = 0; i < values.floats.size(); ++i) {
        float* p = &values.floats[i];
        eng::Tweens::To([p] { return *p; }, [p](float v) { *p = v; }, 1.0f + static_cast<float>(i % 7),
                        DurationOf(static_cast<int>(i)))
            .SetLoops(eng::kLoopForever)
            .SetLink(objects[i]);
    }
    for (size_t i = 0; i < values.vectors.size(); ++i) {
        eng::Vec3* p = &values.vectors[i];
        eng::Tweens::To([p] { return *p; }, [p](eng::Vec3 v) { *p = v; }, eng::Vec3{1, 2, 3},
                        DurationOf(static_cast<int>(i)))
            .SetLoops(eng::kLoopForever)
            .SetLink(objects[values.floats.size() + i]);
    }
    eng::Tweens::Update(0, 0);  // start them all: reads start values once
    long long allocationsBefore = 0;
    double ms = MillisecondsPerFrame(frames, [&] {
        if (allocationsBefore == 0) allocationsBefore = g_allocations;
        eng::Tweens::Update(kFrameSeconds, kFrameSeconds);
    });
    double allocationsPerFrame = static_cast<double>(g_allocations - allocationsBefore) / (frames + 9);
    eng::Tweens::KillAll();
    eng::Tweens::Update(0, 0);
    for (eng::Handle h : objects) eng::ObjectHandles().Release(h);
    return {ms, allocationsPerFrame, values.Sum()};
}

Result RunTweeny(int n, int frames) {
    Values values(n);
    std::vector<tweeny::tween<float>> floats;
    std::vector<tweeny::tween<float, float, float>> vectors;
    floats.reserve(values.floats.size());
    vectors.reserve(values.vectors.size());
    auto ms = [](int i) { return static_cast<uint16_t>(DurationOf(i) * 1000); };
    for (size_t i = 0; i < values.floats.size(); ++i) {
        floats.push_back(tweeny::from(0.0f)
                             .to(1.0f + static_cast<float>(i % 7))
                             .during(ms(static_cast<int>(i)))
                             .via(tweeny::easing::quadraticOut));
    }
    for (size_t i = 0; i < values.vectors.size(); ++i) {
        vectors.push_back(tweeny::from(0.0f, 0.0f, 0.0f)
                              .to(1.0f, 2.0f, 3.0f)
                              .during(ms(static_cast<int>(i)))
                              .via(tweeny::easing::quadraticOut));
    }
    double frameMs = MillisecondsPerFrame(frames, [&] {
        for (size_t i = 0; i < floats.size(); ++i) {
            values.floats[i] = floats[i].step(kFrameMs);
            if (floats[i].progress() >= 1.0f) floats[i].seek(0.0f);
        }
        for (size_t i = 0; i < vectors.size(); ++i) {
            const std::array<float, 3>& v = vectors[i].step(kFrameMs);
            values.vectors[i] = {v[0], v[1], v[2]};
            if (vectors[i].progress() >= 1.0f) vectors[i].seek(0.0f);
        }
    });
    return {frameMs, 0, values.Sum()};
}

}  // namespace

// The replaced pair forwards to malloc and free; GCC cannot see that they
// match once the standard allocator is inlined around them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

int main() {
    Result ours10k = RunOurs(10'000, 600);
    Result tweeny10k = RunTweeny(10'000, 600);
    Result ours100k = RunOurs(100'000, 120);
    Result tweeny100k = RunTweeny(100'000, 120);

    std::printf("tweens_10k_update_ms=%.4f\n", ours10k.ms);
    std::printf("tweens_100k_update_ms=%.4f\n", ours100k.ms);
    std::printf("frame_budget_share_100k=%.4f\n", ours100k.ms / kFrameBudgetMs);
    std::printf("vs_tweeny_ratio=%.3f\n", ours100k.ms / tweeny100k.ms);
    std::printf("vs_tweeny_ratio_10k=%.3f\n", ours10k.ms / tweeny10k.ms);
    std::printf("tweeny_10k_update_ms=%.4f\n", tweeny10k.ms);
    std::printf("tweeny_100k_update_ms=%.4f\n", tweeny100k.ms);
    std::printf("allocations_per_frame_100k=%.2f\n", ours100k.allocationsPerFrame);
    // Keeps the written values observable, so no loop is optimised away.
    std::fprintf(stderr, "checksum=%.1f %.1f\n", ours100k.checksum, tweeny100k.checksum);
    return 0;
}
