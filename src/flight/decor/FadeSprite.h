#pragma once
// A sprite that fades between two alphas at m_fadeSpeed alpha per second; a continuous one pulses
// between them for good. Without a sprite renderer on its object it logs an error and stays inert.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class SpriteRenderer;

class FadeSprite : public SceneComponent {
public:
    static void Describe(Type<FadeSprite>& type);

    bool isVisible() const;
    bool isHidden() const;
    void StartFadeIn();
    void StartFadeOut();
    ResumableRoutine FadeIn();
    ResumableRoutine FadeOut();

    bool m_startsVisible = false;
    bool m_fadeOnAwake = false;
    bool m_continuous = false;
    float m_fadeSpeed = 1;  // alpha per second
    float m_minAlpha = 0;
    float m_maxAlpha = 1;
    Ref<SpriteRenderer> m_sprite;

private:
    void OnStart() override;
    ResumableRoutine Fade(bool in);
    RoutineHandle _fade;
};
