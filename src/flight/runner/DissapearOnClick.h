#pragma once
// A pressable thing in a run that hides itself and flings the flown pip up and on.
#include "platform/SceneComponent.h"

class DissapearOnClick : public SceneComponent {
public:
    static void Describe(Type<DissapearOnClick>& type);

    /// Bound to a press; each press flings the pip again.
    void Pressed();

    static constexpr float kFling = 10000;  // impulse on both axes
};
