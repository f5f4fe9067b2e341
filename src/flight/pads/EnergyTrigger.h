#pragma once
// An energy zone: entering or leaving it switches the flown pip's energy use on (_switchOn) or off
// for the rest of the run, or until another zone changes it. Every run start switches it on again,
// and the pip is not switched while it waits in the pipe (a restart takes it out of a zone there).
#include "platform/SceneComponent.h"

class Collider2D;

class EnergyTrigger : public SceneComponent {
public:
    static void Describe(Type<EnergyTrigger>& type) { type.FIELD(_switchOn); }

    bool _switchOn = false;

private:
    void OnOverlapBegin(Collider2D& other) override { Switch(other); }
    void OnOverlapEnd(Collider2D& other) override { Switch(other); }
    void Switch(Collider2D& other);
};
