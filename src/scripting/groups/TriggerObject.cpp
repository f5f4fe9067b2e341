/*
 * Runs a trigger as a small state machine: reset leads to idle, a touch to down, and down to
 * activated or back to idle. A touch does not change the state itself; it asks the manager to
 * toggle the group, and the manager sends the group's triggers down, so buttons sharing a group
 * move together. The group's on/off state, read at the end of the down step, decides where each
 * goes next. One restartable routine carries the states and another the sounds, so a newer request
 * replaces a pending one.
 */
#include "scripting/groups/TriggerObject.h"

#include "core/audio/SFXAudioManager.h"
#include "core/data/GameplayData.h"
#include "core/game/Globals.h"
#include "flight/pip/PipTouch.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Rigidbody2D.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "scripting/groups/TriggerGroupManager.h"

namespace {
// A press button's cap, in its own units: up, pressed, and the lever's rest height.
constexpr float kCapUp = 1;
constexpr float kCapDown = 0.25f;
constexpr float kCapLever = 0.65f;
constexpr float kLeverAngle = 15;  // degrees either way
}  // namespace

void TriggerObject::Describe(Type<TriggerObject>& type) {
    type.FIELD(_Type).FIELD(_ResetMode).FIELD(_ResetTime).FIELD(_UseCollider).FIELD(_MyRenderer);
    type.FIELD(_DownScale).FIELD(ObjectGroupList).FIELD(_MyChildren).FIELD(_MyRenderersList);
    type.FIELD(_MyCollidersList).FIELD(_Manager).FIELD(_IsTrigger).FIELD(_Color).FIELD(_DefaultScale);
    type.FIELD(_LastState).FIELD(_CurrentState).FIELD(CanTrigger).FIELD(_rigidBody).FIELD(audioSource);
    type.FIELD(audioSourceSetup).FIELD(_timeSinceSetup);
    type.ACTION(SetReset)
        .ACTION(StateChange)
        .ACTION(InitAll)
        .ACTION(InitRenderer)
        .ACTION(SetObjectColor)
        .ACTION(CheckMyGroupNum)
        .ACTION(ObjectSetGroupName)
        .ACTION(GetManager)
        .ACTION(InitCollider)
        .ACTION(SetupAudioSourceOrigin)
        .ACTION(SetDefaultMaterial)
        .ACTION(PlaySound)
        .ACTION(PlayAudio)
        .ACTION(RegisterChildren)
        .ACTION(GroupIsOn);
}

// False without a manager, so a true result also tells callers that _Manager can be dereferenced.
bool TriggerObject::GroupIsOn() const {
    TriggerGroupManager* manager = _Manager.Get();
    return manager && manager->IsOn(GroupNumber());
}

// The first renderer in the list is taken as the press button's cap, so the order of
// _MyRenderersList matters. Null when the list is empty or that entry is unset.
SceneObject* TriggerObject::Cap() const {
    if (_MyRenderersList.empty() || !_MyRenderersList[0]) return nullptr;
    return &_MyRenderersList[0]->Object();
}

// ---- initialisation --------------------------------------------------------------------------------

void TriggerObject::GetManager() {
    if (!_Manager) _Manager = FindAnyOfType<TriggerGroupManager>();
}

// Runs on every reset, so it has to stand repetition: an assigned manager, a short renderer list
// and a working audio source are kept. The manager is looked up first because the group number is
// checked against its list, and a missing group entry is added before that check.
void TriggerObject::InitAll(MyTriggerType _type) {
    GetManager();
    if (ObjectGroupList.empty()) ObjectGroupList.push_back({});
    CheckMyGroupNum();
    InitCollider(MyTriggerType::Button, _UseCollider);
    // A list of six or more renderers is dropped and gathered again unless it is Custom; one to
    // five are kept, since InitRenderer is called just for an empty list.
    if (_MyRenderersList.size() >= 6 && _MyRenderer != MyRenderer::Custom) _MyRenderersList.clear();
    if (_type != MyTriggerType::Invisible && _MyRenderersList.empty()) InitRenderer(_MyRenderer);
    // Idle and activated steps scale buttons back to this value, so a button's graphics settle at
    // scale 1 whatever scale they were given in the level.
    _DefaultScale = Vec3(1);
    if (_DownScale == Vec2(0)) _DownScale = Vec2(0.5f);
    SetupAudioSourceOrigin();
}

