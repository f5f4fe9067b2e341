#pragma once
// What reacts to the trigger groups: a door that slides, a flap that turns, a wall that fades in or
// out, or an object with an endless behaviour (turning, shuttling, pulsing, releasing copies). Its
// entries name groups; entries sharing a recipe number form a recipe, complete when all its groups
// are on, and the listener is triggered while any recipe is complete. Whenever that changes it
// performs or reverses, and doors and flaps grind while they move.
//
// It must stand on the level's TriggerGroupManager object or below it, or it is never registered.
#include <string>
#include <vector>

#include "platform/Enum.h"
#include "platform/TweenAnimation.h"
#include "scripting/groups/Recipe.h"
#include "scripting/groups/TriggerObject.h"

class TriggerObjectListener : public TriggerObject {
public:
    MEMBER_ENUM(MyListenerType, Behaviour = 0, Action = 1)
    MEMBER_ENUM(MyListenerAction, Fade = 0, Move = 1, Rotate = 2)
    MEMBER_ENUM(FadeType, Appear = 0, Disappear = 1, Custom = 2)
    MEMBER_ENUM(MyBehaviourStart, Alive = 0, AliveWhenTriggered = 1, Dead = 2)
    MEMBER_ENUM(MyListenerBehavior, Rotating = 0, Moving = 1, Fading = 2, Spawning = 3)
    MEMBER_ENUM(MyBehaviorLoop, Yoyo = 0, Constant = 1, Follow = 2)
    MEMBER_ENUM(MyBehaviourDirection, Clockwise = 0, CounterClockwise = 1)
    MEMBER_ENUM(MyResetSpawnObjectMode, Timed = 0, OutsideCollider = 1)

    struct ListenerGroupListInit {
        static void Describe(Type<ListenerGroupListInit>& type) {
            type.FIELD(MyGroupName).FIELD(MyGroupNum).FIELD(RecipeNum).FIELD(MyGroupColor);
        }
        std::string MyGroupName;  // written by the manager from the group's name
        int MyGroupNum = 0;
        int RecipeNum = 0;  // entries with equal numbers form one recipe
        Color MyGroupColor = Colors::White;
    };

    TriggerObjectListener();
    static void Describe(Type<TriggerObjectListener>& type);

    // Overrides of the trigger's operations.
    void SetReset() override;
    void InitAll(MyTriggerType _type) override;
    void InitRenderer(MyRenderer _rendertype) override;
    void SetObjectColor(Color m_Color) override;
    void CheckMyGroupNum() override;

    /// Re-evaluates the recipes and performs or reverses when the result changed; the group number
    /// is not used.
    void IsTriggeredCheck(int _groupNum);
    void ListenerSetGroupName(std::vector<std::string> _names);

    void InitRecipeList();
    bool IsThisRecipeActive(const Recipe& recipe) const;
    /// Performs or reverses by the last evaluation, then starts the door sound.
    void IsTriggered();
    void InitListener();
    void InitAction(MyListenerAction action);
    void PerformAction();
    void ResetAction();
    void FadeAction(FadeType type, float _disStart, float _disEnd, float _duration);
    /// Fades every renderer to `_disStart`; the colliders switch when the last fade ends.
    void FadeRenderList(float _disStart, float _duration, bool _colliderOn);
    /// Switches every listed collider's whole object.
    void TurnOffColliders(const std::vector<Ref<Collider2D>>& _list, bool _setActive);
    /// The door sound, restarted by every perform and reverse: a gear loop while it moves, then a
    /// clunk. Hides the trigger's state sounds, which a listener never plays.
    void PlaySound();
    void SetupAudioSource();
    /// Reverses by type; nothing calls it in play.
    void ResetListener();
    // Tools for building a listener in content.
    void AddNew();
    void Remove(int num);
    void SetListenerColor(std::vector<Color> colors);

    // Endless behaviours.
    void InitBehaviour(MyListenerBehavior _behaviour);
    void PerformBehaviour(MyListenerBehavior _behaviour);
    void ResetBehavior();
    void FadeBehaviour(float _disStart, float _disEnd, float _duration, bool _loop);
    void SetFollowRotation();
    /// Makes the pool of copies, or puts the existing pool back: every copy off, at _Pivot.
    void CreateSpawnObjects();
    ResumableRoutine SpawnObjectsNow();
    /// Every released copy switches off `_time` seconds from now.
    void ClearSpawnObjects(float _time);

    Vec3 targetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(Vec3 p) { m_TargetPosition = p; }

    // Settings.
    std::vector<ListenerGroupListInit> ListenerGroupList;
    MyListenerType _ListenerType = MyListenerType::Behaviour;
    MyListenerAction _ListenerAction = MyListenerAction::Fade;
    FadeType _FadeType = FadeType::Disappear;
    MyBehaviourStart _BehaviourStart = MyBehaviourStart::Alive;
    MyListenerBehavior _ListenerBehaviour = MyListenerBehavior::Rotating;
    MyBehaviorLoop _BehaviourLoop = MyBehaviorLoop::Yoyo;
    MyBehaviourDirection _BehaviourDir = MyBehaviourDirection::Clockwise;
    MyResetSpawnObjectMode _ResetSpawnObject = MyResetSpawnObjectMode::Timed;
    float _Duration = 1;  // seconds of every tween; a released copy's lifetime in Timed mode
    float _Rotation = 0;  // degrees: Rotate turns to -_Rotation
    Vec3 _Pivot{0};       // world: where a Move goes, what a Rotate turns about, where copies appear
    float _FadeStart = 0;
    float _FadeEnd = 0;
    Loop _FadeLoop = Loop::Restart;
    Ease _BehaviourEase = Ease::Linear;
    Ref<SceneObject> _SpawnObject;  // copied for the pool; it carries the copies' own switch-off
    int _MaxSpawnObjects = 10;
    float _Interval = 0;  // seconds between two release steps
    Vec3 m_TargetPosition{1, 0, 2};

    // State.
    std::vector<Recipe> _recipeList;
    bool isTriggered = true;
    bool _IsActivated = false;
    Vec3 _ResetPosition{0};       // world, at creation
    Vec3 _ResetLocalRotation{0};  // local Euler degrees at creation; z is the start angle
    float _doorPitch = 1;
    float _doorEndPitch = 1;
    std::vector<Ref<SceneObject>> SpawnObjects;
    int _SpawnObjectIndex = 0;
    RoutineHandle _spawning;

private:
    void OnCreate() override;
    bool HasDoorSound() const;
    bool IsRotatingConstant() const {
        return _ListenerType == MyListenerType::Behaviour &&
               _ListenerBehaviour == MyListenerBehavior::Rotating &&
               _BehaviourLoop == MyBehaviorLoop::Constant;
    }
    /// Tweens of the body's angle about z, in degrees, on the body as their target.
    ValueTweens<float> BodyAngle();
    ResumableRoutine DoorRoutine();
    void SwitchCopyOff(SceneObject& copy);
};
