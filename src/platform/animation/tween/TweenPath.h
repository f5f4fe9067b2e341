#pragma once
// A path authored in a scene: the object moves through the points once it plays. With `playOnStart`
// off it waits, paused, until Play (a chase that starts with the run).
//   TweenPath: {points: [[20, 0, 0], [40, 10, 0]], duration: 8, shape: Smooth, playOnStart: false}
#include <vector>

#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"
#include "platform/animation/tween/SceneTweens.h"

class TweenPath : public SceneComponent {
public:
    static void Describe(Type<TweenPath>& type) {
        type.FIELD(points)
            .FIELD(duration)
            .FIELD(speedBased)
            .FIELD(shape)
            .FIELD(ease)
            .FIELD(loops)
            .FIELD(loopKind);
        type.FIELD(relative)
            .FIELD(local)
            .FIELD(orient)
            .FIELD(delay)
            .FIELD(playOnStart)
            .FIELD(ignoreTimeScale);
        type.FIELD(onComplete).ACTION(Play).ACTION(Pause).ACTION(Restart).ACTION(Stop);
    }

    /// Starts the path, or carries on after Pause.
    void Play();
    void Pause();
    /// Back to the first point and playing.
    void Restart();
    /// Ends the path where the object stands.
    void Stop();
    bool IsPlaying() const { return _tween.IsPlaying(); }

    std::vector<Vec3> points;  // after the object's position at the start
    float duration = 1;        // seconds, or units per second when speedBased
    bool speedBased = false;
    PathShape shape = PathShape::Linear;
    Ease ease = Ease::Linear;
    int loops = 1;  // -1 without end
    Loop loopKind = Loop::Restart;
    bool relative = false;  // points are offsets from where the object stands at the start
    bool local = false;     // points are in the parent's space
    bool orient = false;    // the object turns (about z) to face its way
    float delay = 0;
    bool playOnStart = true;
    bool ignoreTimeScale = false;
    SceneEvent onComplete;

private:
    void OnStart() override;
    void Make();

    TweenHandle _tween;
};