void TriggerObject::CheckMyGroupNum() {
    TriggerGroupManager* manager = _Manager.Get();
    if (!manager || ObjectGroupList.empty()) return;
    int count = static_cast<int>(manager->GroupList.size());
    // With 4 groups, number 7 becomes 3. With no groups it becomes -1, which reads as off and is
    // refused at registration. Negative numbers are left as they are, and just the first entry is
    // looked at.
    if (ObjectGroupList[0].MyGroupNum >= count) ObjectGroupList[0].MyGroupNum = count - 1;
}

// Child and Own rebuild the list with at most one collider, or none if nothing is found. Custom
// leaves a list filled by hand alone.
void TriggerObject::InitCollider(MyTriggerType, MyCollider _useCollider) {
    switch (_useCollider) {
        case MyCollider::Child:
            _MyCollidersList.clear();
            if (Collider2D* c = Object().GetComponentInChildren<Collider2D>()) _MyCollidersList.push_back(c);
            break;
        case MyCollider::Own:
            _MyCollidersList.clear();
            if (Collider2D* c = GetComponent<Collider2D>()) _MyCollidersList.push_back(c);
            break;
        case MyCollider::Custom:
            break;
    }
}

void TriggerObject::InitRenderer(MyRenderer _rendertype) {
    // Skips null and already listed renderers, so gathering again adds no duplicates.
    auto add = [this](SpriteRenderer* r) {
        if (!r) return;
        for (const Ref<SpriteRenderer>& have : _MyRenderersList)
            if (have.Get() == r) return;
        _MyRenderersList.push_back(r);
    };
    switch (_rendertype) {
        case MyRenderer::Child:
            if (Object().ChildCount() > 0) add(Object().Child(0)->GetComponent<SpriteRenderer>());
            break;
        case MyRenderer::AllChildren:
            // Reads _MyChildren, so RegisterChildren must have filled it; the Child case asks the
            // scene object directly and takes its first child alone.
            for (const Ref<SceneObject>& child : _MyChildren)
                if (child) add(child->GetComponent<SpriteRenderer>());
            break;
        case MyRenderer::Own:
            add(GetComponent<SpriteRenderer>());
            break;
        case MyRenderer::Custom:
            break;
    }
    GetManager();
    // Has the manager hand out names and colours again to all registered members, not just this
    // one.
    if (TriggerGroupManager* manager = _Manager.Get()) manager->SetGroupDetails();
}

void TriggerObject::SetObjectColor(Color m_Color) {
    // A group colour with alpha 0 is taken as opaque, since it would otherwise make the sprites
    // invisible.
    if (m_Color.a == 0) m_Color.a = 1;
    // Leaves before _Color is stored, so the same colour still counts as new once there are
    // renderers to tint.
    if (_MyRenderersList.empty()) return;
    // An unchanged colour is not written again, which would overwrite the alpha that the running
    // fades animate.
    if (m_Color != _Color) {
        for (const Ref<SpriteRenderer>& r : _MyRenderersList)
            if (r) r->color = m_Color;
        _Color = m_Color;
    }
    SetDefaultMaterial();
}

void TriggerObject::SetDefaultMaterial() {
    Globals* globals = Globals::GameGlobals.Get();
    if (!globals || !globals->gameplayData) return;
    for (const Ref<SpriteRenderer>& r : _MyRenderersList)
        if (r) r->material = globals->gameplayData->SpriteUnlit();
}

void TriggerObject::ObjectSetGroupName(std::string _name) {
    if (!ObjectGroupList.empty()) ObjectGroupList[0].MyGroupName = std::move(_name);
}

void TriggerObject::RegisterChildren() {
    _MyChildren.clear();
    for (const auto& child : Object().Children()) _MyChildren.push_back(child.get());
}

