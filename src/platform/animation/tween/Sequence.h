#pragma once
// A handle to a timeline of tweens, pauses and calls:
//   Sequence seq;
//   seq.Append(Tween(star).PunchScale(Vec3(1.5f), 0.75f, 2, 1)).Append(Tween(star).Scale(1, 0.25f));
// Parts must be set up before they are added, and nothing can be added once the sequence plays.
// The sequence as a whole loops, eases (linear unless told), delays and calls back like a tween.
// An empty sequence ends at the next update, so one made long before it is filled (a field) has ended
// by then: adding to an ended sequence starts a new one, without the settings given to the old.
#include <functional>

#include "platform/animation/tween/TweenHandle.h"

class SequenceTween;

class Sequence : public TweenHandle {
public:
    /// Starts an empty sequence in the current tween system (or at the first Append when none runs).
    Sequence();

    /// After everything so far.
    Sequence& Append(const TweenHandle& tween);
    /// Alongside the tween appended or inserted last.
    Sequence& Join(const TweenHandle& tween);
    /// At `seconds` into the sequence, alongside whatever plays then.
    Sequence& Insert(float seconds, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback call);
    Sequence& InsertCallback(float seconds, TweenCallback call);

private:
    /// The sequence, made anew when there is none; null once it plays.
    SequenceTween* Editable();
    bool Take(SequenceTween& sequence, const TweenHandle& tween);
};
