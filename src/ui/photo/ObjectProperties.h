#pragma once
// The tags of a photographable object. At creation the list gains every tag reachable through the
// authored tags' related tags, each once; tags related to them later are not picked up.
#include <vector>

#include "platform/SceneComponent.h"
#include "ui/photo/ObjectProperty.h"

class ObjectProperties : public SceneComponent {
public:
    static void Describe(Type<ObjectProperties>& type);

    std::vector<ObjectProperty*> properties;

    /// Appends the related tags, transitively; the authored entries stay as they are, duplicates too.
    void GetExtendedProperties();
    bool HasProperty(const ObjectProperty* p) const;
    /// Every entry is held (true for an empty list).
    bool HasProperties(const std::vector<ObjectProperty*>& wanted) const;
    /// How many entries are `p`: an object may list a tag twice.
    int GetPropertyCount(const ObjectProperty* p) const;

private:
    void OnCreate() override { GetExtendedProperties(); }
};
