/*
 * Puts a listener into its rest pose, decides from its recipes whether it is triggered, and plays
 * the matching movement, fade and door sound. SetReset rebuilds the manager link, the lists and
 * the recipes, and then InitListener sets the pose and makes the first evaluation.
 * IsTriggeredCheck compares the new result with _IsActivated and acts only on a difference,
 * through IsTriggered. Angles are tweened with the rigid body as target, moves with the scene
 * object and fades with each renderer, so one kind can be killed without the others.
 */
#include "scripting/groups/TriggerObjectListener.h"

#include <algorithm>

#include "core/audio/SFXAudioManager.h"
#include "core/data/GameplayData.h"
#include "core/game/Globals.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "scripting/groups/TriggerGroupManager.h"

namespace {
// Calls the given getter on the global gameplay data. The result is null while the globals or
// their gameplay data are absent, and the fade actions then leave the materials as they are.
Material* SharedMaterial(Material* (GameplayData::*which)() const) {
    Globals* globals = Globals::GameGlobals.Get();
    return globals && globals->gameplayData ? (globals->gameplayData->*which)() : nullptr;
}
}  // namespace

TriggerObjectListener::TriggerObjectListener() {
    // Listeners are stored as listeners: the registration tells them from triggers by this flag.
    _IsTrigger = false;
    // SetReset writes this type and the flag above again, so a value changed in between does not
    // outlive a reset.
    _Type = MyTriggerType::NoTrigger;
}

void TriggerObjectListener::Describe(Type<TriggerObjectListener>& type) {
    type.Base<TriggerObject>();
    type.FIELD(ListenerGroupList).FIELD(_ListenerType).FIELD(_ListenerAction).FIELD(_FadeType);
    type.FIELD(_BehaviourStart).FIELD(_ListenerBehaviour).FIELD(_BehaviourLoop).FIELD(_BehaviourDir);
    type.FIELD(_ResetSpawnObject).FIELD(_Duration).FIELD(_Rotation).FIELD(_Pivot).FIELD(_FadeStart);
    type.FIELD(_FadeEnd).FIELD(_FadeLoop).FIELD(_BehaviourEase).FIELD(_SpawnObject).FIELD(_MaxSpawnObjects);
    type.FIELD(_Interval).FIELD(m_TargetPosition).FIELD(_recipeList).FIELD(isTriggered).FIELD(_IsActivated);
    type.FIELD(_ResetPosition).FIELD(_ResetLocalRotation).FIELD(_doorPitch).FIELD(_doorEndPitch);
    type.FIELD(SpawnObjects).FIELD(_SpawnObjectIndex);
    type.ACTION(SetReset)
        .ACTION(InitAll)
        .ACTION(InitRenderer)
        .ACTION(SetObjectColor)
        .ACTION(CheckMyGroupNum)
        .ACTION(IsTriggeredCheck)
        .ACTION(ListenerSetGroupName)
        .ACTION(InitRecipeList)
        .ACTION(IsTriggered)
        .ACTION(InitListener)
        .ACTION(InitAction)
        .ACTION(PerformAction)
        .ACTION(ResetAction)
        .ACTION(FadeAction)
        .ACTION(FadeRenderList)
        .ACTION(PlaySound)
        .ACTION(SetupAudioSource)
        .ACTION(ResetListener)
        .ACTION(AddNew)
        .ACTION(Remove)
        .ACTION(SetListenerColor)
        .ACTION(InitBehaviour)
        .ACTION(PerformBehaviour)
        .ACTION(ResetBehavior)
        .ACTION(FadeBehaviour)
        .ACTION(SetFollowRotation)
        .ACTION(CreateSpawnObjects)
        .ACTION(ClearSpawnObjects)
        .ACTION(targetPosition)
        .ACTION(SetTargetPosition);
}

