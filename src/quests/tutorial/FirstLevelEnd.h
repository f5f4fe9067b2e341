#pragma once
// The introduction level's exit: the pip that stays inside for a quarter of a second finishes its
// flight, once per scene load. It also offers the marking of the first launch as done.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Collider2D;
class ParticleSystem;

class FirstLevelEnd : public SceneComponent {
public:
    static void Describe(Type<FirstLevelEnd>& type);

    /// The first launch is done, in memory and in the save.
    void SaveFirstRun();

    float TimeBeforeTriggered = 2;  // seconds; always 0.25 once created, whatever the scene says
    float _t = 0;                   // seconds stayed
    bool _playerIsInTrigger = false;
    bool _exitTriggered = false;
    Ref<ParticleSystem> _ps;   // optional
    bool _psEmission = false;  // whether the particles emitted at creation; kept

    static constexpr float kStayTime = 0.25f;  // seconds

private:
    void OnCreate() override;
    void OnOverlapBegin(Collider2D& other) override;
    void OnOverlapStay(Collider2D& other) override;
    void OnOverlapEnd(Collider2D& other) override;
};
