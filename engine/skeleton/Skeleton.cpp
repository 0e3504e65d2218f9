/*
 * Turns local bone poses into matrices in skeleton space, and slot attachment ids into a list of
 * images to draw. Poses are written first, UpdateWorldTransforms composes them, and
 * CollectDrawItems reads the result, so a bone moved after that pass shows only after the next
 * one. Two counters track change: skinVersion_ makes the per-slot attachment cache stale, while
 * stamp_ tells outsiders that the draw items may differ.
 */
#include "engine/skeleton/Skeleton.h"

#include <atomic>

#include "engine/core/Log.h"

namespace eng {

// The counter is shared by the whole process, so a stamp drawn here differs from one drawn by
// another skeleton. The first is 1, which leaves 0 for "never stamped".
void Skeleton::Touch() {
    static std::atomic<uint64_t> stamps{0};
    stamp_ = ++stamps;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)),
      bones_(data_->Bones().size()),
      world_(data_->Bones().size()),
      slots_(data_->Slots().size()),
      cache_(data_->Slots().size()) {
    // Posing here gives a new skeleton valid slots and matrices before any animation runs.
    SetToSetupPose();
    UpdateWorldTransforms();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

// Takes no stamp: world_, which the draw items read, stays as it was until UpdateWorldTransforms,
// and that takes one.
void Skeleton::SetBonesToSetupPose() {
    const auto& bones = data_->Bones();
    for (size_t i = 0; i < bones.size(); ++i) bones_[i] = bones[i].setup;
}

void Skeleton::SetSlotsToSetupPose() {
    Touch();
    const auto& slots = data_->Slots();
    for (size_t i = 0; i < slots.size(); ++i) slots_[i] = slots[i].setup;
}

void Skeleton::UpdateWorldTransforms() {
    Touch();
    const auto& bones = data_->Bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose& p = bones_[i];
        // Example: a bone at x = 2 under an unrotated, unscaled root at x = 10 ends at x = 12. A
        // negative parent marks a root.
        Affine2 local = Affine2::TRS({p.x, p.y}, p.rotation, {p.scaleX, p.scaleY});
        // Parents come before children, so the parent's world is current.
        world_[i] = bones[i].parent < 0 ? local : world_[size_t(bones[i].parent)] * local;
    }
}

const Skin* Skeleton::FindSkin(std::string_view name) const {
    auto it = combined_.find(name);
    return it != combined_.end() ? &it->second : data_->FindSkin(name);
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = FindSkin(name);
    if (!skin) {
        Log::Error("skeleton '" + data_->Name() + "': no skin '" + std::string(name) + "'; keeping " +
                   (skin_ ? "'" + skin_->Name() + "'" : std::string("the default skin")));
        return false;
    }
    // Choosing the current skin again keeps the cache and the stamp, so repeated calls cost one
    // lookup.
    if (skin != skin_) {
        skin_ = skin;
        ++skinVersion_;
        Touch();
    }
    return true;
}

bool Skeleton::CombineSkins(const std::string& name, const std::vector<std::string>& parts) {
    // Built apart from combined_, so a missing part leaves the old skin whole, and `name` may
    // itself be among the parts.
    Skin combined(name);
    for (const std::string& part : parts) {
        const Skin* skin = FindSkin(part);
        if (!skin) {
            Log::Error("skeleton '" + data_->Name() + "': cannot make skin '" + name + "': no skin '" + part + "'");
            return false;
        }
        combined.AddAll(*skin);
    }
    // Assigning into the existing node keeps skin_ valid if it points there;
    // the version bump makes every slot look its attachment up again.
    auto [it, inserted] = combined_.try_emplace(name);
    it->second = std::move(combined);
    // A newly inserted skin cannot be the current one yet, so no cached lookup changes.
    if (!inserted) {
        ++skinVersion_;
        Touch();
    }
    return true;
}

const Attachment* Skeleton::FindAttachment(int slot, int attachmentId) const {
    if (attachmentId < 0) return nullptr;
    if (skin_) {
        if (const Attachment* found = skin_->Find(slot, attachmentId)) return found;
    }
    const Skin* fallback = data_->DefaultSkin();
    return fallback ? fallback->Find(slot, attachmentId) : nullptr;
}

const Attachment* Skeleton::SlotAttachment(int slot) const {
    AttachmentCache& c = cache_[size_t(slot)];
    int wanted = slots_[size_t(slot)].attachment;
    // Entries start at version 0 and skinVersion_ at 1, so the first call always resolves. A null
    // result is cached too.
    if (c.attachment != wanted || c.skinVersion != skinVersion_) {
        c.attachment = wanted;
        c.skinVersion = skinVersion_;
        c.resolved = FindAttachment(slot, wanted);
    }
    return c.resolved;
}

void Skeleton::CollectDrawItems(std::vector<DrawItem>& out) const {
    out.clear();
    const auto& slots = data_->Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Attachment* attachment = SlotAttachment(int(i));
        if (!attachment) continue;
        out.push_back({attachment->sprite, world_[size_t(slots[i].bone)] * attachment->local, slots_[i].color, int(i)});
    }
}

}  // namespace eng
