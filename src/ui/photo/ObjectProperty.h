#pragma once
// A tag that a photographable object can carry (a kind of robot, a building...). Tags are told apart
// by identity, the same asset, never by their label.
#include <string>
#include <vector>

#include "platform/Resources.h"

class ObjectProperty : public DataAsset {
public:
    static void Describe(Type<ObjectProperty>& type) {
        type.FIELD(value).FIELD(amount).FIELD(relatedProperties);
    }

    std::string value;  // the label, for authors; photo logic does not read it
    int amount = 0;     // for authors as well
    /// Tags an object with this tag also has, followed transitively when the object is created.
    std::vector<ObjectProperty*> relatedProperties;
};

/// A tag with a number: in a photo how often the tag occurs, in a requirement the least it needs.
struct PropertyCount {
    static void Describe(Type<PropertyCount>& type) { type.FIELD(property).FIELD(count); }

    ObjectProperty* property = nullptr;
    int count = 0;
};
