#pragma once
// A solid body that switches the flown pip off when the pip bumps into it: no crash, the run goes on.
// What lets the pip fly again is the level's own set-up.
#include "platform/SceneComponent.h"

class PlayerKnockOut : public SceneComponent {
public:
    static void Describe(Type<PlayerKnockOut>&) {}

private:
    void OnContactBegin(const Contact2D& contact) override;
};