// ---- sound -----------------------------------------------------------------------------------------

void TriggerObject::SetupAudioSourceOrigin() {
    // Set up once; it is done again only if the audio source has gone since.
    if (audioSourceSetup && audioSource) return;
    SFXAudioManager* player = SFXAudioManager::Instance();
    AudioSource& source = AudioSource::OnObject(Object());
    source.MakePositional(10, 125, player ? player->SFXMixer : nullptr);
    source.loop = false;
    source.volume = 1;
    audioSource = &source;
    // Holds the moment of setup, not a duration; PlayAudio subtracts it from the current time.
    _timeSinceSetup = Time::time;
    audioSourceSetup = true;
}

void TriggerObject::PlayAudio(SFXenums sfx) {
    // Sounds within kSoundQuietTime of the setup are dropped, which covers the idle sound that the
    // first reset leads to.
    if (!audioSourceSetup || !audioSource || Time::time - _timeSinceSetup < kSoundQuietTime) return;
    SFXAudioManager* player = SFXAudioManager::Instance();
    if (!player) return;
    audioSource->PlayOnce(player->ReturnAudioClip(sfx), player->ReturnAudioClipVolume(sfx));
}

// Restarting cuts off the ticking of a Timed trigger as soon as it goes idle.
void TriggerObject::PlaySound() { Restart(_playSoundSequence, SoundRoutine()); }

ResumableRoutine TriggerObject::SoundRoutine() {
    if (_CurrentState == TriState::idle) {
        PlayAudio(IsPressButton() ? SFXenums::Switch_Deactivate : SFXenums::Button_Deactivate);
    } else if (_CurrentState == TriState::activated) {
        PlayAudio(IsPressButton() ? SFXenums::Switch_Activate : SFXenums::Button_Activate);
        co_await Seconds(0.1f);
        // Ticks every 2 seconds while the counter is below _ResetTime: with 5 it ticks at counter
        // 0, 2 and 4, so three times.
        if (_ResetMode == MyListenerReset::Timed)
            for (float counter = 0; counter < _ResetTime;) {
                counter += 2;
                PlayAudio(IsPressButton() ? SFXenums::Switch_Timer : SFXenums::Button_Timer);
                co_await Seconds(2);
            }
    }
}

// ---- the state routine -----------------------------------------------------------------------------

void TriggerObject::SetReset() {
    if (Rigidbody2D* body = GetComponent<Rigidbody2D>()) Tweens::Kill(*body);
    // Drops a pending wait, such as a Timed countdown, before the fields and lists are rebuilt.
    // The reset state is started last because its step animates the renderers InitAll has
    // gathered.
    StopRoutine(_stateChangeRoutine);
    _LastState = TriState::start;
    _CurrentState = TriState::idle;
    CanTrigger = true;
    InitAll(_Type);
    StateChange(TriState::reset);
}

// A trigger has one state step at a time. A second toggle during the short wait of the down state
// starts that wait again, so the latest group state decides the outcome.
void TriggerObject::StateChange(TriState _newState) { Restart(_stateChangeRoutine, StateRoutine(_newState)); }

ResumableRoutine TriggerObject::StateRoutine(TriState state) {
    _LastState = _CurrentState;
    _CurrentState = state;
    switch (state) {
        case TriState::reset:
            ResetStep();
            break;
        case TriState::idle:
            PlaySound();
            IdleStep();
            break;
        case TriState::down:
            // The group has already been toggled when this wait begins; only the look and the
            // choice of the next state come later.
            co_await Seconds(0.1f);
            DownStep();
            break;
        case TriState::activated:
            PlaySound();
            // The Timed wait comes before the step, so ActivatedStep runs when the countdown is
            // over and turns the group off. With _ResetTime 5 the trigger is idle again about 5.2
            // seconds after the touch: 0.1 down, 5 activated, 0.1 down. NoReset and OnPressed do
            // not wait.
            if (_ResetMode == MyListenerReset::Timed)
                co_await Seconds(_ResetTime);
            else if (_ResetMode == MyListenerReset::Switch)
                co_await Seconds(0.1f);
            ActivatedStep();
            break;
        case TriState::start:
            break;
    }
}

