#pragma once
// A camera, a root canvas and the event system over the headless renderer;
// helpers to place boxes by their centre in canvas units (y down, as taps).
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/RenderTestFixture.h"

namespace testing_support {

class CanvasTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        eng::EventSystem::Init();
        camera = MakeCamera();
        eng::GameObject* root = eng::GameObject::Create("Canvas");
        canvas = root->AddComponent<eng::Canvas>();
    }
    void TearDown() override {
        eng::EventSystem::Shutdown();
        RenderTest::TearDown();
    }

    eng::Transform* root() const { return &canvas->transform(); }

    static eng::RectTransform* Node(const char* name, eng::Transform* parent, eng::Vec2 anchorMin, eng::Vec2 anchorMax,
                                    eng::Vec2 anchoredPosition, eng::Vec2 sizeDelta, eng::Vec2 pivot = {0.5f, 0.5f}) {
        eng::GameObject* o = eng::GameObject::Create(name, parent);
        auto* rt = o->AddComponent<eng::RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(anchoredPosition);
        return rt;
    }

    // A box of the root canvas centred at a point given in canvas units, y down.
    eng::Image* Box(const char* name, eng::Vec2 centre, eng::Vec2 size, eng::Transform* parent = nullptr) {
        eng::RectTransform* rt = Node(name, parent ? parent : root(), {0, 1}, {0, 1}, {centre.x, -centre.y}, size);
        return rt->gameObject().AddComponent<eng::Image>();
    }

    eng::Button* ButtonAt(const char* name, eng::Vec2 centre, eng::Vec2 size, int* clicks, eng::Transform* parent = nullptr) {
        eng::Image* img = Box(name, centre, size, parent);
        auto* b = img->gameObject().AddComponent<eng::Button>();
        if (clicks) b->onClick += [clicks] { ++*clicks; };
        return b;
    }

    // Where a canvas point (y down) appears in window pixels.
    static eng::Vec2 Pixel(eng::Vec2 canvasPoint) { return eng::Screen::CanvasToScreen(canvasPoint); }

    static void Tap(eng::Vec2 at, int finger = 0) {
        Down(at, finger);
        Up(at, finger);
    }

    eng::Camera* camera = nullptr;
    eng::Canvas* canvas = nullptr;
};

}  // namespace testing_support
