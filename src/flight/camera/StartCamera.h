#pragma once
// A full-screen cover in the fill colour over the first moments of the main scene: opaque from
// creation until 0.35 s after start, then fading away over 1 s. The overlay object stays active.
#include "platform/CanvasImage.h"
#include "platform/SceneComponent.h"

class StartCamera : public SceneComponent {
public:
    static void Describe(Type<StartCamera>& type) {
        type.FIELD(BlackOverlay).FIELD(ScreenFillColor).ACTION(FadeOut).ACTION(FadeIn);
    }
    Ref<CanvasImage> BlackOverlay;  // covers the whole screen, above every other canvas
    Color ScreenFillColor = Colors::Hex("#2a2244");

    /// The cover fades away over 1 s.
    void FadeOut();
    /// The cover fades back over 1 s. Nothing in the run calls it: the level's end keeps its screens
    /// in view rather than covering them.
    void FadeIn();

private:
    void OnCreate() override;
    void OnStart() override;
};
