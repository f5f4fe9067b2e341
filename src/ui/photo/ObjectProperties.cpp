/*
 * Widens an object's tag list with the related tags and answers questions about it. The queries
 * compare pointers and see the related tags only once GetExtendedProperties has run.
 */
#include "ui/photo/ObjectProperties.h"

#include <algorithm>

void ObjectProperties::Describe(Type<ObjectProperties>& type) {
    type.FIELD(properties).ACTION(GetExtendedProperties);
}

void ObjectProperties::GetExtendedProperties() {
    // Works on a copy. If A relates to B, and B to A and C, then open goes [A], [B], [C] while
    // found grows to A, B, C; the list [A] gains B and C.
    std::vector<ObjectProperty*> open = properties;
    std::vector<ObjectProperty*> found;
    auto holds = [](const std::vector<ObjectProperty*>& list, const ObjectProperty* p) {
        return std::find(list.begin(), list.end(), p) != list.end();
    };
    // A found tag is never reopened, so cycles among related tags end.
    while (!open.empty()) {
        ObjectProperty* tag = open.back();
        if (!tag) {
            open.pop_back();
            continue;
        }
        if (!holds(found, tag)) found.push_back(tag);
        for (ObjectProperty* related : tag->relatedProperties)
            if (related && !holds(open, related) && !holds(found, related)) open.push_back(related);
        // Related tags were pushed behind this one, so it may no longer be last and has to be
        // searched for.
        open.erase(std::find(open.begin(), open.end(), tag));
    }
    for (ObjectProperty* tag : found)
        if (!HasProperty(tag)) properties.push_back(tag);
}

bool ObjectProperties::HasProperty(const ObjectProperty* p) const {
    return std::find(properties.begin(), properties.end(), p) != properties.end();
}

bool ObjectProperties::HasProperties(const std::vector<ObjectProperty*>& wanted) const {
    for (const ObjectProperty* p : wanted)
        if (!HasProperty(p)) return false;
    return true;
}

int ObjectProperties::GetPropertyCount(const ObjectProperty* p) const {
    return static_cast<int>(std::count(properties.begin(), properties.end(), p));
}
