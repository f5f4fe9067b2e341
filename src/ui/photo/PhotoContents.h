#pragma once
// One photo of the album: its pixels, the photographable objects it shows and how often each tag
// occurs among them. The album owns it; the objects belong to the level.
#include <memory>
#include <vector>

#include "platform/PixelImage.h"
#include "platform/Ref.h"
#include "ui/photo/ObjectProperty.h"

class PhotoObject;
class Texture;

struct PhotoContents {
    /// The capture as drawn; empty without a screen, and dropped for older photos (see the album).
    std::shared_ptr<Texture> PhotoTexture;
    /// The same capture in memory (RGB, rows from the top): what a share writes out.
    PixelImage pixels;
    std::vector<Ref<PhotoObject>> PhotoObjects;
    std::vector<PropertyCount> propertyCount;

    /// Stores the objects and counts their tags.
    void AddPhotoObjects(const std::vector<PhotoObject*>& objects);
    void CalculatePropertyCount();
    /// 0 when the photo does not show the tag.
    int GetPropertyCount(const ObjectProperty* o) const;
    /// Every requirement's tag occurs at least its count of times; an empty list is always met.
    bool HasRequirements(const std::vector<PropertyCount>& requirements) const;
    bool HasPixels() const { return !pixels.Empty(); }
    /// Lets go of the pixels and the texture; objects and counts stay.
    void DropPixels();
};
