/*
 * Runs a per-frame loop of hops and routines. While a hop is under way OnFrame waits for the
 * movement to finish and does not tick the Brain; on landing it queues a rest, or the sit routine
 * when the hop led to the seat. Once the Brain's queue is empty it frees the seat and starts the
 * next hop. The _hopping and _toSeat flags carry that state from one frame to the next, and the
 * hops counter decides when the seat is tried.
 */
#include "hub/towns/hex/TownPipLife.h"

#include "hub/towns/brain/Brain.h"
#include "hub/towns/brain/Routines.h"
#include "hub/towns/bubble/IconManager.h"
#include "hub/towns/bubble/PipButton.h"
#include "hub/towns/hex/Character.h"
#include "hub/towns/hex/CharacterUnlocker.h"
#include "hub/towns/movement/CharacterMovement.h"
#include "hub/towns/movement/Occupants.h"
#include "platform/Random.h"

void TownPipLife::Describe(Type<TownPipLife>& type) {
    type.FIELD(restTime)
        .FIELD(hopRange)
        .FIELD(thoughts)
        .FIELD(spot)
        .FIELD(button)
        .FIELD(seat)
        .FIELD(routinesQueued)
        .FIELD(hops)
        .FIELD(sits)
        .FIELD(seated);
    type.ACTION(QueueNextRoutine).ACTION(HopSomewhere).ACTION(GoToSeat);
}

void TownPipLife::OnCreate() {
    _brain = GetComponent<Brain>();
    _character = GetComponent<Character>();
    _movement = GetComponent<CharacterMovement>();
    _home = Object().Position();
}

bool TownPipLife::Awake() const {
    CharacterUnlocker* s = spot.Get();
    // A pip without a spot counts as awake.
    return !s || s->isUnlocked;
}

void TownPipLife::QueueNextRoutine() {
    Brain* brain = _brain.Get();
    if (!brain) return;
    brain->QueueRoutine(Routines::WanderAndIdle(_character.Get(), restTime));
    ++routinesQueued;
}

void TownPipLife::HopSomewhere() {
    CharacterMovement* movement = _movement.Get();
    if (!movement) return;
    // Measured from the starting point, not the current one, so repeated hops can't drift away;
    // with hopRange 6, 2 a pip from (10, 5) is sent to an x between 4 and 16 and a y between 3 and
    // 7.
    Vec3 to = _home + Vec3(Random::Range(-hopRange.x, hopRange.x), Random::Range(-hopRange.y, hopRange.y), 0);
    movement->StartMoveTo(to);
    _hopping = !movement->MoveDone;
    ++hops;
}

bool TownPipLife::GoToSeat() {
    Occupants* bench = seat.Get();
    CharacterMovement* movement = _movement.Get();
    Character* pip = _character.Get();
    // Everything that can fail is checked before the seat is taken, so a false return leaves no
    // occupant behind and the caller can hop elsewhere.
    if (!bench || !movement || !pip || seated || bench->IsFull()) return false;
    SceneObject* place = bench->GetPlace("Place_Sit");
    if (!place) return false;
    bench->AddOccupant(pip);
    seated = true;
    // The sit routine looks for the seat's place through the pip's target.
    pip->pipData.pipTownData.targetObject = &bench->Object();
    movement->StartMoveTo(place->Position());
    _hopping = !movement->MoveDone;
    _toSeat = true;
    ++hops;
    return true;
}

void TownPipLife::LeaveSeat() {
    if (!seated) return;
    seated = false;
    Character* pip = _character.Get();
    if (Occupants* bench = seat.Get(); bench && pip) bench->RemoveOccupant(pip);
    if (pip) pip->pipData.pipTownData.targetObject = nullptr;
}

void TownPipLife::ShowButton(bool shown) {
    if (PipButton* b = button.Get()) b->Object().SetActive(shown);
    // Forgetting the last state makes OnFrame set the portrait up again.
    _buttonAwake = -1;
}

void TownPipLife::OnFrame() {
    if (PipButton* b = button.Get()) {
        int awake = Awake() ? 1 : 0;
        if (awake != _buttonAwake) {
            if (awake)
                b->SetupButton(_character.Get());
            else
                b->SetLocked(_character.Get());
            _buttonAwake = awake;
        }
    }
    Brain* brain = _brain.Get();
    if (!brain) return;
    if (_hopping) {
        CharacterMovement* movement = _movement.Get();
        if (movement && !movement->MoveDone) return;
        _hopping = false;
        if (_toSeat) {
            _toSeat = false;
            RoutineList sitDown;
            sitDown.push_back(Routines::findSitSpot(_character.Get()));
            sitDown.push_back(Routines::sit(_character.Get(), restTime));
            brain->QueueRoutine(Routines::sequence(_character.Get(), std::move(sitDown)));
            ++routinesQueued;
            ++sits;
            brain->updateBehaviour();
            return;
        }
        // The bubble ignores a thought while the one before is still open or just closed.
        if (IconManager* icon = brain->icon.Get(); icon && !thoughts.empty())
            icon->ShowThought(
                thoughts[static_cast<size_t>(Random::Range(0, static_cast<int>(thoughts.size())))], true);
        QueueNextRoutine();
    } else if (brain->RoutineCount() == 0) {
        // The routine before has run its course: an awake pip looks around first, then rests again;
        // every third time it makes for its seat instead, and from the seat it hops on.
        LeaveSeat();
        // The first time round no routine has been queued yet, so the pip rests before it hops.
        // The seat is tried at hops 2, 5, 8 and so on; a failed try falls through to a plain hop,
        // which counts too, so the next try comes three hops later.
        if (routinesQueued > 0 && Awake() && !(hops % 3 == 2 && GoToSeat())) HopSomewhere();
        if (_hopping) return;
        QueueNextRoutine();
    }
    brain->updateBehaviour();
}
