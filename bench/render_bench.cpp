// One frame of 2,000 world sprites and 300 UI images on three atlas pages,
// rotated, tinted and nested, a tenth of them moving every frame. Prints our
// side of the frame (layout, transforms, culling, sorting, vertices, batching)
// apart from SDL's software rasteriser, and the draw calls it makes. Then a
// frame as the window shows it, 540 x 960 through the software rasteriser,
// from the shipped atlas as it packs its pages: the room's wall, window and
// floor tiles and 12 pets of six kinds, every part of each, walking; prints
// its draw calls and its share of the 60 Hz budget.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldDrawable.h"

using namespace eng;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kPages = 3;
constexpr int kSpritesPerPage = 16;
constexpr int kWorldSprites = 2000;
constexpr int kUiImages = 300;
constexpr int kFrames = 300;

std::string SpriteName(int page, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "p%d/s%d", page, index);
    return name;
}

void MakeAtlas() {
    for (int p = 0; p < kPages; ++p) {
        PixelBuffer page(1024, 1024);
        for (int y = 0; y < 1024; ++y)
            for (int x = 0; x < 1024; ++x)
                page.Set(x, y, {static_cast<uint8_t>(x / 4), static_cast<uint8_t>(y / 4), static_cast<uint8_t>(80 * p), 255});
        Texture* t = Atlas::AddTexture(std::make_unique<Texture>(SpriteName(p, -1), std::move(page)));
        for (int i = 0; i < kSpritesPerPage; ++i) {
            Sprite s;
            s.name = SpriteName(p, i);
            s.texture = t;
            s.page = p;
            s.x = static_cast<float>((i % 4) * 256);
            s.y = static_cast<float>((i / 4) * 256);
            s.w = s.h = 120;
            s.border[0] = s.border[1] = s.border[2] = s.border[3] = 30;
            Atlas::AddSprite(s);
        }
    }
}

std::string RandomSprite() {
    int page = Random::Range(0, kPages);
    return SpriteName(page, Random::Range(0, kSpritesPerPage));
}

Color RandomTint() { return {Random::Range(0.5f, 1.0f), Random::Range(0.5f, 1.0f), Random::Range(0.5f, 1.0f), Random::Range(0.6f, 1.0f)}; }

std::vector<Transform*> BuildWorld() {
    std::vector<Transform*> moving;
    // 200 groups of 10: nested transforms, a group's children around it.
    for (int g = 0; g < kWorldSprites / 10; ++g) {
        GameObject* group = GameObject::Create("Group");
        group->transform().SetPosition({Random::Range(-7.0f, 7.0f), Random::Range(-10.0f, 10.0f), 0});
        group->transform().SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
        for (int i = 0; i < 10; ++i) {
            GameObject* o = GameObject::Create("Sprite", &group->transform());
            o->transform().SetLocalPosition({Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), 0});
            o->transform().SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
            float s = Random::Range(0.3f, 1.2f);
            o->transform().SetLocalScale({Random::Range(0, 2) ? s : -s, s, 1});
            auto* r = o->AddComponent<SpriteRenderer>();
            r->sprite.Set(RandomSprite());
            r->color = RandomTint();
            r->sortingOrder = Random::Range(0, 4);
        }
        if (g % 10 == 0) moving.push_back(&group->transform());  // a tenth of the sprites move
    }
    return moving;
}

GameObject* BuildUi() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    // 30 panels of 10 images each.
    for (int p = 0; p < kUiImages / 10; ++p) {
        GameObject* panel = GameObject::Create("Panel", &root->transform());
        auto* prt = panel->AddComponent<RectTransform>();
        prt->SetSizeDelta({300, 200});
        prt->SetAnchoredPosition({Random::Range(-400.0f, 400.0f), Random::Range(-800.0f, 800.0f)});
        panel->transform().SetLocalEulerAngles({0, 0, Random::Range(-10.0f, 10.0f)});
        for (int i = 0; i < 10; ++i) {
            GameObject* o = GameObject::Create("Image", i == 0 ? &panel->transform() : &panel->transform().GetChild(0)->gameObject().transform());
            auto* rt = o->AddComponent<RectTransform>();
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetSizeDelta({-Random::Range(0.0f, 60.0f), -Random::Range(0.0f, 60.0f)});
            auto* img = o->AddComponent<Image>();
            img->sprite.Set(RandomSprite());
            img->color = RandomTint();
            img->type = i % 3 == 0 ? Image::Type::Sliced : (i % 3 == 1 ? Image::Type::Simple : Image::Type::Filled);
            img->fillAmount = 0.6f;
        }
    }
    return root;
}

