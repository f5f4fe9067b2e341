#pragma once
// Picking a town pip by touch: a one-finger tap on a "Player" object makes it the current pip, and
// the camera target moves to it and zooms in, and the town's pip menu (when the scene names one) opens
// over the tapped pip. The selection is static: it outlives the scene.
#include "platform/SceneComponent.h"

class CharacterMenu;
struct Gesture;

class HexGridInteraction : public SceneComponent {
public:
    static void Describe(Type<HexGridInteraction>& type);

    void SelectPosition(const Gesture& gesture);
    static void SelectCharacter(SceneObject* characterToSelect);
    void ReSelectCurrentCharacter();
    void SelectChar(Ref<SceneObject> character) { SelectCharacter(character.Get()); }
    static void DeselectCharacter();
    static void Follow_Character() {}
    void followCharacter() {}
    static void DeselectAll() {}
    void deselectAll() {}

    static inline Ref<SceneObject> currentCharacter;
    Ref<SceneObject> _cameraTarget;
    Ref<SceneObject> _objectToSpawn;
    static inline Ref<CharacterMenu> charMenu;
    static inline bool Dragging = false;
    static inline Ref<SceneObject> SelectedObject;
    static inline int picks = 0;  // pips picked since the app began, for the driver

private:
    void OnEnabled() override;
    void OnDisabled() override;
};
