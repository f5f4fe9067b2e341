#pragma once
// Where sound is heard from: the object it sits on. When several are on, the one switched on last
// hears; when none is, sound is heard from the world's origin.
#include "platform/SceneComponent.h"

class AudioListener : public SceneComponent {
public:
    static void Describe(Type<AudioListener>&) {}
    ~AudioListener() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};
