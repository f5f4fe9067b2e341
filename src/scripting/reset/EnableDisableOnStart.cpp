#include "scripting/reset/EnableDisableOnStart.h"

#include "platform/SceneObject.h"

void EnableDisableOnStart::Describe(Type<EnableDisableOnStart>& type) {
    type.FIELD(objects).FIELD(EnableOnStart);
    type.ACTION(Init).ACTION(DisableAll);
}

void EnableDisableOnStart::Init() {
    // Subscribes to the run's restart broadcast here once it exists (removed first, so never twice).
    for (const Ref<SceneObject>& o : objects)
        if (o) o->SetActive(EnableOnStart);
}

void EnableDisableOnStart::OnDisabled() {
    // Leaves the restart broadcast here.
}

void EnableDisableOnStart::DisableAll() {
    for (const Ref<SceneObject>& o : objects)
        if (o) o->SetActive(false);
}