void TriggerObjectListener::OnCreate() {
    Rigidbody2D* body = GetComponent<Rigidbody2D>();
    if (!body) body = Object().AddComponent<Rigidbody2D>();
    // A kinematic body is not pushed by forces or contacts, so the tweens alone decide where the
    // door is.
    body->SetKinematic(true);
    _rigidBody = body;
    // The rest pose must be taken here, before the first reset: InitAction may move the object to
    // _Pivot, and every later reverse returns to these two values.
    _ResetPosition = Position();
    _ResetLocalRotation = Object().LocalEuler();
}

// The tween reads and writes the object's local z angle but is registered on the body, so
// Kill(*_rigidBody) stops a turn and leaves a Move on the object running. Without a body the
// object itself is the target.
ValueTweens<float> TriggerObjectListener::BodyAngle() {
    SceneObject* o = &Object();
    const Referable& target = _rigidBody ? static_cast<const Referable&>(*_rigidBody) : *o;
    return Tween<float>(
        TweenTargetOf(target), [o] { return o->LocalEuler().z; },
        [o](const float& z) {
            // x and y are read afresh at each step, so the turn changes z alone and keeps whatever
            // the other two hold.
            Vec3 e = o->LocalEuler();
            o->SetLocalEuler({e.x, e.y, z});
        });
}

// ---- reset and registration ------------------------------------------------------------------------

void TriggerObjectListener::SetReset() {
    // The order below matters: InitAll finds the manager that the recipes are checked against, and
    // InitRecipeList must come before InitListener, which ends by evaluating them.
    StopRoutine(_stateChangeRoutine);
    _LastState = TriState::start;
    _CurrentState = TriState::idle;
    _IsActivated = false;
    _Type = MyTriggerType::NoTrigger;
    _IsTrigger = false;
    InitAll(MyTriggerType::NoTrigger);
    InitRecipeList();
    InitListener();
    StateChange(TriState::reset);
    // Comes after InitListener because that first evaluation may already have started the door
    // sound, and this stops the source. It also measures the first listed collider for the pitch,
    // so it needs InitAll to have run.
    SetupAudioSource();
}

// The type passed in is ignored: a listener always sets its collider up as a Button does.
void TriggerObjectListener::InitAll(MyTriggerType) {
    GetManager();
    if (ObjectGroupList.empty()) ObjectGroupList.push_back({});
    // A listener without entries gets a default one, group 0 in recipe 0, so there is at least one
    // recipe to evaluate.
    if (ListenerGroupList.empty()) ListenerGroupList.push_back({});
    TriggerGroupManager* own = Object().GetComponentInParent<TriggerGroupManager>();
    // A manager above the listener in the scene wins over the one GetManager found. The group
    // numbers are limited again because the two may hold different numbers of groups.
    if (own && own != _Manager.Get()) {
        _Manager = own;
        CheckMyGroupNum();
    }
    InitCollider(MyTriggerType::Button, _UseCollider);
    // An already filled list is kept, so renderers chosen by hand survive the resets.
    if (_MyRenderersList.empty()) InitRenderer(_MyRenderer);
}

void TriggerObjectListener::InitRenderer(MyRenderer _rendertype) {
    // Only the two fading kinds animate sprites. Any other listener ends with an empty list, which
    // also makes SetObjectColor leave it untinted.
    bool keepsRenderers =
        (_ListenerType == MyListenerType::Action && _ListenerAction == MyListenerAction::Fade) ||
        (_ListenerType == MyListenerType::Behaviour && _ListenerBehaviour == MyListenerBehavior::Fading);
    if (keepsRenderers)
        TriggerObject::InitRenderer(_rendertype);
    else
        _MyRenderersList.clear();
}

void TriggerObjectListener::CheckMyGroupNum() {
    TriggerGroupManager* manager = _Manager.Get();
    if (!manager) return;
    int count = manager->GroupCount();
    // With 4 groups, an entry for group 6 is moved to group 3. Negative numbers pass through
    // unchanged, and with no groups at all an entry at 0 or above becomes -1.
    for (ListenerGroupListInit& entry : ListenerGroupList)
        if (entry.MyGroupNum >= count) entry.MyGroupNum = count - 1;
}

