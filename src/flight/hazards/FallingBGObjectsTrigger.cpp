/*
 * Runs a one-shot fall of background pieces. The first enabling starts a routine that gathers the
 * pieces and hides them at the end of that frame; the player's entry then starts a second routine
 * that releases them in list order. _hasBeenTriggered guards the entry, and ResetObjects clears it
 * together with the routines.
 */
#include "flight/hazards/FallingBGObjectsTrigger.h"

#include "flight/camera/VirtualCameraController.h"
#include "platform/Collider2D.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "scripting/reset/ResetableObject.h"

void FallingBGObjectsTrigger::Describe(Type<FallingBGObjectsTrigger>& type) {
    type.FIELD(FallingObjects).FIELD(Interval).FIELD(shakeModule).FIELD(_hasBeenTriggered);
    type.ACTION(ActivateObjects).ACTION(ActivateObject).ACTION(EnableColliders).ACTION(ResetObjects);
    type.ACTION(GetFallingObjects);
}

void FallingBGObjectsTrigger::OnEnabled() {
    // Routines run only on live components, so the hiding that belongs to the zone's creation starts
    // with its first enabling, once.
    if (_hiding) return;
    _hiding = true;
    StartRoutine(HideAtStart());
}

ResumableRoutine FallingBGObjectsTrigger::HideAtStart() {
    GetFallingObjects();
    // The pieces' own creation steps run first.
    co_await EndOfFrame();
    ActivateObjects(true, false);
}

void FallingBGObjectsTrigger::GetFallingObjects() {
    for (ResetableObject* piece : Object().GetComponentsInChildren<ResetableObject>())
        FallingObjects.emplace_back(piece);
}

void FallingBGObjectsTrigger::ActivateObjects(bool _isKinematic, bool _isActivated) {
    for (Ref<ResetableObject>& piece : FallingObjects)
        if (ResetableObject* p = piece.Get()) {
            p->Object().SetActive(_isActivated);
            p->ActivateObject(_isKinematic, _isActivated);
        }
}

void FallingBGObjectsTrigger::ActivateObject(int _num, bool _isKinematic, bool _isActivated) {
    // A number outside the list is ignored, so scene events may pass one without checking the
    // count.
    if (_num < 0 || _num >= int(FallingObjects.size())) return;
    ResetableObject* p = FallingObjects[_num].Get();
    if (!p) return;
    if (_isActivated) {
        p->Object().SetActive(true);
        p->RotateObject(kSpin);
    }
    // When deactivating, this method leaves the object's active switch alone and relies on the
    // piece's own call; ActivateObjects sets the switch itself.
    p->ActivateObject(_isKinematic, _isActivated);
}

void FallingBGObjectsTrigger::EnableColliders(bool _enabled) {
    for (Ref<ResetableObject>& piece : FallingObjects)
        if (piece)
            if (Collider2D* c = piece->GetComponent<Collider2D>()) c->SetEnabled(_enabled);
}

void FallingBGObjectsTrigger::ResetObjects() {
    for (Ref<ResetableObject>& piece : FallingObjects)
        if (piece) piece->ResetObject();
    // _hiding stays set, so re-arming the zone does not gather or hide the pieces a second time.
    StopAllRoutines();
    _CoFallRoutine = {};
    _hasBeenTriggered = false;
}

void FallingBGObjectsTrigger::OnOverlapBegin(Collider2D& other) {
    if (_hasBeenTriggered || !other.HasTag("Player")) return;
    // Set before the routine starts, so a second entry during the fall cannot start another one.
    _hasBeenTriggered = true;
    _CoFallRoutine = StartRoutine(Fall());
}

ResumableRoutine FallingBGObjectsTrigger::Fall() {
    if (ShakeModule* shake = shakeModule.Get()) shake->StartShake();
    for (int n = 0; n < int(FallingObjects.size()); ++n) {
        ActivateObject(n, false, true);
        // The pause follows the release: with five pieces and the default 1 to 4 seconds, the
        // first falls at once and the last 4 to 16 seconds later. An empty entry releases nothing
        // but still costs its pause.
        co_await Seconds(Random::Range(Interval.x, Interval.y));
    }
    _CoFallRoutine = {};
}
