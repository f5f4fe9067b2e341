#pragma once
// What keeps a town pip busy in the hex town: it queues a rest-and-look-around routine in the pip's
// Brain whenever the queue runs dry and ticks the Brain every frame. Between routines an awake pip
// hops to a new spot on its plot with its CharacterMovement and, landed, thinks of one of its
// `thoughts` in the thought bubble its Brain knows; a sleeping one stays put. A pip with a `seat` (a
// bench's Occupants) takes it every third time round while it is free: it hops to the seat's
// "Place_Sit", sits there for its rest and frees the seat when it hops on. Its portrait in the
// town's row of pip buttons shows while the pip's plot does, silhouetted while the pip sleeps.
#include <vector>

#include "platform/SceneComponent.h"
#include "platform/Sprite.h"

class Brain;
class Character;
class CharacterMovement;
class CharacterUnlocker;
class Occupants;
class PipButton;

class TownPipLife : public SceneComponent {
public:
    static void Describe(Type<TownPipLife>& type);

    /// Queues the next routine; the Brain takes it from here.
    void QueueNextRoutine();
    /// Hops to a random point within `hopRange` of where the pip started.
    void HopSomewhere();
    /// Takes the seat and hops to its sitting place; false when there is no free seat to take.
    bool GoToSeat();

    float restTime = 4;             // seconds of idling in each routine
    Vec2 hopRange{6, 2};            // world units either side of home, across and up
    std::vector<Sprite*> thoughts;  // pictures, one drawn at random after each hop
    Ref<CharacterUnlocker> spot;
    Ref<PipButton> button;   // a locked spot's pip sleeps and stays where it is
    Ref<Occupants> seat;     // optional
    int routinesQueued = 0;  // since the scene loaded, for the driver
    int hops = 0;
    int sits = 0;
    bool seated = false;  // holds the seat: on its way there or sitting

private:
    void OnCreate() override;
    void OnEnabled() override { ShowButton(true); }
    void OnDisabled() override { ShowButton(false); }
    void OnFrame() override;
    bool Awake() const;
    void ShowButton(bool shown);
    void LeaveSeat();

    Ref<Brain> _brain;
    Ref<Character> _character;
    Ref<CharacterMovement> _movement;
    Vec3 _home{0};
    bool _hopping = false;
    bool _toSeat = false;   // the hop under way ends on the seat
    int _buttonAwake = -1;  // what the portrait shows: 1 awake, 0 asleep, -1 not yet set
};
