/*
 * Keeps a tree of 2D poses whose world values are worked out on demand. Setters store local values
 * and call MarkDirty, which flags the subtree and raises its versions; the world getters call
 * Recompute, which refreshes the ancestors first and then caches the result. A world value being
 * set is first converted to a local one through the parent. The matrix covers x, y and the turn
 * about z, while depth, Euler sums and scale products are tracked beside it.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/GameObject.h"

namespace eng {

void Transform::SetLocalPosition(Vec3 p) {
    // An unchanged value must not reach MarkDirty, or the versions of the whole subtree would move
    // for nothing.
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 e) {
    if (e == localEuler_) return;
    localEuler_ = e;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkDirty();
}

void Transform::MarkDirty() {
    // A dirty transform's descendants are dirty too (a child's recompute
    // recomputes its parent first), and their versions moved already.
    if (dirty_) return;
    dirty_ = true;
    // Several setter calls before the next read raise this once, since the flag is already up
    // after the first.
    ++worldVersion_;
    for (Transform* c : children_) c->MarkDirty();
}

// A clean transform has clean ancestors, because MarkDirty flags downwards and this cleans the
// parent first. One flag check is therefore enough to trust the cache.
void Transform::Recompute() const {
    if (!dirty_) return;
    Affine2 local = Affine2::TRS(localPosition_.xy(), localEuler_.z, {localScale_.x, localScale_.y});
    if (parent_) {
        parent_->Recompute();
        world_ = parent_->world_ * local;
        worldZ_ = parent_->worldZ_ + localPosition_.z;
        // Angles add and scales multiply down the tree: a parent turned 30 with a child turned 15
        // gives 45, and scales 2 and 3 give 6.
        worldRotZ_ = parent_->worldRotZ_ + localEuler_.z;
        worldEulerXY_ = parent_->worldEulerXY_ + localEuler_.xy();
        worldScale_ = {parent_->worldScale_.x * localScale_.x, parent_->worldScale_.y * localScale_.y,
                       parent_->worldScale_.z * localScale_.z};
    } else {
        world_ = local;
        worldZ_ = localPosition_.z;
        worldRotZ_ = localEuler_.z;
        worldEulerXY_ = localEuler_.xy();
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

const Affine2& Transform::worldMatrix() const {
    Recompute();
    return world_;
}

Vec3 Transform::position() const {
    Recompute();
    return {world_.tx, world_.ty, worldZ_};
}

void Transform::SetPosition(Vec3 p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    // The parent's inverse also takes off its depth, so z comes out relative to the parent as
    // well.
    SetLocalPosition(parent_->InverseTransformPoint(p));
}

Vec3 Transform::eulerAngles() const {
    Recompute();
    return {worldEulerXY_.x, worldEulerXY_.y, worldRotZ_};
}

void Transform::SetEulerAngles(Vec3 e) {
    Vec3 parentEuler = parent_ ? parent_->eulerAngles() : Vec3{};
    SetLocalEulerAngles(e - parentEuler);
}

Vec3 Transform::lossyScale() const {
    Recompute();
    return worldScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Recompute();
    Vec2 p = world_.Apply(local.xy());
    // Depth is only offset, not scaled or turned; InverseTransformPoint subtracts the same
    // worldZ_.
    return {p.x, p.y, worldZ_ + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Recompute();
    Vec2 p = world_.Inverse().Apply(world.xy());
    return {p.x, p.y, world.z - worldZ_};
}

// Leaves the cached world values alone, so a caller that keeps the object must mark it dirty
// afterwards, as SetParent does.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a parent inside this subtree, which would make a cycle and leave the upward walks
    // without an end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // The world pose has to be read while the old parent is still attached; after the detach it
    // could no longer be worked out.
    Vec3 worldPos = position();
    Vec3 worldEuler = eulerAngles();
    Vec3 worldScale = lossyScale();
    DetachFromParent();
    // Runs while parent_ is null; OnParentChanged follows once the new link and pose are in place.
    gameObject_->OnParentChanging();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // When false, the local values stay as they are and the object takes up a new pose under the
    // new parent.
    if (worldPositionStays) {
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // A parent scale of 0 cannot be divided out, so the world scale is kept as the local one.
        // Otherwise a world scale of 6 under a parent of 2 becomes 3.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
        localEuler_ = worldEuler - (parent_ ? parent_->eulerAngles() : Vec3{});
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    }
    dirty_ = false;  // force the full propagation below
    MarkDirty();
    gameObject_->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject_->RootIndex();
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        gameObject_->SetRootIndex(index);
        return;
    }
    auto& sib = parent_->children_;
    // Taken out first, so the index counts positions among the other siblings. With three children
    // the clamp then tops out at 2, the last place, which is how SetAsLastSibling can pass a huge
    // number.
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    gameObject_->OnSiblingOrderChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
// Counts a transform as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Walks one path part per turn. An empty path returns this transform, empty parts are skipped so
// "A//B" equals "A/B", and a part without a match makes the result null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        int wanted = 0;
        if (part.back() == ']') {
            size_t open = part.rfind('[');
            if (open == std::string_view::npos) return nullptr;
            // For "Item[2]" the bracket is at 4 and the size is 7, so this takes one character
            // from 5, the "2".
            auto num = part.substr(open + 1, part.size() - open - 2);
            if (std::from_chars(num.data(), num.data() + num.size(), wanted).ec != std::errc{}) return nullptr;
            part = part.substr(0, open);
        }
        const Transform* next = nullptr;
        // Goes up only on a name match, because the name is tested first; wanted 2 therefore stops
        // at the third match.
        int seen = 0;
        for (Transform* c : cur->children_)
            if (c->gameObject().name() == part && seen++ == wanted) {
                next = c;
                break;
            }
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

}  // namespace eng
