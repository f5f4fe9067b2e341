#pragma once
// A pip's saved name. Nothing creates or stores it, so it has no serializer.
#include <string>

#include "platform/Type.h"

struct CharacterSave {
    static void Describe(Type<CharacterSave>& type) { type.FIELD(name); }
    std::string name;
};
