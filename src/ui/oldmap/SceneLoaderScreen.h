#pragma once
// The "Loader" scene's glue: shows the scene loader's header and sub-text (when it has them) and goes
// on to the scene the loader was asked for, through the Loader beside it.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CanvasText;
class Loader;

class SceneLoaderScreen : public SceneComponent {
public:
    static void Describe(Type<SceneLoaderScreen>& type);

    Ref<Loader> loader;
    Ref<CanvasText> header;
    Ref<CanvasText> subText;
    Ref<SceneObject> spinner;  // turns while the screen shows
    float spinSpeed = -240;    // degrees per second
    float holdTime = 0.6f;     // seconds the screen shows before the next scene is asked for

private:
    void OnStart() override;
    void OnFrame() override;
    float _shown = 0;
    bool _asked = false;
};
