#pragma once
// Tints a rig's head between three colours by a mood from 0 (bad) over 0.5 (neutral) to 1 (good); a
// scene binds ChangeColor to whatever tells the mood.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class RigAnimation;

class FaceColor : public SceneComponent {
public:
    static void Describe(Type<FaceColor>& type);

    /// Every slot named "head" takes the blend, alpha included; amounts outside 0..1 give `bad` or `good`.
    void ChangeColor(float amount);
    /// The colour `amount` stands for.
    Color ColorFor(float amount) const;

    Color good = Colors::Hex("#8ee07a");
    Color neutral = Colors::White;
    Color bad = Colors::Hex("#9aa0c8");
    /// The rig on this object, taken at start; without one nothing is tinted.
    Ref<RigAnimation> skeleton;

private:
    void OnStart() override;
};
