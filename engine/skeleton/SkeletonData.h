#pragma once
// The shared, read-only description of a skeleton: bones (parents before
// children, the first is the root), slots in draw order, skins and
// animations. Loaded once (SkeletonJson) and shared by every instance.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonPose.h"
#include "engine/skeleton/Skin.h"

namespace eng {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for the root
    BonePose setup;
};

struct SlotData {
    std::string name;
    int bone = 0;
    SlotPose setup;
};

class SkeletonData {
public:
    explicit SkeletonData(std::string name) : name_(std::move(name)) {}

    // The name used in log lines (the file's stem when loaded).
    const std::string& Name() const { return name_; }

    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    int FindBone(std::string_view name) const { return Find(boneIndex_, name); }
    int FindSlot(std::string_view name) const { return Find(slotIndex_, name); }

    // Attachment names are interned: slots and skins refer to them by id.
    int FindAttachmentName(std::string_view name) const { return Find(attachmentIndex_, name); }
    const std::string& AttachmentName(int id) const { return attachmentNames_[size_t(id)]; }

    const Skin* FindSkin(std::string_view name) const;
    const Skin* DefaultSkin() const { return FindSkin("default"); }
    const std::map<std::string, Skin, std::less<>>& Skins() const { return skins_; }

    const Animation* FindAnimation(std::string_view name) const;
    const std::map<std::string, Animation, std::less<>>& Animations() const { return animations_; }

    // Building, used by the loader. A bone's parent must already be added.
    int AddBone(BoneData bone);
    int AddSlot(SlotData slot);
    int InternAttachmentName(std::string_view name);
    Skin& AddSkin(const std::string& name);
    void AddAnimation(Animation animation);

private:
    using Index = std::map<std::string, int, std::less<>>;
    static int Find(const Index& index, std::string_view name) {
        auto it = index.find(name);
        return it == index.end() ? -1 : it->second;
    }

    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::string> attachmentNames_;
    Index boneIndex_, slotIndex_, attachmentIndex_;
    std::map<std::string, Skin, std::less<>> skins_;
    std::map<std::string, Animation, std::less<>> animations_;
};

}  // namespace eng
