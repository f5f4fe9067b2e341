/*
 * Keeps a short list of named attachments per slot and searches it in order. Entries are added
 * through Set alone, Append included, which keeps a name unique within its slot. Find and
 * SlotEntries give out addresses inside these lists, so adding or removing entries can invalidate
 * what they returned earlier.
 */
#include "platform/animation/rig/RigSkin.h"

#include <algorithm>

RigAttachment RigAttachment::Remapped(std::string newSprite, std::string newMaterial,
                                      std::optional<Vec2> newSize) const {
    RigAttachment copy = *this;
    copy.sprite = std::move(newSprite);
    copy.material = std::move(newMaterial);
    // A mesh ignores the new size, as its extent lies in its vertices.
    if (newSize && kind == Kind::Region) copy.size = *newSize;
    return copy;
}

void RigSkin::Set(int slot, std::string_view name, RigAttachment attachment) {
    if (slot < 0) return;
    // Slots skipped over become empty lists: setting slot 5 on a skin with two slots makes six.
    if (slot >= static_cast<int>(_slots.size())) _slots.resize(slot + 1);
    for (Entry& entry : _slots[slot]) {
        if (entry.name == name) {
            entry.attachment = std::move(attachment);
            return;
        }
    }
    _slots[slot].push_back({std::string(name), std::move(attachment)});
}

const RigAttachment* RigSkin::Find(int slot, std::string_view name) const {
    if (slot < 0 || slot >= static_cast<int>(_slots.size())) return nullptr;
    for (const Entry& entry : _slots[slot])
        if (entry.name == name) return &entry.attachment;
    return nullptr;
}

bool RigSkin::Remove(int slot, std::string_view name) {
    if (slot < 0 || slot >= static_cast<int>(_slots.size())) return false;
    auto& entries = _slots[slot];
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    if (it == entries.end()) return false;
    // The slot's list stays even when it becomes empty, so SlotCount does not shrink; Count and
    // Empty therefore go by entries.
    entries.erase(it);
    return true;
}

void RigSkin::Append(const RigSkin& other) {
    // Each entry would merely replace itself.
    if (&other == this) return;
    for (int slot = 0; slot < other.SlotCount(); ++slot)
        for (const Entry& entry : other._slots[slot]) Set(slot, entry.name, entry.attachment);
}

bool RigSkin::Empty() const { return Count() == 0; }

int RigSkin::Count() const {
    int count = 0;
    for (const auto& entries : _slots) count += static_cast<int>(entries.size());
    return count;
}

const std::vector<RigSkin::Entry>& RigSkin::SlotEntries(int slot) const {
    // Static, so the reference returned for an out-of-range slot outlives the call.
    static const std::vector<Entry> none;
    if (slot < 0 || slot >= static_cast<int>(_slots.size())) return none;
    return _slots[slot];
}

std::vector<std::string> RigSkin::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& entries : _slots)
        for (const Entry& entry : entries)
            if (std::find(names.begin(), names.end(), entry.attachment.sprite) == names.end())
                names.push_back(entry.attachment.sprite);
    return names;
}
