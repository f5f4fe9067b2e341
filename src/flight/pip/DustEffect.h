#pragma once
// Dust where the flying pip skims a surface: two short rays from the dust object, down (or up, by
// UpDown) and slanted ahead, place the dust at the surface they find. It comes on 0.1 s after the
// first hit and goes off at once; surfaces tagged "NoEffect" raise none.
#include "platform/Enum.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics2D.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class Collider2D;
class FlightControlled;

class DustEffect : public SceneComponent {
public:
    MEMBER_ENUM(CollType, Rock, Grass, Treetop, Obstacle)

    static void Describe(Type<DustEffect>& type);

    void EnableEffect();
    void DisableEffect();
    void DisableAll();
    void SetType(Collider2D& coll);

    static constexpr float kEnableDelay = 0.1f;  // seconds from the first hit to the dust

    int UpDown = 1;  // +1 the rays look up, -1 down
    Ref<SceneObject> ParticleObject;
    Ref<SceneObject> activeFX;  // the dust object placed at the hit
    Ref<ParticleSystem> particle;
    uint32_t mask = Physics2D::kAllLayers;
    Ref<FlightControlled> parentObject;
    float FX_Distance = 6;  // units
    /// The dust's emission switch; the same system as `particle`.
    Ref<ParticleSystem> em;
    CollType effectType = CollType::Rock;  // set at each hit, not otherwise read
    bool isOn = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void SetEmission(bool on);
    void GoOff();
    ResumableRoutine EnableLater();

    // One pending start at a time, dropped when the dust goes off, so that it never lights up after
    // the pip has left the surface.
    RoutineHandle _enabling;
};