void TriggerObjectListener::SetObjectColor(Color m_Color) {
    if (m_Color.a == 0) m_Color.a = 1;
    // Nothing to tint yet: keep the colour unrecorded, so that the list built at the reset is tinted.
    if (m_Color == _Color || _MyRenderersList.empty()) return;
    Material* unlit = SharedMaterial(&GameplayData::SpriteUnlit);
    if (Globals::GameGlobals.Get())
        for (const Ref<SpriteRenderer>& r : _MyRenderersList)
            if (r) {
                // Only red, green and blue are taken over. A sprite faded to alpha 0.3 stays at
                // 0.3 under a new tint, so tinting does not disturb a fade.
                r->color = Color(Vec3(m_Color), r->color.a);
                r->material = unlit;
            }
    // Recorded last, so a repeated call with the same colour returns early above.
    _Color = m_Color;
}

// The names are indexed by group number. An entry whose number lies outside the list keeps the
// name it had.
void TriggerObjectListener::ListenerSetGroupName(std::vector<std::string> _names) {
    for (ListenerGroupListInit& entry : ListenerGroupList)
        if (entry.MyGroupNum >= 0 && entry.MyGroupNum < static_cast<int>(_names.size()))
            entry.MyGroupName = _names[entry.MyGroupNum];
}

void TriggerObjectListener::SetListenerColor(std::vector<Color> colors) {
    for (size_t i = 0; i < colors.size(); ++i)
        for (ListenerGroupListInit& entry : ListenerGroupList) {
            SetObjectColor(colors[i]);
            if (entry.MyGroupNum == static_cast<int>(i)) entry.MyGroupColor = colors[i];
        }
}

void TriggerObjectListener::AddNew() {
    ListenerGroupList.push_back({});
    // The recipes are derived from the entries, so the new entry counts only once they are
    // rebuilt.
    InitRecipeList();
}

void TriggerObjectListener::Remove(int num) {
    if (num < 0 || num >= static_cast<int>(ListenerGroupList.size())) return;
    ListenerGroupList.erase(ListenerGroupList.begin() + num);
}

// ---- recipes ---------------------------------------------------------------------------------------

void TriggerObjectListener::InitRecipeList() {
    // Groups the entries by RecipeNum in order of first appearance. Entries (group 2, recipe 0),
    // (group 5, recipe 0) and (group 3, recipe 1) give recipe 0 with groups 2 and 5 and recipe 1
    // with group 3, so the listener is triggered by 2 and 5 together or by 3 alone.
    _recipeList.clear();
    for (const ListenerGroupListInit& entry : ListenerGroupList) {
        auto same = std::find_if(_recipeList.begin(), _recipeList.end(),
                                 [&](const Recipe& r) { return r.RecipeID == entry.RecipeNum; });
        if (same != _recipeList.end())
            same->GroupNums.push_back(entry.MyGroupNum);
        else
            _recipeList.push_back(Recipe{entry.RecipeNum, {entry.MyGroupNum}});
    }
}

// One group that is off is enough to fail the recipe. Without a manager no recipe is complete,
// which leaves an Alive behaviour running, since IsTriggeredCheck inverts the result.
bool TriggerObjectListener::IsThisRecipeActive(const Recipe& recipe) const {
    TriggerGroupManager* manager = _Manager.Get();
    if (!manager) return false;
    for (int group : recipe.GroupNums)
        if (!manager->IsOn(group)) return false;
    return true;
}

void TriggerObjectListener::IsTriggeredCheck(int) {
    isTriggered = false;
    for (const Recipe& recipe : _recipeList)
        if (IsThisRecipeActive(recipe)) isTriggered = true;
    // An Alive behaviour runs while no recipe is complete and is stopped by a complete one.
    // Actions and the other start modes use the result as it stands.
    if (_ListenerType == MyListenerType::Behaviour && _BehaviourStart == MyBehaviourStart::Alive)
        isTriggered = !isTriggered;
    // Without this return, any check that leaves the result unchanged would restart the tweens and
    // the door sound.
    if (isTriggered == _IsActivated) return;
    // Must be stored before IsTriggered, which picks perform or reverse by it. The spawning
    // routine also loops on it and would end at once if it were still false.
    _IsActivated = isTriggered;
    IsTriggered();
}

