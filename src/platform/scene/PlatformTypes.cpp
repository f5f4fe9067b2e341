#include "platform/scene/PlatformTypes.h"

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/RenderSystem.h"
#include "platform/Resources.h"
#include "platform/SceneComponent.h"
#include "platform/Time.h"
#include "platform/animation/tween/TweenPath.h"
#include "platform/animation/tween/TweenRunner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/save/SaveSystem.h"

void RegisterPlatformTypes() {
    RegisterRecord<Time>("Time");
    RegisterRecord<Application>("Application");
    RegisterRecord<Screen>("Screen");
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterComponent<TweenPath>("TweenPath");
    RegisterRenderTypes();
}

void InstallPlatformSystems(App& app) {
    app.AddSystem(std::make_unique<PhysicsSystem>());
    app.AddSystem(std::make_unique<SaveSystem>(app.Options().saveDir));
    app.AddSystem(std::make_unique<AudioSystem>());
    app.AddSystem(std::make_unique<TweenRunner>());
    InstallRenderSystem(app);
}
