#pragma once
// A named set of attachments: slot + attachment name -> image. Skins loaded
// with the skeleton are shared by every instance; skins combined at run time
// belong to one Skeleton.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/skeleton/Attachment.h"

namespace eng {

class Skin {
public:
    Skin() = default;
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // attachmentId: the skeleton data's id of the attachment name
    // (SkeletonData::FindAttachmentName).
    void Set(int slot, int attachmentId, Attachment attachment);
    const Attachment* Find(int slot, int attachmentId) const;
    // Copies every attachment of `other`; other's win where both have one.
    void AddAll(const Skin& other);
    size_t Size() const { return attachments_.size(); }

private:
    static uint64_t Key(int slot, int attachmentId) {
        return (uint64_t(uint32_t(slot)) << 32) | uint32_t(attachmentId);
    }
    std::string name_;
    // A node-based map: pointers to attachments stay valid while the skin
    // lives and is not changed, which Skeleton's per-slot cache relies on.
    std::unordered_map<uint64_t, Attachment> attachments_;
};

}  // namespace eng
