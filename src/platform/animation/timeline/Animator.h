#pragma once
// Authored clips on a component: keyed moves of the object and its children, float parameters set by
// name (one may drive a clip's speed), and calls by name at moments of a clip.
//
//   Animator:
//     startClip: intro
//     parameters: {SpeedMultiplyer: 1}
//     clips:
//       - name: intro
//         speedParameter: SpeedMultiplyer
//         curves: [{target: Ship, position: [{time: 0, value: [0, 0, 0]}, {time: 30, value: [90, 0, 0]}]}]
//         events: [{time: 30, call: IntroAnimationProgress.AnimationEnded}]
#include <map>
#include <string>
#include <vector>

#include "platform/SceneComponent.h"
#include "platform/animation/AnimatedSystem.h"
#include "platform/animation/timeline/TimedCall.h"
#include "platform/animation/timeline/TransformCurve.h"

struct AnimatorClip {
    static void Describe(Type<AnimatorClip>& type) {
        type.FIELD(name)
            .FIELD(duration)
            .FIELD(loop)
            .FIELD(speed)
            .FIELD(speedParameter)
            .FIELD(curves)
            .FIELD(events);
    }
    std::string name;
    float duration = 0;  // seconds; the last key or event unless given longer
    bool loop = false;
    float speed = 1;
    std::string speedParameter;  // a parameter that multiplies the speed; empty: none
    std::vector<TransformCurve> curves;
    std::vector<TimedCall> events;  // on the animator's object unless they name a target below it

    float Length() const;
};

class Animator : public SceneComponent {
public:
    static void Describe(Type<Animator>& type) {
        type.FIELD(clips).FIELD(parameters).FIELD(startClip).FIELD(speed).FIELD(realTime);
        type.FIELD(clip).FIELD(time).FIELD(playing);
        type.ACTION(Play).ACTION(Stop).ACTION(SetParameter).ACTION(Parameter);
    }

    std::vector<AnimatorClip> clips;
    std::map<std::string, float> parameters;
    std::string startClip;
    float speed = 1;
    bool realTime = false;

    std::string clip;  // the clip playing or last played
    float time = 0;    // seconds into it
    bool playing = false;

    ~Animator() override;

    /// From its start; false when there is no clip of that name.
    bool Play(std::string clipName);
    void Stop() { playing = false; }
    /// Parameters that no clip reads may be set too; reading an unset one gives 0.
    void SetParameter(std::string name, float value) { parameters[std::move(name)] = value; }
    float Parameter(std::string name) const;
    const AnimatorClip* FindClip(std::string_view clipName) const;

    void Advance(float seconds);
    void Animate();

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Show(const AnimatorClip& playing, float at);
    /// False when an event has started a clip, which then takes over.
    bool Fire(const AnimatorClip& playing, float from, float to, bool includeFrom);

    int _starts = 0;  // counts Play calls, so that a pass sees a clip started by one of its events
};

class AnimatorSystem : public AnimatedSystem<Animator> {};
