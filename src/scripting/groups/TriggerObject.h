#pragma once
// The switch of the level's on/off groups: a pulsing button, a press button whose cap sinks or whose
// lever tilts, or an invisible zone. The flying pip toggles the trigger's group by flying in; every
// toggle sends all the group's triggers through the down state together, whichever was touched, so
// they always show the group's state. The reset mode decides when the group goes off again.
//
// Also the base of TriggerObjectListener, which shares the group entries, renderer and collider lists,
// tint, positional source and state routine, and overrides the five virtual operations.
#include <string>
#include <vector>

#include "core/audio/SFXenums.h"
#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class AudioSource;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class TriggerGroupManager;

class TriggerObject : public SceneComponent {
public:
    MEMBER_ENUM(MyTriggerType, Button = 0, Invisible = 1, NoTrigger = 2, PressButton = 3)
    MEMBER_ENUM(MyListenerReset, NoReset = 0, Timed = 1, Switch = 2, OnPressed = 3)
    MEMBER_ENUM(MyCollider, Child = 0, Own = 1, Custom = 2)
    MEMBER_ENUM(MyRenderer, Child = 0, Own = 1, AllChildren = 2, Custom = 3)
    MEMBER_ENUM(TriState, reset = 0, idle = 1, down = 2, activated = 3, start = 4)

    /// The trigger's group; only entry 0 counts.
    struct GroupListInit {
        static void Describe(Type<GroupListInit>& type) { type.FIELD(MyGroupName).FIELD(MyGroupNum); }
        std::string MyGroupName;  // written by the manager from the group's name
        int MyGroupNum = 0;
    };

    static void Describe(Type<TriggerObject>& type);

    /// Back to the start state; the manager calls it at every run start and restart.
    virtual void SetReset();
    /// Stops the running state routine and starts a new one toward `_newState`.
    void StateChange(TriState _newState);
    virtual void InitAll(MyTriggerType _type);
    virtual void InitRenderer(MyRenderer _rendertype);
    /// Tints the sprites; a colour with alpha 0 counts as opaque.
    virtual void SetObjectColor(Color m_Color);
    /// A group number at or beyond the manager's count becomes the last group's.
    virtual void CheckMyGroupNum();
    void ObjectSetGroupName(std::string _name);

    void GetManager();
    void InitCollider(MyTriggerType _type, MyCollider _useCollider);
    /// Finds or adds the positional source and sets it up, once per object.
    void SetupAudioSourceOrigin();
    void SetDefaultMaterial();
    /// The state's sound, from the running sound routine.
    void PlaySound();
    /// Plays `sfx` once over the trigger's source, except within 2 s of the source's set-up (which
    /// silences the first reset of a level).
    void PlayAudio(SFXenums sfx);
    /// Takes the object's direct children into _MyChildren.
    void RegisterChildren();
    /// Entry 0's group number; -1 without an entry.
    int GroupNumber() const { return ObjectGroupList.empty() ? -1 : ObjectGroupList[0].MyGroupNum; }
    /// Whether the trigger's group is on now.
    bool GroupIsOn() const;

    // Settings.
    MyTriggerType _Type = MyTriggerType::Button;
    MyListenerReset _ResetMode = MyListenerReset::NoReset;
    float _ResetTime = 0.1f;  // seconds the group stays on in Timed mode
    MyCollider _UseCollider = MyCollider::Child;
    MyRenderer _MyRenderer = MyRenderer::Child;
    Vec2 _DownScale{0};  // punch of the down state; (0.5, 0.5) when left at zero
    std::vector<GroupListInit> ObjectGroupList;
    std::vector<Ref<SceneObject>> _MyChildren;
    /// The sprites animated and tinted; renderer 0 is a press button's cap. An empty list is built from
    /// the _MyRenderer setting at the next initialisation.
    std::vector<Ref<SpriteRenderer>> _MyRenderersList;
    std::vector<Ref<Collider2D>> _MyCollidersList;

    // State.
    Ref<TriggerGroupManager> _Manager;
    bool _IsTrigger = true;  // tells triggers from listeners at registration
    Color _Color{0};         // the tint last applied
    Vec3 _DefaultScale{0};   // (1, 1, 1) after the trigger's initialisation
    TriState _LastState = TriState::start;
    TriState _CurrentState = TriState::start;
    bool CanTrigger = true;  // armed for the next touch
    Ref<Rigidbody2D> _rigidBody;
    RoutineHandle _stateChangeRoutine;
    RoutineHandle _playSoundSequence;
    Ref<AudioSource> audioSource;
    bool audioSourceSetup = false;
    double _timeSinceSetup = 0;  // game time when the source was set up

    static constexpr float kSoundQuietTime = 2;  // seconds after the set-up in which sounds are dropped
    static constexpr float kRearmTime = 2;       // seconds after a leave before the next touch counts

protected:
    /// The cap of a press button: renderer 0's object.
    SceneObject* Cap() const;
    bool IsPressButton() const { return _Type == MyTriggerType::PressButton; }

private:
    ResumableRoutine StateRoutine(TriState state);
    ResumableRoutine SoundRoutine();
    ResumableRoutine Rearm();
    void ResetStep();
    void IdleStep();
    void DownStep();
    void ActivatedStep();
    /// Kills (and first completes) every renderer's tweens and starts an endless yoyo fade to `alpha`.
    void Pulse(float alpha, float duration, bool bounce);

    void OnOverlapBegin(Collider2D& other) override;
    void OnOverlapEnd(Collider2D& other) override;
};
