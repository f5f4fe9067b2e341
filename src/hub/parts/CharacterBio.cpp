/*
 * Remembers whichever record it is given, null included, but changes the picture only when both
 * record and image exist, so a null leaves the last portrait showing.
 */
#include "hub/parts/CharacterBio.h"

#include "flight/pip/CharacterInfo.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"

void CharacterBio::Describe(Type<CharacterBio>& type) {
    type.FIELD(CharacterName_Field).FIELD(Character_Icon);
}

void CharacterBio::LoadCharacterBio(const CharacterInfo* character) {
    _selectedCharacter = character;
    if (character && Character_Icon) {
        Character_Icon->sprite = character->Icon();
        Character_Icon->preserveAspect = true;
    }
}
