/*
 * Connects a component to the scene world, which runs its callbacks, routines and delayed calls.
 * The component holds back-pointers to its object and its type: position and tags are answered by
 * the object, and actions are looked up by name in the type. A change of the enabled flag is
 * passed to the world's Sync, while routines start only on a live component.
 */
#include "platform/SceneComponent.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/scene/SceneWorld.h"

// The world keeps plain pointers to components in its callback lists, so this one must leave them
// before its memory goes. TryGet allows for there being no world.
SceneComponent::~SceneComponent() {
    if (SceneWorld* world = SceneWorld::TryGet()) {
        for (auto which :
             {ComponentCallback::Frame, ComponentCallback::AfterFrame, ComponentCallback::PhysicsStep})
            world->List(which).Remove(this);
        world->StopAllOf(Id());
    }
}

std::string SceneComponent::Path() const {
    return (_object ? _object->Path() : std::string("(no object)")) + ":" + (_type ? _type->name : "?");
}

void SceneComponent::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before the object is built only the flag is stored; SceneObject::UpdateActivity syncs the
    // components once the object turns active.
    if (_object && _object->_built) SceneWorld::Get().Sync(this);
}

bool SceneComponent::IsActive() const { return _live; }

bool SceneComponent::HasTag(std::string_view tag) const { return _object->HasTag(tag); }
Vec3 SceneComponent::Position() const { return _object->Position(); }
void SceneComponent::SetPosition(Vec3 position) { _object->SetPosition(position); }

RoutineHandle SceneComponent::StartRoutine(ResumableRoutine routine) {
    // A component that is not live gets an empty handle, and the routine is dropped without being
    // started.
    if (!_live) return {};
    return SceneWorld::Get().Start(this, std::move(routine));
}

void SceneComponent::StopRoutine(RoutineHandle& handle) {
    if (SceneWorld* world = SceneWorld::TryGet()) world->Stop(handle);
    handle = {};
}

void SceneComponent::StopAllRoutines() { SceneWorld::Get().StopAllOf(Id()); }

void SceneComponent::CallLater(std::string_view action, float seconds) {
    // The name is checked now, so a wrong one fails at the caller and not when the time comes. At
    // time 10 with 1.5 seconds, the call is due at 11.5.
    if (!_type->FindAction(action))
        throw std::invalid_argument(fmt::format("{} has no action '{}' to call later", _type->name, action));
    SceneWorld::Get().CallLater(this, std::string(action), Time::time + seconds);
}

bool SceneComponent::Call(std::string_view action, std::span<const DataNode> args) {
    const ActionInfo* a = _type->FindAction(action);
    if (!a) return false;
    LoadContext ctx;
    ctx.immediate = true;
    ctx.object = _object;
    ctx.scene = _object->GetScene();
    a->invoke(_type->fromComponent(this), args, ctx);
    return true;
}

// The base versions mark the type as one that does not use the callback, so that no component of it
// is visited for it again.
void SceneComponent::OnFrame() {
    // The bit sits on the TypeInfo shared by all components of the type, so an override must not
    // call this base version.
    _type->callbacksSkipped |= 1u << static_cast<int>(ComponentCallback::Frame);
}
void SceneComponent::OnShown() { _type->callbacksSkipped |= kShownSkipped; }
void SceneComponent::OnHidden() { _type->callbacksSkipped |= kHiddenSkipped; }
void SceneComponent::OnAfterFrame() {
    _type->callbacksSkipped |= 1u << static_cast<int>(ComponentCallback::AfterFrame);
}
void SceneComponent::OnPhysicsStep() {
    _type->callbacksSkipped |= 1u << static_cast<int>(ComponentCallback::PhysicsStep);
}
