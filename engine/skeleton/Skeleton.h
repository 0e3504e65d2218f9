#pragma once
// One posed instance of a SkeletonData: the live bone and slot poses, world
// transforms, the current skin and the skins combined for this instance.
// Knows nothing of objects or rendering: a component drives it, a renderer
// reads its draw items.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/skeleton/DrawItem.h"
#include "engine/skeleton/SkeletonData.h"

namespace eng {

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    // The current skin may be one of this instance's own: a copy would point
    // into the original. Moving keeps the skins' nodes, so it is safe.
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;
    Skeleton(Skeleton&&) = default;
    Skeleton& operator=(Skeleton&&) = default;

    const SkeletonData& Data() const { return *data_; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // Local poses, written by animations (and by anyone who wants to pose a
    // bone by hand after AnimationState::Apply).
    BonePose& Bone(int index) { return bones_[size_t(index)]; }
    const BonePose& Bone(int index) const { return bones_[size_t(index)]; }
    SlotPose& Slot(int index) {
        Touch();
        return slots_[size_t(index)];
    }
    const SlotPose& Slot(int index) const { return slots_[size_t(index)]; }

    // Bone -> skeleton space, as of the last UpdateWorldTransforms.
    const Affine2& BoneWorld(int index) const { return world_[size_t(index)]; }
    void UpdateWorldTransforms();

    // Skins: looks in the skins combined here first, then the data's.
    // A missing skin is logged and the current one stays.
    bool SetSkin(std::string_view name);
    const Skin* CurrentSkin() const { return skin_; }
    // Makes (or remakes) a skin of this instance that holds the attachments
    // of `parts` in order, later parts winning per slot and attachment name.
    // If any part is missing nothing changes and the miss is logged. Remaking
    // the current skin takes effect at once.
    bool CombineSkins(const std::string& name, const std::vector<std::string>& parts);

    // The current skin's attachment, else the "default" skin's; null if neither.
    const Attachment* FindAttachment(int slot, int attachmentId) const;
    // What the slot shows now, or null.
    const Attachment* SlotAttachment(int slot) const;

    // Every slot that shows something, in draw order, as of the last
    // UpdateWorldTransforms. Clears `out` and refills it (its capacity is
    // reused, so a renderer that keeps the vector allocates nothing).
    void CollectDrawItems(std::vector<DrawItem>& out) const;
    // Changes whenever the draw items may have; unique across skeletons, so
    // what a renderer measured can tell whether it is stale.
    uint64_t PoseStamp() const { return stamp_; }

private:
    const Skin* FindSkin(std::string_view name) const;
    void Touch();

    // What a slot showed when last resolved: resolving searches the skins,
    // so it is done again only when the slot's attachment or the skin changes.
    struct AttachmentCache {
        int attachment = -1;
        uint32_t skinVersion = 0;
        const Attachment* resolved = nullptr;
    };

    std::shared_ptr<const SkeletonData> data_;
    std::vector<BonePose> bones_;
    std::vector<Affine2> world_;
    std::vector<SlotPose> slots_;
    mutable std::vector<AttachmentCache> cache_;
    std::map<std::string, Skin, std::less<>> combined_;
    const Skin* skin_ = nullptr;
    uint32_t skinVersion_ = 1;  // bumped whenever what a lookup finds can change
    uint64_t stamp_ = 0;
};

}  // namespace eng