void TriggerObjectListener::IsTriggered() {
    if (_ListenerType == MyListenerType::Behaviour) {
        if (_IsActivated)
            PerformBehaviour(_ListenerBehaviour);
        else
            ResetBehavior();
    } else {
        if (_IsActivated)
            PerformAction();
        else
            ResetAction();
    }
    PlaySound();
}

void TriggerObjectListener::InitListener() {
    _IsTrigger = false;
    if (_ListenerType == MyListenerType::Behaviour)
        InitBehaviour(_ListenerBehaviour);
    else
        InitAction(_ListenerAction);
    // The pose set above stands for a known activation state, so this check acts only when the
    // groups disagree with it. An untriggered door stays still and silent, while an Alive
    // behaviour with no complete recipe starts right away.
    IsTriggeredCheck(0);
}

void TriggerObjectListener::ResetListener() {
    if (_ListenerType == MyListenerType::Behaviour)
        ResetBehavior();
    else
        ResetAction();
}

// ---- one-shot actions ------------------------------------------------------------------------------

void TriggerObjectListener::InitAction(MyListenerAction action) {
    _IsActivated = false;
    switch (action) {
        case MyListenerAction::Rotate: {
            // Makes _Pivot the turning point without moving the picture. With the object at x 10
            // and the pivot at x 4 the offset is 6: the children are carried along to 4 and then
            // put back at 10. On the next reset the object already stands on the pivot, the offset
            // is 0 and nothing shifts again.
            Vec3 offset = Position() - _Pivot;
            SetPosition(_Pivot);
            for (const Ref<SceneObject>& part : _MyChildren)
                if (part) part->SetPosition(part->Position() + offset);
            // A turn still running from before the reset would overwrite the start angle set
            // below, so it is killed first.
            if (_rigidBody) Tweens::Kill(*_rigidBody);
            Vec3 e = Object().LocalEuler();
            Object().SetLocalEuler({e.x, e.y, _ResetLocalRotation.z});
            break;
        }
        case MyListenerAction::Move:
            // Angle and position tweens have different targets, and a Moving or Move listener must
            // lose both before it is put back at its creation position.
            if (_rigidBody) Tweens::Kill(*_rigidBody);
            Tweens::Kill(Object());
            SetPosition(_ResetPosition);
            break;
        case MyListenerAction::Fade:
            // The alpha set below is that of the performed state, so the listener counts as
            // activated. The check that ends InitListener then sees an untriggered listener as
            // changed and fades it to its rest alpha through ResetAction.
            _IsActivated = true;
            if (_FadeType == FadeType::Appear) {
                _FadeStart = 1;
                _FadeEnd = 0;
                TurnOffColliders(_MyCollidersList, false);
            } else if (_FadeType == FadeType::Disappear) {
                _FadeStart = 0;
                _FadeEnd = 1;
                TurnOffColliders(_MyCollidersList, true);
            }
            // Completing an old fade writes its end alpha, so the start alpha is set only after
            // the kill.
            for (const Ref<SpriteRenderer>& r : _MyRenderersList)
                if (r) {
                    Tweens::Kill(*r, true);
                    r->color.a = _FadeStart;
                }
            break;
    }
}

void TriggerObjectListener::PerformAction() {
    switch (_ListenerAction) {
        case MyListenerAction::Rotate:
            if (_rigidBody) Tweens::Kill(*_rigidBody);
            // The target is an absolute local angle, not a turn added to the start angle:
            // _Rotation 90 ends at -90 whatever the door started from.
            BodyAngle().To(-_Rotation, _Duration).Ease(_BehaviourEase);
            break;
        case MyListenerAction::Move:
            // A reverse still running is completed first, so the move starts from _ResetPosition.
            // ResetAction kills without completing and so turns back from wherever the door is.
            Tweens::Kill(Object(), true);
            Tween(Object()).Move(_Pivot, _Duration).Ease(_BehaviourEase);
            break;
        case MyListenerAction::Fade:
            FadeAction(_FadeType, _FadeStart, _FadeEnd, _Duration);
            if (Material* unlit = SharedMaterial(&GameplayData::SpriteUnlit))
                for (const Ref<SpriteRenderer>& r : _MyRenderersList)
                    if (r) r->material = unlit;
            break;
    }
}

