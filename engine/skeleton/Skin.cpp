/*
 * Keeps attachments in a map under a key built from slot and attachment id, so setting or merging
 * a pair that is already there replaces its attachment.
 */
#include "engine/skeleton/Skin.h"

namespace eng {

void Skin::Set(int slot, int attachmentId, Attachment attachment) {
    attachments_.insert_or_assign(Key(slot, attachmentId), std::move(attachment));
}

const Attachment* Skin::Find(int slot, int attachmentId) const {
    auto it = attachments_.find(Key(slot, attachmentId));
    return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::AddAll(const Skin& other) {
    for (const auto& [key, attachment] : other.attachments_) attachments_.insert_or_assign(key, attachment);
}

}  // namespace eng
