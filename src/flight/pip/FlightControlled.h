#pragma once
// A flying pip: its flight states, energy (one unit is one second of thrust), facing, take-off and
// landing, the hand-off to its special move, its contacts, crash and the invincibility after a
// continue. Each physics step it reads the touch, takes off, casts its rays, has the force model push
// the body and spends or recharges energy; each frame it turns, animates and keeps its timers.
#include "flight/pip/CharacterForce_absolute2Finger.h"
#include "flight/pip/EnvironmentRaycaster.h"
#include "flight/pip/FlightAnimations.h"
#include "flight/pip/FlightSettings.h"
#include "flight/pip/ISpecial.h"
#include "flight/pip/PipInput.h"
#include "flight/pip/characterFX.h"
#include "platform/Enum.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneComponent.h"
#include "platform/SpriteRenderer.h"

class CharacterInfo;
class CharacterSkinLoader;
class Collider2D;
class PickupBackpack;
class StickyTape;
class TrajectoryPlotter;
class UI_InGame;

class FlightControlled : public SceneComponent {
public:
    MEMBER_ENUM(Flight_States, DisabledAndKinematic, DisabledNotKinematic, wait, takeoff, flight, Landed,
                flightEnded, freeFlight, flightFinished, DisabledKeepVelocity, locked)

    static void Describe(Type<FlightControlled>& type);

    /// Binds the pip's parts and resets it; safe to call again on the same pip.
    void SetupCharacter();
    /// Enters `state` and runs its entry actions, also when it is the current state.
    void SetFlightState(Flight_States state);
    Vec2 CharacterDirection() const { return characterDirection; }
    void SetCharacterDirection(Vec2 direction) { characterDirection = direction; }
    bool IsTouched() const { return pipInput && pipInput->Touched(); }

    void UpdateFlight();
    void UseEnergy();
    void RechargeEnergy();
    void UpdateEnergyUI();
    void CheckCharacterDirection();
    /// Squared speed against the tuning's o_LosePickupVelocity.
    bool HaveCrashSpeed(Vec2 velocity) const;
    void Expression_NervousLines(bool on);
    void Swipeboost();
    void DoSpecial();
    void EnableJetpackEffectDelayed();
    void EnableJetpackCrashEffect(bool isOn);
    void DisableCharacterPhysics();

    // Contacts, crash and invincibility.
    void Crash(Collider2D& collider);
    void CollisionCrash(Vec2 velocity);
    void LoseItem(Vec2 velocity);
    void ContinueFlight();
    void SetInvincible(bool on);
    void SetInDestructable();
    void SetDestructable();
    void SetInvincibleBubble();
    void DisableInvincibleBubble();
    void CheckInvincible();
    void DoBounce(Vec2 force, float multiplyer);
    /// The nervous lines and the danger edge while a pip carrying quest items is fast enough to lose
    /// one; they show at crash speed only.
    void DangerWarning();

    static constexpr float kInvincibleTime = 5;  // seconds after a continue
    static constexpr int kWallHitParticles = 50;

    Flight_States flightState = Flight_States::DisabledAndKinematic;
    Ref<PipInput> pipInput;
    Ref<EnvironmentRaycaster> environmentRaycaster;
    /// The pip's effects, found under Model at set-up.
    Ref<characterFX> localCharacterFX;
    /// Exactly (1, 0) or (-1, 0); compared for equality.
    Vec2 characterDirection{1, 0};
    /// A look-ahead object that trails the pip's flight, set in the hub; none in a level.
    Ref<SceneObject> transitionTarget;
    bool IsCrashed = false;
    /// No energy spent, no turning, no take-off while set.
    bool DisableControl = false;
    /// The drawn model; its horizontal scale carries the facing.
    Ref<SceneObject> Model;
    Ref<Rigidbody2D> RB2d;
    FlightSettings* flightSettings = nullptr;
    /// The pip's catalogue record; not declared to the type, whose record type lives in the catalogue.
    const CharacterInfo* characterInfo = nullptr;
    /// The pip's skin loader, for the hub's pip buttons.
    Ref<CharacterSkinLoader> characterSkinLoader;
    Ref<CharacterForce_absolute2Finger> force;
    /// The animation driver, found in the children; looked up again whenever a state is entered
    /// without a usable one.
    Ref<FlightAnimations> flightAnimations;
    Ref<SpriteRenderer> nervousLines;
    Ref<ISpecial> characterSpecial;
    /// The flight path preview, when the pip carries one.
    Ref<TrajectoryPlotter> plotter;
    Ref<SceneObject> InvincibleBubble;
    /// The energy bar that travels with the pip.
    Ref<UI_InGame> ui_ingame;
    /// The carried quest items, on the pip's own object.
    Ref<PickupBackpack> pickupBackpack;
    /// The puzzle quest's tape, on the pip's own object; the flight code itself never uses it.
    Ref<StickyTape> _stickyTape;
    float invincibleTimer = 0;  // seconds
    bool isInvincible = false;
    float NewRotation = 0;
    Vec2 CounterForce_Top{0};
    Vec2 CounterForce_Bottom{0};
    /// While set a hit loses no carried item.
    bool ProtectedPickups = false;
    /// In contact with something; cleared only by leaving a contact fast.
    bool WallHit = false;
    bool Boost_Available = false;
    bool IsLanded = false;
    bool DontBounce = false;
    float _hitGroundTimer = 0;  // seconds out of contact since the last hard hit
    bool _hitGround = false;
    float currentEnergy = 0;  // seconds of thrust
    /// Energy zones: neither spent, recharged nor shown while set.
    bool disableEnergy = false;
    bool _nervousLinesIsOn = false;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact2D& contact) override;
    void OnContactStay(const Contact2D& contact) override;
    void OnContactEnd(const Contact2D& contact) override;
    void OnOverlapBegin(Collider2D& other) override;
    void PhysicsStepUpdate();
    void HardHit(const Contact2D& contact);
    void RecordObstacleCrash();
    void Turn(Vec2 to);
    void StopBody(bool kinematic);
    void EnsureAnimations();
    void Animate(FlightAnimations::FlightAnimation animation);
    void SetJetpack(bool on);
    void SetDarkSmoke(bool on);
    float MaxEnergy() const { return flightSettings ? flightSettings->e_energy : 0.0f; }
};
