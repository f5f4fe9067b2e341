/*
 * Gives every listed object the same active state; Init also registers itself for the reset event,
 * so each restart runs it again until OnDisabled withdraws it.
 */
#include "scripting/reset/EnableDisableOnStart.h"

#include "core/game/Globals.h"
#include "platform/SceneObject.h"

void EnableDisableOnStart::Describe(Type<EnableDisableOnStart>& type) {
    type.FIELD(objects).FIELD(EnableOnStart);
    type.ACTION(Init).ACTION(DisableAll);
}

void EnableDisableOnStart::Init() {
    if (Globals* globals = Globals::GameGlobals.Get()) {
        globals->OnResetEvent.Remove(this, &EnableDisableOnStart::Init);
        globals->OnResetEvent.Add(this, &EnableDisableOnStart::Init);
    }
    for (const Ref<SceneObject>& o : objects)
        if (o) o->SetActive(EnableOnStart);
}

void EnableDisableOnStart::OnDisabled() {
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Remove(this, &EnableDisableOnStart::Init);
}

// Switches off whatever EnableOnStart says; with EnableOnStart true, the next restart switches the
// objects on again.
void EnableDisableOnStart::DisableAll() {
    for (const Ref<SceneObject>& o : objects)
        if (o) o->SetActive(false);
}
