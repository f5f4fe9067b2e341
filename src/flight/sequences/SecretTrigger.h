#pragma once
// A zone that remembers for good that the pip has found it.
#include "platform/SceneComponent.h"

class Collider2D;

class SecretTrigger : public SceneComponent {
public:
    static void Describe(Type<SecretTrigger>& type) { type.FIELD(IsTriggered); }

    bool IsTriggered = false;

private:
    void OnOverlapBegin(Collider2D& other) override;
};

/// Holds a reset time for the level's scene logic.
class sc_ResetTimer : public SceneComponent {
public:
    static void Describe(Type<sc_ResetTimer>& type) { type.FIELD(ResetTime).ACTION(Initialize); }

    void Initialize(int resetTime) { ResetTime = resetTime; }

    int ResetTime = 0;
};
