#pragma once
// Moving a skin onto a runtime atlas of its own, so that a figure dressed from many parts draws from one
// texture. The renderer packs the sprites; the rig side says which and takes the result back.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/rig/RigSkin.h"

struct RigRepackRequest {
    std::string name;                  // names the atlas, its material and the repacked skin
    std::vector<std::string> sprites;  // each once
    int maxSize = 512;                 // pixels on a side
    int padding = 2;                   // pixels kept clear around each sprite, against bleeding
};

/// Every sprite `skin` draws.
RigRepackRequest MakeRepackRequest(const RigSkin& skin, std::string name);

/// `skin` again, drawing from the packed atlas: each attachment shows the sprite `spriteFor` gives for
/// its old one, with `material`; geometry is kept.
RigSkin RepackedSkin(const RigSkin& skin, std::string name,
                     const std::function<std::string(std::string_view)>& spriteFor,
                     const std::string& material);
