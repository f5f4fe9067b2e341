#pragma once
// Switches itself off while its object's renderer is out of every camera's sight, and on again when
// the renderer comes into sight. Something else reads its switch; it has no other behaviour.
//
// Switched off it gets no frame callbacks, so while off it keeps looking through delayed calls, once
// a frame.
#include "platform/SceneComponent.h"

class Renderer;

class OnVisible : public SceneComponent {
public:
    static void Describe(Type<OnVisible>& type) { type.ACTION(Look); }

    /// Whether some active camera sees `renderer` as it stands now.
    static bool SeenByAnyCamera(const Renderer& renderer);
    /// Looks once: switches off out of sight, on in sight, and, while off, asks to look again.
    void Look();

private:
    void OnAfterFrame() override { Look(); }
};
