/*
 * Counts the tags of the photographed objects when the photo is stored, so that requirements are
 * later checked against those numbers and not against the live objects. The counts change only
 * when CalculatePropertyCount runs again.
 */
#include "ui/photo/PhotoContents.h"

#include <algorithm>

#include "platform/Texture.h"
#include "ui/photo/ObjectProperties.h"
#include "ui/photo/PhotoObject.h"

void PhotoContents::AddPhotoObjects(const std::vector<PhotoObject*>& objects) {
    PhotoObjects.clear();
    for (PhotoObject* o : objects) PhotoObjects.emplace_back(o);
    CalculatePropertyCount();
}

void PhotoContents::CalculatePropertyCount() {
    propertyCount.clear();
    // Each entry of an object's list counts: two objects with a tag, one listing it twice, give 3.
    // Objects that are gone or carry no tags are skipped.
    for (const Ref<PhotoObject>& ref : PhotoObjects) {
        const PhotoObject* object = ref.Get();
        if (!object) continue;
        const ObjectProperties* tags = object->GetComponent<ObjectProperties>();
        if (!tags) continue;
        for (ObjectProperty* tag : tags->properties) {
            auto it = std::find_if(propertyCount.begin(), propertyCount.end(),
                                   [tag](const PropertyCount& c) { return c.property == tag; });
            if (it == propertyCount.end())
                propertyCount.push_back({tag, 1});
            else
                ++it->count;
        }
    }
}

int PhotoContents::GetPropertyCount(const ObjectProperty* o) const {
    for (const PropertyCount& c : propertyCount)
        if (c.property == o) return c.count;
    return 0;
}

bool PhotoContents::HasRequirements(const std::vector<PropertyCount>& requirements) const {
    for (const PropertyCount& r : requirements)
        if (GetPropertyCount(r.property) < r.count) return false;
    return true;
}

void PhotoContents::DropPixels() {
    PhotoTexture.reset();
    pixels = PixelImage();
}