// Runs of one page in draw order, counted apart from the renderer: what the
// draw calls should come to when every run is one call.
int PageRuns(const Camera& cam, GameObject& canvasRoot) {
    struct Item {
        int order;
        float y;
        uint64_t serial;
        const Texture* page;
    };
    std::vector<Item> items;
    WorldRect view = cam.viewBounds();
    for (WorldDrawable* d : WorldDrawable::enabled()) {
        WorldRect b;
        if (d->WorldBounds(b) && !b.Overlaps(view)) continue;
        items.push_back({d->sortingOrder, d->transform().position().y, d->serial(),
                         static_cast<SpriteRenderer*>(d)->sprite.Resolve()->texture});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.y != b.y) return a.y > b.y;
        return a.serial < b.serial;
    });
    std::vector<const Texture*> order;
    for (const Item& i : items) order.push_back(i.page);
    int worldRuns = 0;
    for (size_t i = 0; i < order.size(); ++i) worldRuns += i == 0 || order[i] != order[i - 1];
    order.clear();
    for (Image* img : canvasRoot.GetComponentsInChildren<Image>()) order.push_back(img->sprite.Resolve()->texture);
    int uiRuns = 0;
    for (size_t i = 0; i < order.size(); ++i) uiRuns += i == 0 || order[i] != order[i - 1];
    return worldRuns + uiRuns;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

SpriteRenderer* Place(const std::string& sprite, Vec3 at, Transform* parent = nullptr, int order = 0) {
    GameObject* o = GameObject::Create(sprite, parent);
    o->transform().SetLocalPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite.Set(sprite);
    r->sortingOrder = order;
    return r;
}

// The room as the camera shows it: tiles of wall (a window among them) over
// tiles of floor, and 12 pets standing about it.
std::vector<Transform*> BuildRealRoom() {
    for (float x = -6; x <= 6; x += 2) {
        Place(x == 0 ? "room/window" : "room/wall", {x, 0.2f, 0});
        for (float y = -9.6f; y < -3; y += 3) Place("room/floor", {x, y, 0});
    }
    const char* kinds[] = {"cat", "dog", "bunny", "bear", "panda", "fox"};
    const char* parts[] = {"tail", "paw_bl", "paw_br", "body", "paw_fl", "paw_fr",
                           "head", "ear_l", "ear_r", "eyes_open", "mouth"};
    std::vector<Transform*> pets;
    for (int i = 0; i < 12; ++i) {
        GameObject* pet = GameObject::Create("Pet");
        pet->transform().SetPosition({-4.5f + 0.8f * static_cast<float>(i), -7.5f + 0.4f * static_cast<float>(i % 3), 0});
        int order = 10;
        for (const char* part : parts)
            Place(std::string("pets/") + kinds[i % 6] + "/" + part, {0, part[0] == 'p' ? 0.3f : 1.2f, 0},
                  &pet->transform(), order++);
        pets.push_back(&pet->transform());
    }
    return pets;
}

}  // namespace

int main() {
    Log::SetStderrEnabled(true);
    if (!Renderer::Init({.headless = true, .width = 540, .height = 960})) return 1;
    Random::InitState(7);
    MakeAtlas();
    Camera* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    std::vector<Transform*> moving = BuildWorld();
    GameObject* ui = BuildUi();

    std::vector<double> prepare, raster;
    int drawCalls = 0, batches = 0, drawn = 0, culled = 0;
    for (int f = 0; f < kFrames + 20; ++f) {
        for (Transform* t : moving) {
            Vec3 e = t->localEulerAngles();
            t->SetLocalEulerAngles({0, 0, e.z + 1});
            Vec3 p = t->localPosition();
            t->SetLocalPosition({p.x + (f % 2 ? 0.01f : -0.01f), p.y, 0});
        }
        auto t0 = Clock::now();
        Renderer::PrepareFrame();
        auto t1 = Clock::now();
        Renderer::SubmitFrame();
        auto t2 = Clock::now();
        if (f < 20) continue;  // warm-up: textures made, caches filled
        prepare.push_back(Ms(t1 - t0));
        raster.push_back(Ms(t2 - t1));
        const RenderStats& s = Renderer::stats();
        drawCalls = s.drawCalls;
        batches = s.batches;
        drawn = s.worldDrawn;
        culled = s.worldCulled;
    }
    double prep = Median(prepare);
    std::printf("world_sprites=%d\nui_images=%d\nworld_drawn=%d\nworld_culled=%d\n", kWorldSprites, kUiImages, drawn, culled);
    std::printf("prepare_ms=%.3f\nframe_budget_share=%.4f\n", prep, prep / 16.67);
    std::printf("draw_calls=%d\npage_runs=%d\nbatches=%d\n", drawCalls, PageRuns(*cam, *ui), batches);
    std::printf("software_frame_ms=%.3f\n", Median(raster));

    World::Reset();
    if (!Atlas::LoadDefault()) return 1;
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    std::vector<Transform*> pets = BuildRealRoom();
    std::vector<double> whole;
    for (int f = 0; f < kFrames + 20; ++f) {
        for (Transform* t : pets) {
            Vec3 p = t->localPosition();
            t->SetLocalPosition({p.x + (f % 120 < 60 ? 0.013f : -0.013f), p.y, 0});
        }
        auto t0 = Clock::now();
        Renderer::PrepareFrame();
        Renderer::SubmitFrame();
        if (f >= 20) whole.push_back(Ms(Clock::now() - t0));
    }
    const double real = Median(whole);
    std::printf("real_pages_draw_calls=%d\n", Renderer::stats().drawCalls);
    std::printf("software_real_frame_ms=%.3f\n", real);
    std::printf("software_frame_budget_share=%.4f\n", real / 16.67);
    World::Reset();
    Renderer::Shutdown();
    return 0;
}
