#pragma once
// A level ending for a level whose pipe was blown open at the start (TunnelBreak on the same object):
// two seconds after the end it mends the pipe, plays the end timeline, and then runs the spawn
// point's end routine. Bound to the spawn point's CustomEndEvent.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class TimelinePlayer;
class TunnelBreak;

class Level1EndSequence : public SceneComponent {
public:
    static void Describe(Type<Level1EndSequence>& type);

    void StartEndSequence();

    RoutineHandle endSequence;
    Ref<TimelinePlayer> director;  // the end timeline; played on from where it stands
    Ref<TunnelBreak> tunnelBreak;  // taken when the sequence starts

private:
    ResumableRoutine EndSequence();
};
