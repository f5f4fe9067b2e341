#pragma once
// Switches itself off while its object's renderer is out of every camera's sight, and on again when
// the renderer comes into sight. Something else reads its switch; it has no other behaviour.
#include "platform/SceneComponent.h"

class Renderer;

class OnVisible : public SceneComponent {
public:
    static void Describe(Type<OnVisible>&) {}

    /// Whether some active camera sees `renderer` as it stands now.
    static bool SeenByAnyCamera(const Renderer& renderer);

private:
    // Heard switched off too. With several renderers on the object, the first one counts.
    void OnShown() override { Follow(); }
    void OnHidden() override { Follow(); }
    void Follow();
};
