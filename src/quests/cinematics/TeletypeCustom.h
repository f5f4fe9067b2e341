#pragma once
// Types its label once, one character every 0.05 s of game time, when asked.
#include "platform/SceneComponent.h"

class CanvasText;

class TeletypeCustom : public SceneComponent {
public:
    static void Describe(Type<TeletypeCustom>& type);

    static constexpr float kCharacterTime = 0.05f;  // seconds

    /// Types the label's text from its first character; a second call starts again.
    void StartTeleType();

    Ref<CanvasText> m_textLabel;  // the label on the same object

private:
    void OnCreate() override;
    ResumableRoutine TypeOnce();
    RoutineHandle _typing;
};
