/*
 * Raises OnTriggered from the overlap callbacks, according to the zone's type. Enter, reached from
 * the begin or the stay callback, either raises at once or starts StayCount, which adds up timer
 * and fades localColor with it. When a collider leaves, an Exit zone raises, while the other kinds
 * drop the count.
 */
#include "quests/Pip_QuestTrigger.h"

#include "platform/Collider2D.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

void Pip_QuestTrigger::Describe(Type<Pip_QuestTrigger>& type) {
    type.FIELD(OnTriggered).FIELD(type).FIELD(TimeBeforeTriggered).FIELD(_playerIsInTrigger).FIELD(timer);
    type.FIELD(localSprite).FIELD(localColor).FIELD(ps).FIELD(EnabledModule);
}

void Pip_QuestTrigger::OnCreate() {
    if (!localSprite) localSprite = GetComponent<SpriteRenderer>();
    if (!ps) ps = GetComponent<ParticleSystem>();
    localColor = Colors::White;
    SetEmission(false);
}

void Pip_QuestTrigger::OnEnabled() {
    SetEmission(true);
    localColor = Colors::White;
    ApplyColor();
}

void Pip_QuestTrigger::OnDisabled() { SetEmission(false); }

void Pip_QuestTrigger::SetEmission(bool on) {
    ParticleSystem* particles = ps.Get();
    if (!particles) return;
    particles->emissionEnabled = on;
    EnabledModule = on;
}

void Pip_QuestTrigger::ApplyColor() {
    if (SpriteRenderer* sprite = localSprite.Get()) sprite->color = localColor;
}

void Pip_QuestTrigger::Enter() {
    _playerIsInTrigger = true;
    localColor = Colors::White;
    ApplyColor();
    if (type == TriggerType::Enter) {
        OnTriggered.Raise();
    } else if (type == TriggerType::Stay) {
        timer = 0;
        Restart(_stay, StayCount());
    }
}

void Pip_QuestTrigger::OnOverlapBegin(Collider2D& other) {
    if (other.HasTag("Player")) Enter();
}

// Picks up a player collider that is inside while the flag is down, for instance after another
// collider's exit cleared it. The flag keeps Enter from running again at each stay callback.
void Pip_QuestTrigger::OnOverlapStay(Collider2D& other) {
    if (!_playerIsInTrigger && other.HasTag("Player")) Enter();
}

void Pip_QuestTrigger::OnOverlapEnd(Collider2D& /*other*/) {
    // Any collider leaving counts, as the zone was authored.
    if (type == TriggerType::Exit) {
        OnTriggered.Raise();
        return;
    }
    _playerIsInTrigger = false;
    // A broken stay is not carried over; the next entry counts from zero.
    timer = 0;
    StopAllRoutines();
}

ResumableRoutine Pip_QuestTrigger::StayCount() {
    for (;;) {
        if (!_playerIsInTrigger) co_return;
        if (timer >= TimeBeforeTriggered) {
            OnTriggered.Raise();
            co_return;
        }
        timer += Time::deltaTime;
        // With a limit of 2 seconds and 0.5 passed, alpha is 1.5 / 2 = 0.75. Enter sets the colour
        // back to white for the next count.
        localColor.a = TimeBeforeTriggered > 0 ? (TimeBeforeTriggered - timer) / TimeBeforeTriggered : 0;
        ApplyColor();
        co_await NextFrame();
    }
}
