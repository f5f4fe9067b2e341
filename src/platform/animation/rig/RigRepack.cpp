#include "platform/animation/rig/RigRepack.h"

RigRepackRequest MakeRepackRequest(const RigSkin& skin, std::string name) {
    RigRepackRequest request;
    request.name = std::move(name);
    request.sprites = skin.SpriteNames();
    return request;
}

RigSkin RepackedSkin(const RigSkin& skin, std::string name,
                     const std::function<std::string(std::string_view)>& spriteFor,
                     const std::string& material) {
    RigSkin repacked(std::move(name));
    for (int slot = 0; slot < skin.SlotCount(); ++slot)
        for (const RigSkin::Entry& entry : skin.SlotEntries(slot))
            repacked.Set(slot, entry.name,
                         entry.attachment.Remapped(spriteFor(entry.attachment.sprite), material));
    return repacked;
}