void TriggerObjectListener::ResetAction() {
    switch (_ListenerAction) {
        case MyListenerAction::Rotate:
            if (_rigidBody) Tweens::Kill(*_rigidBody);
            BodyAngle().To(_ResetLocalRotation.z, _Duration).Ease(_BehaviourEase);
            break;
        case MyListenerAction::Move:
            Tweens::Kill(Object());
            Tween(Object()).Move(_ResetPosition, _Duration).Ease(_BehaviourEase);
            break;
        case MyListenerAction::Fade:
            // Checked in a pass of its own because the loop below dereferences each renderer
            // untested. One dead renderer cancels the whole reverse before anything changes.
            for (const Ref<SpriteRenderer>& r : _MyRenderersList)
                if (!r) return;
            if (Material* unlit = SharedMaterial(&GameplayData::SpriteUnlit))
                for (const Ref<SpriteRenderer>& r : _MyRenderersList) r->material = unlit;
            // The same fade with the two alphas swapped, since FadeAction treats the first one as
            // its target.
            FadeAction(_FadeType, _FadeEnd, _FadeStart, _Duration);
            break;
    }
}

// `_disStart` is the alpha to reach; `_disEnd` is only compared with it to decide whether the
// colliders end up on. Disappear has _FadeStart 0 and _FadeEnd 1: the perform fades to 0 and, as 0
// > 1 is false, switches the colliders off; the reverse fades to 1 and switches them on. Custom
// fades leave the colliders alone.
void TriggerObjectListener::FadeAction(FadeType type, float _disStart, float _disEnd, float _duration) {
    if (_MyRenderersList.empty()) return;
    switch (type) {
        case FadeType::Custom:
            for (const Ref<SpriteRenderer>& r : _MyRenderersList)
                if (r) {
                    Tweens::Kill(*r);
                    Tween(*r).Fade(_disStart, _duration).Ease(_BehaviourEase);
                }
            break;
        case FadeType::Appear:
            FadeRenderList(_disStart, _duration, _disStart >= _disEnd);
            break;
        case FadeType::Disappear:
            FadeRenderList(_disStart, _duration, _disStart > _disEnd);
            break;
    }
}

void TriggerObjectListener::FadeRenderList(float _disStart, float _duration, bool _colliderOn) {
    if (_MyRenderersList.empty()) {
        TurnOffColliders(_MyCollidersList, _colliderOn);
        return;
    }
    for (size_t i = 0; i < _MyRenderersList.size(); ++i) {
        SpriteRenderer* r = _MyRenderersList[i].Get();
        if (!r) {
            TurnOffColliders(_MyCollidersList, _colliderOn);
            return;
        }
        // Killed without completing, so the sprite goes on from its present alpha when a fade is
        // reversed halfway.
        Tweens::Kill(*r);
        TweenHandle fade = Tween(*r).Fade(_disStart, _duration).Ease(_BehaviourEase);
        // All the fades last equally long, so one callback on the last renderer is enough to
        // switch the colliders once.
        if (i + 1 == _MyRenderersList.size())
            fade.Owner(TweenTargetOf(*this)).OnComplete([this, _colliderOn] {
                TurnOffColliders(_MyCollidersList, _colliderOn);
            });
    }
}

void TriggerObjectListener::TurnOffColliders(const std::vector<Ref<Collider2D>>& _list, bool _setActive) {
    // A copy: switching an object off may end overlaps whose handlers touch the list.
    std::vector<Ref<Collider2D>> list = _list;
    for (const Ref<Collider2D>& c : list)
        if (c) c->Object().SetActive(_setActive);
}

