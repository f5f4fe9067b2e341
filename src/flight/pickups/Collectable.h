#pragma once
// A flower to pick up: it idles with a slow spin and a pulse, is taken when the flying pip touches it,
// plays its pickup sounds from where it stands, shows the pickup sparkle and tells its manager, which
// puts it back when the run restarts. A Currency flower can also be a loose pickup that falls.
//
// What is drawn is a copy of the flower's sprite, made at set-up on a child of its own; every later
// change of look acts on the copy (and on the glow, which follows it).
#include <vector>

#include "platform/Collider2D.h"
#include "platform/Enum.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneComponent.h"
#include "platform/SpriteRenderer.h"

class AudioSource;
class PickupManager;
class FlightControlled;

class Collectable : public SceneComponent {
public:
    /// Only Currency behaves differently; the others are one kind.
    MEMBER_ENUM(CollectableType, All, Purple, Yellow, Blue, Collection, Currency)

    static void Describe(Type<Collectable>& type);

    /// One-time set-up, also run at start; later calls do nothing.
    void Setup();
    /// Shows and arms the flower, or hides and disarms it.
    void EnableDisableCollectable(bool isOn);
    /// A loose pickup that falls (true), or a fixed trigger (false).
    void SetPhysical(bool isPhysical);
    void Enable();
    void Disable();
    /// Back to how the run found it.
    void ResetCollectable();

    void Collected();
    void FreezeTime(bool on) { freezeTime = on; }
    void ResetTimer() { timeSincePickup = 0; }
    /// Counts the frame unless frozen; true once a flower not yet collected for good has waited out
    /// LifeTimeBeforeReset.
    bool PassedTimeSincePickup();
    /// Throws the flower loose with `force`, lets it flicker and brings it back to its start.
    void ReturnToStartPosition(Vec2 force);
    /// Sends the flower to `target` over a second.
    void MoveToTarget();

    // A chain's root stages its members in and out.
    void EnableCollection();
    void DisableCollection();
    void EnableNext();
    void SetSequence();
    /// A member of this root's chain was collected; only the next one in order counts.
    void ChainMemberCollected(int memberId);

    /// The blend from the flower's own colour towards the faded one while a returned flower flickers,
    /// `elapsed` seconds into `lifeTime`: it quickens towards the end and is always within 0 to 1.
    static float FlickerBlend(float lifeTime, float elapsed);

    static constexpr float kChainPopTime = 0.05f;  // seconds of a chain member's pop-in

    CollectableType type = CollectableType::All;
    bool IsCollectionTrigger = false;  // not read
    bool IsChain = true;
    float IntervalBetweenSpawn = 0.025f;  // seconds between a chain's staged members
    int CollectableID = 0;                // place in its chain
    bool IsPartOfCollection = false;
    Ref<Collectable> CollectionRoot;
    bool isFinalCollected = false;
    /// A Currency flower placed by hand, that does not fall.
    bool PlacedInStage = false;
    /// Taken in this run; a flower counts once per run.
    bool isCollected = false;
    bool targetReached = false;
    int childToEnable = 0;
    float collRadius = 5;  // units
    int nextChildInRange = 0;
    Ref<SceneObject> thisObject;
    std::vector<Ref<Collectable>> collectableChildren;  // nothing enrols members yet
    Vec3 startScale{1};
    Vec3 startPos{0};
    Ref<CircleCollider2D> _coll;
    Ref<Rigidbody2D> rb2d;
    /// The flower's own sprite, hidden after set-up in favour of the copy.
    Ref<SpriteRenderer> sp;
    /// A soft glow behind the flower; shown and hidden with it.
    Ref<SpriteRenderer> glow;
    Vec3 endRot{0, 0, 360};
    Ref<SceneObject> target;
    Color originalColor{1};
    Color blendableColor{1, 1, 1, 0.25f};
    float LifeTimeBeforeReset = 5;  // seconds a returned flower flickers
    float timeSincePickup = 0;      // seconds
    Ref<SceneObject> childGraphic;
    Ref<SpriteRenderer> sp_child;
    Ref<PickupManager> manager;
    bool FinishedSetup = false;
    Ref<AudioSource> audioSource;
    bool isFlickerOn = false;
    Vec3 targetPosition{0};
    bool freezeTime = false;

private:
    void OnStart() override { Setup(); }
    void OnOverlapBegin(Collider2D& other) override;
    void OnContactBegin(const Contact2D& contact) override;
    void Touched(Collider2D& other, bool solid);
    void Collect();
    void StartIdle();
    void ShowCopy(Color color);
    void SetGlowAlpha(float alpha, float duration);
    void PlayPickupSound(int id);
    ResumableRoutine SwitchOffAfterSound();
    ResumableRoutine Return(Vec2 force);
    ResumableRoutine Flicker();
    ResumableRoutine MoveTo();
    void ApplyColliders();
    float _glowAlpha = 1;  // the glow's authored alpha
};
