#pragma once
// Plays a timeline in a scene: activation, animation, sound and signal tracks act on objects below the
// player or bound to it by track name; camera tracks drive whatever output is bound to them.
#include <map>
#include <string>

#include "platform/Event.h"
#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"
#include "platform/animation/AnimatedSystem.h"
#include "platform/animation/timeline/TimelineData.h"

/// What a camera track drives: the component on the bound object that implements this.
class TimelineCameraOutput {
public:
    virtual ~TimelineCameraOutput() = default;
    /// The shot now: `camera` shows, blended in by `blend` (0..1) over `previous` (empty when none).
    virtual void ShowShot(const std::string& camera, const std::string& previous, float blend) = 0;
};

ENUM(TimelineWrap, Hold, Loop)

class TimelinePlayer : public SceneComponent {
public:
    static void Describe(Type<TimelinePlayer>& type) {
        type.FIELD(timeline).FIELD(playOnStart).FIELD(wrap).FIELD(realTime).FIELD(bindings).FIELD(onFinished);
        type.FIELD(time).FIELD(playing);
        type.ACTION(Play).ACTION(Pause).ACTION(Stop).ACTION(SetTime).ACTION(Duration).ACTION(Evaluate);
    }

    Timeline* timeline = nullptr;
    bool playOnStart = false;
    TimelineWrap wrap = TimelineWrap::Hold;
    bool realTime = false;  // ignores the time scale, as menus do
    /// Objects by track name, in place of the track's own target path.
    std::map<std::string, Ref<SceneObject>> bindings;
    SceneEvent onFinished;  // when a held timeline reaches its end
    /// Raised by sound spans that name a sound, with its name and volume; the game's sound players listen.
    Event<const std::string&, float> onSound;

    float time = 0;  // seconds
    bool playing = false;

    ~TimelinePlayer() override;

    /// Plays on from where it stands; from the start when it stands at the end.
    void Play();
    void Pause() { playing = false; }
    /// Back to the start, not playing; the tracks show their state at 0.
    void Stop();
    /// Jumps without raising signals or sounds; the tracks show their state there.
    void SetTime(float seconds);
    float Duration() const { return timeline ? timeline->duration : 0; }
    /// Puts every track in its state at the current time.
    void Evaluate();
    /// Binds a track, by name or by index (the first output, for a camera, is track 0).
    void Bind(const std::string& trackName, SceneObject* object);
    void BindOutput(int trackIndex, SceneObject* object);

    /// One frame of `seconds`.
    void Advance(float seconds);
    void Animate();

private:
    void OnStart() override {
        if (playOnStart) Play();
    }
    void OnEnabled() override;
    void OnDisabled() override;

    SceneObject* TargetOf(const TimelineTrack& track) const;
    void Apply(float from, float to, bool fire, bool includeFrom);
    void ShowShot(const TimelineTrack& track, SceneObject* target, float now);
};

class TimelineSystem : public AnimatedSystem<TimelinePlayer> {};
