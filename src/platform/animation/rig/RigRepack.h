#pragma once
// Moving a skin onto a runtime atlas of its own, so that a figure dressed from many parts draws from one
// texture. The renderer packs the sprites; the rig side says which and takes the result back.
// RepackSkinOntoAtlas does the whole of it.
#include <functional>
#include <optional>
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

/// Where each sprite goes on the runtime atlas, in pixels from the atlas's first row and column.
struct RigAtlasLayout {
    struct Place {
        std::string sprite;
        int x = 0, y = 0, width = 0, height = 0;
    };
    int width = 0, height = 0;  // the smallest power-of-two sides that hold everything
    std::vector<Place> places;  // in the request's order
    const Place* Find(std::string_view sprite) const;
};

/// Every sprite `skin` draws.
RigRepackRequest MakeRepackRequest(const RigSkin& skin, std::string name);

/// `skin` again, drawing from the packed atlas: each attachment shows the sprite `spriteFor` gives for
/// its old one, with `material`; geometry is kept.
RigSkin RepackedSkin(const RigSkin& skin, std::string name,
                     const std::function<std::string(std::string_view)>& spriteFor,
                     const std::string& material);

/// Lays the request's sprites out with `padding` pixels clear around each, on the smallest atlas of
/// power-of-two sides up to `maxSize`. `sizeOf` gives a sprite's size in pixels, or nothing when the
/// sprite is unknown. Nothing when a sprite is unknown or they do not all fit.
std::optional<RigAtlasLayout> LayoutRepack(
    const RigRepackRequest& request,
    const std::function<std::optional<glm::ivec2>(std::string_view)>& sizeOf);

/// The whole repack: lays the request's sprites out, copies their pixels off their atlas pages onto one
/// new page whose sprites are named "<request name>/<old sprite>", adds that page to the atlases (so
/// the sprites load by name) and gives `skin` again drawing from it, with `material` (empty: the
/// rig's own). Needs a current GpuContext. Nothing (logged) when a sprite is on no atlas page, they do
/// not all fit, or the request's name was used by an earlier repack: pages are never replaced, as
/// sprites already loaded keep pointing at them.
std::optional<RigSkin> RepackSkinOntoAtlas(const RigSkin& skin, const RigRepackRequest& request,
                                           const std::string& material = "");

/// Drops the page an earlier repack of that name made: its sprites are forgotten by name and its
/// texture is freed, and figures that drew from it look their sprites up again. Put the skin that
/// replaces it on the figure first. False when no repack page has that name.
bool ReleaseRepackedAtlas(const std::string& name);

/// Starts reading, on workers, the pixels of the atlas pages the skin's sprites are on, so that a
/// repack of it soon after copies them without reading the page images in its own frame.
void ReadRepackSourcesAhead(const RigSkin& skin);