// Puts the cap straight at its rest height instead of sliding it there; a Switch lever then swings
// to its off side, +15 degrees.
void TriggerObject::ResetStep() {
    if (IsPressButton())
        if (SceneObject* cap = Cap()) {
            if (_ResetMode == MyListenerReset::Switch) {
                cap->SetLocalPosition({0, kCapLever, 0});
                Tween(*cap).LocalRotate({0, 0, kLeverAngle}, 1).Ease(Ease::OutBounce);
            } else {
                cap->SetLocalPosition({0, kCapUp, 0});
                cap->SetLocalEuler(Vec3(0));
            }
        }
    for (const Ref<SpriteRenderer>& r : _MyRenderersList)
        if (r) {
            Tweens::Kill(r->Object(), true);
            Tween(r->Object()).PunchScale(_DefaultScale, 0.5f, 1, 1);
        }
    // IdleStep then sees reset as the last state and skips the cap's return movement, which is
    // meant for coming up from a press.
    StateChange(TriState::idle);
}

void TriggerObject::Pulse(float alpha, float duration, bool bounce) {
    for (const Ref<SpriteRenderer>& r : _MyRenderersList)
        if (r) {
            Tweens::Kill(*r, true);
            Tween(*r).Fade(alpha, duration).Ease(bounce ? Ease::InOutBounce : Ease::OutQuad).Loop(Loop::Yoyo);
        }
}

void TriggerObject::IdleStep() {
    if (_LastState == TriState::down) {
        if (IsPressButton())
            if (SceneObject* cap = Cap()) {
                if (_ResetMode == MyListenerReset::Switch)
                    Tween(*cap).LocalRotate({0, 0, kLeverAngle}, 1).Ease(Ease::OutBounce);
                else
                    Tween(*cap).LocalMoveY(kCapUp, 1).Ease(Ease::OutBounce);
            }
        if ((_ResetMode == MyListenerReset::Timed || _ResetMode == MyListenerReset::OnPressed) && GroupIsOn())
            _Manager->ActivateGroupNow(GroupNumber());
    }
    // A waiting Button fades all its renderers back and forth towards 0.3, while a press button
    // fades its cap alone, and less far, to 0.7.
    if (_Type == MyTriggerType::Button) {
        for (const Ref<SpriteRenderer>& r : _MyRenderersList)
            if (r) {
                r->color.a = 1;
                Tweens::Kill(*r, true);
                Tweens::Kill(r->Object(), true);
                Tween(r->Object()).Scale(_DefaultScale, 0.5f);
                Tween(*r).Fade(0.3f, 1).Loop(Loop::Yoyo);
            }
    } else if (IsPressButton() && !_MyRenderersList.empty() && _MyRenderersList[0]) {
        SpriteRenderer& cap = *_MyRenderersList[0];
        cap.color.a = 1;
        Tweens::Kill(cap, true);
        Tween(cap).Fade(0.7f, 1).Loop(Loop::Yoyo);
    }
}

// Runs for toggles in both directions, so a button also plays its press when its group is turned
// off by a timer or by another trigger.
void TriggerObject::DownStep() {
    if (_Type == MyTriggerType::Button) {
        for (const Ref<SpriteRenderer>& r : _MyRenderersList)
            if (r) {
                Tweens::Kill(r->Object());
                Tween(r->Object()).PunchScale({_DownScale.x, _DownScale.y, _DownScale.x}, 0.5f, 1, 1);
            }
    } else if (IsPressButton()) {
        if (SceneObject* cap = Cap()) {
            if (_ResetMode == MyListenerReset::Switch) {
                Tween(*cap).LocalRotate({0, 0, kLeverAngle}, 1).Ease(Ease::OutBounce);
            } else {
                Tween(*cap).LocalMoveY(kCapDown, 1).Ease(Ease::OutBounce);
                cap->SetLocalEuler(Vec3(0));
            }
        }
    }
    // The toggle has no memory of who asked, so the group's current state is what tells a press
    // that turned it on from one that turned it off.
    StateChange(GroupIsOn() ? TriState::activated : TriState::idle);
}

