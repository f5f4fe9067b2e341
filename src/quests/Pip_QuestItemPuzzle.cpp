/*
 * Adds a tape and a sparkle to the plain item. A touch wakes the tape, lets the base class count
 * the item, then gives the tape a point at the item's position.
 */
#include "quests/Pip_QuestItemPuzzle.h"

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "flight/tape/StickyTape.h"
#include "platform/SceneObject.h"

namespace {
// Null without a run, a pip or a tape; a touch then still counts but anchors nothing.
StickyTape* RunTape() {
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run ? run->localCharacter() : nullptr;
    return pip ? pip->_stickyTape.Get() : nullptr;
}
}  // namespace

void Pip_QuestItemPuzzle::Describe(Type<Pip_QuestItemPuzzle>& type) {
    type.Base<Pip_QuestItem>();
    type.FIELD(ps);
}

void Pip_QuestItemPuzzle::OnCreate() {
    if (!ps) ps = GetComponent<ParticleSystem>();
}

void Pip_QuestItemPuzzle::SetActiveState(bool active) {
    Pip_QuestItem::SetActiveState(active);
    if (ParticleSystem* particles = ps.Get(); particles && active) particles->emissionEnabled = true;
}

void Pip_QuestItemPuzzle::TriggeredByPlayer() {
    // The base class tests this too, but an inactive item must not wake the tape.
    if (!_isActive) return;
    StickyTape* tape = RunTape();
    // Once the tape is done, further touches count for nothing.
    if (tape && tape->isDone) return;
    // Marked active first, so that the first item starts the tape at itself rather than at the pip.
    if (tape) tape->isActive = true;
    Pip_QuestItem::TriggeredByPlayer();
    const Vec3 here = Object().Position();
    if (tape) tape->AddPoint({here.x, here.y});
    if (ParticleSystem* particles = ps.Get()) particles->emissionEnabled = false;
}
