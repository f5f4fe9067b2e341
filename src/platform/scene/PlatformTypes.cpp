#include "platform/scene/PlatformTypes.h"

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform/SceneComponent.h"
#include "platform/Time.h"

void RegisterPlatformTypes() {
    RegisterRecord<Time>("Time");
    RegisterRecord<Application>("Application");
    RegisterRecord<Screen>("Screen");
}

void InstallPlatformSystems(App& app) { (void)app; }