void TriggerObject::ActivatedStep() {
    if (_Type == MyTriggerType::Button) {
        for (const Ref<SpriteRenderer>& r : _MyRenderersList)
            if (r) {
                Tweens::Kill(*r, true);
                Tweens::Kill(r->Object(), true);
                Tween(r->Object()).Scale(_DefaultScale, 0.5f);
                Tween(*r).Fade(1, 0.05f);
            }
    } else if (IsPressButton()) {
        if (SceneObject* cap = Cap()) {
            if (_ResetMode == MyListenerReset::Switch) {
                cap->SetLocalPosition({0, kCapLever, 0});
                // The on side of the lever is -15 degrees, opposite the +15 that the reset, idle
                // and down steps turn it to.
                Tween(*cap).LocalRotate({0, 0, -kLeverAngle}, 1).Ease(Ease::OutBounce);
            } else {
                cap->SetLocalPosition({0, kCapDown, 0});
                cap->SetLocalEuler(Vec3(0));
            }
            // Cap() returned an object, so entry 0 of the list is known to be set here.
            Tween(*_MyRenderersList[0]).Fade(1, 0.05f);
        }
    }
    bool visible = _Type == MyTriggerType::Button || _Type == MyTriggerType::PressButton;
    switch (_ResetMode) {
        // The trigger stays in activated, where touches are accepted for Switch alone, so a
        // NoReset button stays spent until a reset or until something else toggles its group off.
        case MyListenerReset::NoReset:
            if (visible)
                for (const Ref<SpriteRenderer>& r : _MyRenderersList)
                    if (r) Tween(*r).Fade(0.1f, 1);
            break;
        case MyListenerReset::Timed:
            // ActivateGroupNow flips the group rather than clearing it, so without this test a
            // group that is already off would be turned on. The call also sends this trigger back
            // down, and from there to idle.
            if (GroupIsOn()) _Manager->ActivateGroupNow(GroupNumber());
            if (visible) Pulse(0.5f, 0.25f, true);
            break;
        case MyListenerReset::Switch:
            if (visible)
                for (const Ref<SpriteRenderer>& r : _MyRenderersList)
                    if (r) {
                        Tweens::Kill(*r, true);
                        Tween(*r).Fade(1, 0.1f);
                    }
            break;
        case MyListenerReset::OnPressed:
            if (visible) Pulse(1, 0.7f, false);
            break;
    }
}

// ---- touches ---------------------------------------------------------------------------------------

void TriggerObject::OnOverlapBegin(Collider2D& other) {
    if (_Type == MyTriggerType::NoTrigger || !PipTouch::FlyingPip(other) || !CanTrigger) return;
    // Touches during down are ignored. A Switch takes one in activated as well, which is how the
    // next touch turns its group off.
    bool acceptsNow = _CurrentState == TriState::idle ||
                      (_CurrentState == TriState::activated && _ResetMode == MyListenerReset::Switch);
    TriggerGroupManager* manager = _Manager.Get();
    if (!acceptsNow || !manager) return;
    manager->ActivateGroupNow(GroupNumber());
    // Blocks the trigger until the overlap ends and kRearmTime has passed, so resting on a Switch
    // does not flip it back and forth.
    CanTrigger = false;
}

void TriggerObject::OnOverlapEnd(Collider2D&) {
    if (_Type == MyTriggerType::NoTrigger) return;
    if (!CanTrigger) StartRoutine(Rearm());
    // OnPressed holds the group on only for as long as it is touched. The test keeps this toggle
    // from turning on a group that is already off.
    if (_ResetMode == MyListenerReset::OnPressed && GroupIsOn()) _Manager->ActivateGroupNow(GroupNumber());
}

ResumableRoutine TriggerObject::Rearm() {
    co_await Seconds(kRearmTime);
    CanTrigger = true;
}
