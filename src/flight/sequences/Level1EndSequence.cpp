/*
 * Runs the level's ending as one routine that mends the pipe, plays the timeline and then hands
 * over to the spawn point, passing over the parts that are absent.
 */
#include "flight/sequences/Level1EndSequence.h"

#include "core/game/GameManager.h"
#include "flight/camera/VirtualCameraController.h"
#include "flight/run/SpawnPoint.h"
#include "flight/run/Timetable.h"
#include "flight/sequences/TunnelBreak.h"
#include "platform/Timeline.h"

void Level1EndSequence::Describe(Type<Level1EndSequence>& type) {
    type.FIELD(director).FIELD(tunnelBreak).ACTION(StartEndSequence);
}

void Level1EndSequence::StartEndSequence() {
    // Looked up at each start, so a value bound in the scene is replaced.
    tunnelBreak = GetComponent<TunnelBreak>();
    if (VirtualCameraController* cams = VirtualCameraController::Instance())
        cams->FixVirtualCameraBindings(director.Get());
    Restart(endSequence, EndSequence());
}

ResumableRoutine Level1EndSequence::EndSequence() {
    Timetable plan;
    co_await plan.After(2);
    // The repair runs as its own routine and is not awaited: the timeline starts while it is under
    // way.
    if (tunnelBreak) tunnelBreak->FixTunnel();
    // Zero without a director; with a 6 second timeline the handover comes 8 seconds after the
    // start.
    const float length = director ? director->Duration() : 0;
    if (director) director->Play();
    // An empty timeline still hands over a frame later, never in the frame it started.
    if (length > 0)
        co_await plan.After(length);
    else
        co_await NextFrame();
    GameManager* run = GameManager::gameManager.Get();
    if (SpawnPoint* spawn = run ? run->spawnPoint.Get() : nullptr) spawn->StartEndGameRoutine();
}
