#include "platform/render/RigSprites.h"

#include "platform/Resources.h"
#include "platform/render/RenderAssetLoaders.h"

const Sprite* RigSprites::Find(std::string_view name) const {
    // A released runtime page takes its sprites with it: look every name up again.
    if (_pagesGeneration != RuntimePagesGeneration()) {
        _sprites.clear();
        _pagesGeneration = RuntimePagesGeneration();
    }
    if (auto it = _sprites.find(name); it != _sprites.end()) return it->second;
    // Remembered either way, so that a missing sprite costs one look-up and not one a frame.
    const Sprite* sprite = Resources::TryLoad<Sprite>(name);
    _sprites.emplace(std::string(name), sprite);
    return sprite;
}

const RigSpriteRegion* RigSprites::FindSprite(std::string_view name) const {
    const Sprite* sprite = Find(name);
    if (!sprite) return nullptr;
    _region = {sprite->uvMin, sprite->uvMax};
    return &_region;
}
