#pragma once
// A caption in the world that types itself when the pip touches its area: typed, held 2 s, cleared and
// typed again for as long as it lives. Touching it again starts over from the first character. A card
// behind the caption, when named, stays hidden until the first typing, so that no empty card stands
// in the level before the pip has come by.
#include "platform/SceneComponent.h"

class RichTextLabel;

class TriggerTeleType : public SceneComponent {
public:
    static void Describe(Type<TriggerTeleType>& type);

    static constexpr float kCharacterTime = 0.05f;  // seconds
    static constexpr float kHoldTime = 2;           // seconds the whole caption stays

    Ref<RichTextLabel> m_textLabel;  // found when made
    bool isOn = false;               // when set, touching does nothing
    Ref<SceneObject> card;           // shown from the first typing on; none by default

private:
    void OnCreate() override;
    void OnOverlapBegin(Collider2D& other) override;
    ResumableRoutine TeleType();
    RoutineHandle _teleType;
};
