#pragma once
// Position, rotation (Euler degrees; z turns in the plane) and scale of an
// object, relative to its parent. World values are cached and recomputed only
// when something above changed; `worldVersion` lets renderers skip work.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 p);
    Vec3 eulerAngles() const;  // world; z is the sum down the hierarchy
    void SetEulerAngles(Vec3 e);
    Vec3 lossyScale() const;   // world scale, ignoring shear

    const Affine2& worldMatrix() const;
    // Changes whenever this transform's world pose changes.
    uint64_t worldVersion() const { return worldVersion_; }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as re-parenting does everywhere here.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // "A/B/C" below this transform; "Name[2]" picks the third child of that name.
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void Recompute() const;
    void DetachFromParent();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};

    mutable bool dirty_ = true;
    mutable Affine2 world_;
    mutable float worldZ_ = 0;
    mutable float worldRotZ_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
    mutable Vec2 worldEulerXY_{};
    uint64_t worldVersion_ = 1;
};

}  // namespace eng
