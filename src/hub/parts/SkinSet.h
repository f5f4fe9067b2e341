#pragma once
// One set of clothing parts for a pip: the sprites that replace attachments of the pip's rig, with its
// price and how it is earned. Authored in the parts catalogue.
#include <string>
#include <vector>

#include "core/data/CoreType.h"
#include "platform/Enum.h"
#include "platform/Sprite.h"
#include "platform/Type.h"

namespace Lumo::skins {

/// The rig attachment that a part fills.
ENUM(PartTypeDetail, none, Body, Arm, Jetpack, legFront, legBack, footFront, footBack, neck, scarf, head, eye,
     headTop, headBobble)

struct Part {
    static void Describe(Type<Part>& type) { type.FIELD(name).FIELD(type).FIELD(sprite); }
    std::string name;  // empty: the name of its type
    PartTypeDetail type = PartTypeDetail::none;
    Sprite* sprite = nullptr;  // none: the catalogue's blank sprite
};

struct Set {
    static void Describe(Type<Set>& type) {
        type.FIELD(ID).FIELD(name).FIELD(Costs).FIELD(sprite).FIELD(Type).FIELD(_parts);
        type.FIELD(defaultUnlocked).FIELD(premiumReward);
    }
    /// Saved combinations, gift statuses and lookups refer to it; a lookup takes the first match.
    int ID = 0;
    std::string name = "generic Set name";
    int Costs = 0;  // flowers
    /// The set's icon; a clothing gift names its set by this sprite.
    Sprite* sprite = nullptr;
    ::CoreType Type = ::CoreType::None;
    std::vector<Part> _parts;
    bool defaultUnlocked = false;  // owned from the start
    bool premiumReward = false;    // can be bought once unlocked
};

}  // namespace Lumo::skins
