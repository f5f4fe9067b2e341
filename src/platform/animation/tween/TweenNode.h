#pragma once
// One running tween or sequence: its timing, loops and callbacks. What it drives comes from the
// subclass. Nodes live in the TweenSystem; game code holds TweenHandles to them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/animation/tween/Easing.h"
#include "platform/animation/tween/Loop.h"
#include "platform/animation/tween/TweenTarget.h"

class TweenSystem;

using TweenCallback = std::function<void()>;

class TweenNode {
public:
    explicit TweenNode(TweenSystem& system);
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Tweens are made and dropped all through play (a fade at each pickup), so their memory is kept
    // for the next one instead of going back to the heap: a game that has warmed up makes tweens
    // without allocating.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    float delay = 0;     // seconds before the start, once, not before each loop
    float duration = 0;  // seconds of one loop; a speed in units per second while speedBased
    int loops = 1;       // -1 repeats without end
    Loop loopKind = Loop::Restart;
    Ease ease = Ease::OutQuad;
    float easeAmount = 0, easePeriod = 0;  // see Easing::Evaluate
    EaseCurve easeCurve;                   // replaces `ease` when set
    bool relative = false;                 // the end value is an offset from the start value
    bool speedBased = false;
    bool snap = false;  // values rounded to whole numbers
    bool ignoreTimeScale = false;
    float timeScale = 1;
    bool paused = false;
    TweenTarget owner;  // besides its target, the tween dies with this
    uint64_t id = 0;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    /// An endless tween has no end to jump to, so it cannot be completed. A tween of no length plays
    /// once whatever its loops say: endless repeats of nothing would never let the frame go on.
    bool Endless() const { return loops < 0 && duration > 0; }
    int64_t LoopCount() const { return duration > 0 && loops > 1 ? loops : 1; }
    /// Seconds from creation to the end, delay included; infinite when endless.
    double Total() const;
    /// The eased progress for `u` in 0..1.
    float Eased(float u) const;

    /// Moves to `t` seconds after creation, shows the value there and raises the callbacks passed on
    /// the way. Safe against callbacks that kill this tween or move it again.
    void SetTime(double t);
    double Position() const { return _position; }
    bool Begun() const { return _begun; }
    bool Started() const { return _startRaised; }
    bool Completed() const { return _completed; }
    bool Killed() const { return _killed; }
    bool Nested() const { return _nested; }

    virtual bool IsSequence() const { return false; }
    /// True when this tween, or one inside it, drives the target `key`.
    virtual bool Drives(uint64_t key) const = 0;
    /// False once a target or the owner is gone.
    virtual bool Alive() const { return owner.IsAlive(); }
    /// Works out durations that depend on the content (a sequence's parts); called before it starts.
    virtual void Prepare() {}
    /// Turns the end value into the start value and the current value into the end (a from-tween).
    virtual void MakeFrom() {}
    /// Whether the tween may show its end the moment it is made (a value tween of no length).
    virtual bool CanApplyEarly() const { return false; }
    /// What a fault in a callback is reported against.
    virtual std::string Where() const { return owner.key ? owner.Describe() : std::string("a tween"); }
    /// Visits the tweens inside a sequence.
    virtual void ForEachChild(const std::function<void(TweenNode&)>&) {}

    /// Shows the end at once, before the first update raises the callbacks.
    void ApplyEarly();
    /// Undoes ApplyEarly, so that a changed setting or a sequence can take the tween over.
    void TakeBackEarly();
    bool AppliedEarly() const { return _early; }

protected:
    /// Takes the start values; a speed-based tween turns its speed into a duration here.
    virtual void Begin() = 0;
    /// Shows loop `loop` at `local` seconds into it (0..duration).
    virtual void Render(int64_t loop, double local) = 0;
    /// Puts back the value that ApplyEarly changed.
    virtual void RestoreStart() {}

    /// Calls `slot`; false when the callback killed or moved this tween, so the caller must stop.
    bool Raise(TweenCallback& slot, uint32_t version);
    bool Current(uint32_t version) const { return _version == version && !_killed; }
    uint32_t Version() const { return _version; }

    TweenSystem& _system;

private:
    friend class TweenSystem;

    double _position = 0;
    int64_t _lastLoop = 0;
    uint32_t _version = 0;
    uint32_t _slot = 0;
    bool _begun = false, _startRaised = false, _completed = false, _killed = false;
    bool _fresh = true;  // made since the last update: its first update takes no time
    bool _nested = false, _early = false;
    bool _completing = false;  // jumping to its end: kills wait until it gets there
};
