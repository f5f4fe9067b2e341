#pragma once
// The sprites a rig's slots name, looked up in the atlases once per name, for whatever draws a rig
// (in the world or on the canvas). It also serves the rig's draw list as its sprite source.
#include <map>
#include <string>
#include <string_view>

#include "platform/Sprite.h"
#include "platform/animation/rig/RigDrawList.h"

class RigSprites : public RigSpriteSource {
public:
    /// The sprite of that name; null when there is none.
    const Sprite* Find(std::string_view name) const;
    const RigSpriteRegion* FindSprite(std::string_view name) const override;

private:
    mutable std::map<std::string, const Sprite*, std::less<>> _sprites;
    mutable int _pagesGeneration = 0;  // of the runtime atlas pages, when _sprites was filled
    mutable RigSpriteRegion _region;
};
