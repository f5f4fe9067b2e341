#pragma once
// The town info bar's portrait of a pip: remembers the pip's record and shows its icon.
#include "platform/SceneComponent.h"

class CanvasImage;
class CanvasText;
class CharacterInfo;

class CharacterBio : public SceneComponent {
public:
    static void Describe(Type<CharacterBio>& type);

    /// Shows the record's icon; the name field is left as it is.
    void LoadCharacterBio(const CharacterInfo* character);

    Ref<CanvasText> CharacterName_Field;
    Ref<CanvasImage> Character_Icon;
    const CharacterInfo* _selectedCharacter = nullptr;
};
