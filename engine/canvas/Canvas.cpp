/*
 * Lays out, draws and hit-tests a tree of UI objects. PrepareLayer puts a root canvas over the
 * main camera and settles rects from parent to child; SubmitLayer then walks the tree to draw it,
 * and Raycast walks it to find what lies under a pixel. Draw and Collect must agree on order,
 * masks and nested canvases, or touches would land on something other than what is seen. Both pass
 * over a child with an enabled Canvas, which is a screen layer of its own.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/GridLayout.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIDrawable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace eng {
namespace {

SDL_Rect PixelBox(const RectTransform& rt, const Affine2& view) {
    Vec2 c[4];
    rt.GetWorldCorners(c);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 w : c) {
        Vec2 p = view.Apply(w);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    int ix = static_cast<int>(std::lround(x0)), iy = static_cast<int>(std::lround(y0));
    return {ix, iy, static_cast<int>(std::lround(x1)) - ix, static_cast<int>(std::lround(y1)) - iy};
}

template <class T>
T* EnabledComponent(const GameObject& o) {
    for (auto& c : o.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->isActiveAndEnabled()) return t;
    return nullptr;
}

// The rect an object clips its descendants to, if it has a mask.
RectTransform* MaskOf(const GameObject& o) {
    return EnabledComponent<RectMask>(o) ? o.GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void Canvas::Reflect(Reflector& r) { r.Field("screenLayer", screenLayer); }

void Canvas::Awake() {
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    // On a root this overrides whatever anchors, pivot and size were set before.
    if (isRoot()) {
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({Screen::kReferenceWidth, Screen::kReferenceHeight});
    }
    FollowCamera();
}

void Canvas::OnEnable() {
    enabled_.push_back(this);
    Renderer::AddScreenLayer(this);
}

void Canvas::OnDisable() {
    std::erase(enabled_, this);
    Renderer::RemoveScreenLayer(this);
}

bool Canvas::isRoot() const { return transform().parent() == nullptr; }

void Canvas::FollowCamera() {
    if (!isRoot()) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    float scale = 2 * cam->orthographicSize / Screen::kReferenceHeight;
    Vec3 c = cam->transform().position();
    Transform& t = transform();
    // The canvas keeps its own z; only x and y come from the camera.
    t.SetLocalPosition({c.x, c.y, t.localPosition().z});
    t.SetLocalEulerAngles({});
    t.SetLocalScale({scale, scale, 1});
}

Affine2 Canvas::view() const {
    if (Camera* cam = Camera::main()) return cam->WorldToPixel();
    // No camera: the root canvas fills the viewport where it stands.
    const Transform* root = &transform();
    while (root->parent()) root = root->parent();
    Viewport v = Screen::viewport();
    float s = root->lossyScale().y;
    // Pixels per world unit: a viewport 960 high and a root scale of 0.01 give 960 / 19.2 = 50.
    // The matrix below negates y, as pixels count downwards, and puts the root's position at the
    // viewport's centre.
    float k = s != 0 ? v.h / (Screen::kReferenceHeight * s) : 0;
    Vec3 p = root->position();
    return {k, 0, 0, -k, v.x + v.w / 2 - p.x * k, v.y + v.h / 2 + p.y * k};
}

bool Canvas::OwnsChild(const Transform& child) const {
    // A nested canvas draws on its own.
    return !EnabledComponent<Canvas>(child.gameObject());
}

void Canvas::PrepareLayer() {
    FollowCamera();
    // Without a parent rect the canvas's own rect is taken as it stands, so a nested canvas is not
    // moved by its own pass, only by the one of the tree above it.
    Layout(transform(), nullptr);
}

UIRect Canvas::LayOutNode(GameObject& o, const UIRect* parentRect) {
    RectTransform* rt = o.GetComponent<RectTransform>();
    UIRect mine{};
    if (rt) {
        // The root canvas is placed by the camera, not by a parent.
        if (parentRect) rt->ApplyInParent(*parentRect);
        mine = parentRect ? rt->RectInParent(*parentRect) : rt->rect();
    }
    // The grid needs this object's rect settled, and runs before Layout goes down to the children.
    if (GridLayout* grid = EnabledComponent<GridLayout>(o)) grid->Arrange();
    return mine;
}

void Canvas::Layout(Transform& t, const UIRect* parentRect) {
    GameObject& o = t.gameObject();
    // An inactive branch keeps its old rects until it is active at a later layout.
    if (!o.activeInHierarchy() || o.isDestroying()) return;
    const UIRect mine = LayOutNode(o, parentRect);
    for (Transform* c : t.children())
        if (c->gameObject().GetComponent<RectTransform>() || c->childCount() > 0) Layout(*c, &mine);
}

// Gathers the path from t up to the topmost object, then lays it out from the top down, since each
// rect depends on the one above. For a button in a panel on the root that is three nodes; other
// branches stay as they were.
bool Canvas::LayOutBranch(Transform& t) {
    std::vector<Transform*> branch;
    for (Transform* at = &t; at; at = at->parent()) branch.push_back(at);
    Canvas* root = EnabledComponent<Canvas>(branch.back()->gameObject());
    if (!root) return false;
    root->FollowCamera();
    UIRect parent{};
    for (auto it = branch.rbegin(); it != branch.rend(); ++it) {
        const UIRect mine = LayOutNode((*it)->gameObject(), it == branch.rbegin() ? nullptr : &parent);
        parent = mine;
    }
    return true;
}

void Canvas::SubmitLayer(DrawList& list) {
    list.SetView(view());
    Draw(transform(), list);
}

void Canvas::Draw(Transform& t, DrawList& list) const {
    GameObject& o = t.gameObject();
    if (!o.activeInHierarchy() || o.isDestroying()) return;
    // An object draws itself before its children, so children lie on top. The blend mode is put
    // back to Alpha after each drawable, so it does not leak into the next.
    for (auto& c : o.components())
        if (auto* d = dynamic_cast<UIDrawable*>(c.get()); d && d->isActiveAndEnabled()) {
            list.SetBlend(d->blendMode);
            d->Submit(list);
            list.SetBlend(BlendMode::Alpha);
        }
    // Pushed after the object's own drawables, so a mask clips the descendants and not the object
    // itself. Each push needs its pop once the children are done.
    RectTransform* mask = MaskOf(o);
    if (mask) list.PushClip(PixelBox(*mask, list.view()));
    for (Transform* c : t.children())
        if (OwnsChild(*c)) Draw(*c, list);
    if (mask) list.PopClip();
}

void Canvas::Raycast(Vec2 screenPixels, std::vector<UIDrawable*>& out) const {
    if (!Screen::IsInViewport(screenPixels)) return;  // the bars belong to no one
    Vec2 world = view().Inverse().Apply(screenPixels);
    std::vector<RectTransform*> masks;
    // Collected apart from out, because hits come in draw order and are turned round to put the
    // topmost first, while out may already hold those of other canvases.
    std::vector<UIDrawable*> hits;
    Collect(transform(), world, masks, hits);
    out.insert(out.end(), hits.rbegin(), hits.rend());
}

void Canvas::Collect(Transform& t, Vec2 world, std::vector<RectTransform*>& masks, std::vector<UIDrawable*>& hits) const {
    GameObject& o = t.gameObject();
    if (!o.activeInHierarchy() || o.isDestroying()) return;
    // Tested in the mask's own space, so its position, turn and scale are taken into account.
    auto inside = [&](const RectTransform* m) {
        return m->rect().Contains(m->transform().InverseTransformPoint(Vec3(world, 0)).xy());
    };
    // The object answers to the masks above it; its own joins the list only for its children. With
    // no masks the test passes.
    if (std::all_of(masks.begin(), masks.end(), inside))
        for (auto& c : o.components())
            if (auto* d = dynamic_cast<UIDrawable*>(c.get()); d && d->raycastTarget && d->isActiveAndEnabled() && d->HitTest(world))
                hits.push_back(d);
    RectTransform* mask = MaskOf(o);
    if (mask) masks.push_back(mask);
    for (Transform* c : t.children())
        if (OwnsChild(*c)) Collect(*c, world, masks, hits);
    if (mask) masks.pop_back();
}

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> v = enabled_;
    // Stable, so canvases on the same layer keep the order in which they were enabled.
    std::stable_sort(v.begin(), v.end(), [](Canvas* a, Canvas* b) { return a->screenLayer < b->screenLayer; });
    return v;
}

// Looks from the object itself upwards, so the nearest enabled canvas wins over an outer one.
Canvas* Canvas::Of(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (Canvas* c = EnabledComponent<Canvas>(t->gameObject())) return c;
    return nullptr;
}

}  // namespace eng
