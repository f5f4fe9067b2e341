#pragma once
// One attachment to swap on a rig: which slot, under which attachment name, for which sprite. The rig
// skin adjuster of the town pips holds a list of them.
#include <string>

#include "platform/Sprite.h"
#include "platform/Type.h"

struct SkinOption {
    static void Describe(Type<SkinOption>& type) { type.FIELD(key).FIELD(slot).FIELD(replacementPart); }
    std::string key = "key";  // the attachment's name within the slot
    std::string slot;
    Sprite* replacementPart = nullptr;
};
