#pragma once
// Darkens the screen behind one thing: an overlay shows, and the sprites of the lifted object move to
// the top UI layer so that they stay bright above it; closing puts them back on the default layer.
#include <string>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class DarkenBackground : public SceneComponent {
public:
    static void Describe(Type<DarkenBackground>& type);

    /// The overlay alone.
    void EnableDarken();
    /// The overlay with `object` lifted above it.
    void EnableDarken(SceneObject* object);
    /// The overlay with the object set in `activeObject` lifted (for scene events).
    void EnableDarkenActive() { EnableDarken(activeObject.Get()); }
    void CloseDarken();
    /// Kept for the scenes that call it; it changes nothing.
    void SetRendererCharacter(bool) {}

    Ref<SceneObject> darken;
    Ref<SceneObject> activeObject;
    // The overload for a town pip, lifting it with its renderers, joins with the town's pips.
    std::string oldLayer = "Default";  // kept for content; the close always goes to "Default"

private:
    static void MoveSprites(SceneObject& object, const std::string& layer);
};