// ---- the door sound --------------------------------------------------------------------------------

bool TriggerObjectListener::HasDoorSound() const {
    // Actions that move or turn have the sound, as do the Rotating and Moving behaviours. Fades
    // and spawning are silent.
    if (_ListenerType == MyListenerType::Action) return _ListenerAction != MyListenerAction::Fade;
    return _ListenerBehaviour == MyListenerBehavior::Rotating ||
           _ListenerBehaviour == MyListenerBehavior::Moving;
}

void TriggerObjectListener::SetupAudioSource() {
    if (!HasDoorSound()) return;
    if (!audioSource) SetupAudioSourceOrigin();
    audioSource->Stop();
    // Endless turning has no start or end to mark, so it gets only the source's distances, and
    // DoorRoutine leaves it out too.
    if (IsRotatingConstant()) {
        audioSource->minDistance = 30;
        audioSource->maxDistance = 200;
        return;
    }
    if (_MyCollidersList.empty() || !_MyCollidersList[0]) return;
    SpriteRenderer* sprite = _MyCollidersList[0]->GetComponent<SpriteRenderer>();
    // The length is taken only from a sprite that is sliced or tiled. For any other, _doorPitch
    // and _doorEndPitch keep their values.
    if (!sprite || sprite->drawMode == SpriteDrawMode::Simple) return;
    Vec2 drawn = sprite->size != Vec2(0) ? sprite->size : (sprite->sprite ? sprite->sprite->Size() : Vec2(0));
    float length = std::max(drawn.x, drawn.y);
    // Small doors sound higher: 20 units or less give pitches 3 and 1, 75 or more 1 and 0.55.
    float b = 1 - (std::clamp(length, 20.0f, 75.0f) - 20) / 55;
    _doorPitch = 1 + 2 * b;
    _doorEndPitch = 0.55f + 0.45f * b;
    audioSource->pitch = _doorPitch;
}

// Restarting drops the routine of the previous movement, so a door reversed halfway does not sound
// the clunk of the movement it broke off.
void TriggerObjectListener::PlaySound() { Restart(_playSoundSequence, DoorRoutine()); }

ResumableRoutine TriggerObjectListener::DoorRoutine() {
    if (!HasDoorSound() || IsRotatingConstant()) co_return;
    if (!audioSource) SetupAudioSource();
    SFXAudioManager* player = SFXAudioManager::Instance();
    if (!player || !audioSource) co_return;
    AudioSource* source = audioSource.Get();
    float loudness = player->ReturnAudioClipVolume(SFXenums::Door_OpenGearLoop);
    source->clip = player->ReturnAudioClip(SFXenums::Door_OpenGearLoop);
    source->loop = true;
    source->volume = loudness;
    source->rolloff = AudioRolloff::Linear;
    source->minDistance = 30;
    source->maxDistance = 200;
    source->pitch = _doorPitch;
    source->Play();
    // The loop stops a little before the tween does. With _Duration 2 it plays for 1.65 s, then
    // fades for about 0.125 s; at 0.35 s or less the wait is skipped and the fade begins at once.
    if (_Duration - 0.35f > 0) co_await Seconds(_Duration - 0.35f);
    for (float t = 0; t < 0.5f;) {
        // t grows by 4 a second up to about 0.5, so a loop at volume 0.8 sinks to about 0.3 before
        // it is cut, and a quieter one stops at 0.
        t += Time::deltaTime * 4;
        source->volume = std::max(0.0f, loudness - t);
        co_await NextFrame();
    }
    source->pitch = _doorEndPitch;
    source->volume = player->ReturnAudioClipVolume(SFXenums::Door_OpenEnd);
    // The gear loop is stopped and looping turned off before the clunk, which is then played once
    // at its own volume and pitch.
    source->Stop();
    source->loop = false;
    source->PlayOnce(player->ReturnAudioClip(SFXenums::Door_OpenEnd), 1);
}
