#pragma once
// A locked gate that can shake and open, driven by the level's scene events. Its light is dark and its
// lock half shown while it is locked. Nothing closes it again: a restart leaves it as it is.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class SpriteRenderer;

class GateTrigger : public SceneComponent {
public:
    static void Describe(Type<GateTrigger>& type);

    /// A short hop on the spot; an opening under way jumps to its end first.
    void ShakeGate();
    /// Rises by YOffset from where it stands, each call again.
    void OpenGate();

    Ref<SceneObject> GateObject;
    float YOffset = 10;  // units
    bool isOpen = false;
    Ref<SpriteRenderer> Light;
    Ref<SpriteRenderer> LockIcon;
    bool _setOpenPossible = false;  // not used

private:
    void OnCreate() override;
};
