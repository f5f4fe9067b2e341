#include "platform/scene/PlatformTypes.h"

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Resources.h"
#include "platform/SceneComponent.h"
#include "platform/Time.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/save/SaveSystem.h"

void RegisterPlatformTypes() {
    RegisterRecord<Time>("Time");
    RegisterRecord<Application>("Application");
    RegisterRecord<Screen>("Screen");
    RegisterAudioTypes();
    RegisterPhysicsTypes();
}

void InstallPlatformSystems(App& app) {
    app.AddSystem(std::make_unique<PhysicsSystem>());
    app.AddSystem(std::make_unique<SaveSystem>(app.Options().saveDir));
    app.AddSystem(std::make_unique<AudioSystem>());
}
