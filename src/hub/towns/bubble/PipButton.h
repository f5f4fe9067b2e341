#pragma once
// A button that shows a town pip's current skin: in full colour when the pip is free, as a black
// silhouette while it is locked.
#include "platform/SceneComponent.h"

class CanvasRig;
class Character;

class PipButton : public SceneComponent {
public:
    static void Describe(Type<PipButton>& type);

    void SetupButton(Character* _character);
    void SetLocked(Character* _character);
    void SetupButtonRef(Ref<Character> c) { SetupButton(c.Get()); }
    void SetLockedRef(Ref<Character> c) { SetLocked(c.Get()); }

    Ref<CanvasRig> rigGraphicPanel;
    Ref<Character> localCharacter;

private:
    void Show(Character* character, Color tint);
};
