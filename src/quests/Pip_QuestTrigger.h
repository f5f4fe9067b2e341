#pragma once
// A level zone that raises its event when the pip enters it, stays in it for a time, or leaves it. While
// the pip stays, the zone's sprite fades out as the count runs; its particles run while it is enabled.
// Level content listens to the event (code may too, through its listeners).
#include "platform/ParticleSystem.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"
#include "platform/SpriteRenderer.h"
#include "quests/Pip_QuestItem.h"

class Pip_QuestTrigger : public SceneComponent {
public:
    using TriggerAction = SceneEvent;
    static void Describe(Type<Pip_QuestTrigger>& type);

    TriggerAction OnTriggered;
    TriggerType type = TriggerType::Enter;
    float TimeBeforeTriggered = 1;  // seconds inside, for a Stay zone
    bool _playerIsInTrigger = false;
    float timer = 0;  // seconds stayed
    Ref<SpriteRenderer> localSprite;
    Color localColor = Colors::White;
    Ref<ParticleSystem> ps;
    bool EnabledModule = false;  // the particles' emission, switched with the zone

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnOverlapBegin(Collider2D& other) override;
    void OnOverlapStay(Collider2D& other) override;
    void OnOverlapEnd(Collider2D& other) override;
    void Enter();
    void ApplyColor();
    void SetEmission(bool on);
    ResumableRoutine StayCount();
    RoutineHandle _stay;
};
