/*
 * Fills a skeleton's tables and looks up skins and animations by name. Bones, slots and attachment
 * names are numbered from 0 in the order they are added, and other code refers to them by those
 * numbers.
 */
#include "engine/skeleton/SkeletonData.h"

namespace eng {

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    auto it = skins_.find(name);
    return it == skins_.end() ? nullptr : &it->second;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

// Parents must be added before their children, because UpdateWorldTransforms composes bones in
// this order.
int SkeletonData::AddBone(BoneData bone) {
    int index = int(bones_.size());
    boneIndex_.emplace(bone.name, index);
    bones_.push_back(std::move(bone));
    return index;
}

// The order of adding is also the draw order.
int SkeletonData::AddSlot(SlotData slot) {
    int index = int(slots_.size());
    slotIndex_.emplace(slot.name, index);
    slots_.push_back(std::move(slot));
    return index;
}

int SkeletonData::InternAttachmentName(std::string_view name) {
    if (int id = FindAttachmentName(name); id >= 0) return id;
    int id = int(attachmentNames_.size());
    attachmentNames_.emplace_back(name);
    attachmentIndex_.emplace(std::string(name), id);
    return id;
}

// An existing skin of that name is returned with its contents kept.
Skin& SkeletonData::AddSkin(const std::string& name) {
    return skins_.try_emplace(name, name).first->second;
}

void SkeletonData::AddAnimation(Animation animation) {
    // Copied first, since the animation is moved from in the next statement.
    std::string name = animation.Name();
    animations_.insert_or_assign(std::move(name), std::move(animation));
}

}  // namespace eng
