/*
 * Holds the platform's two start-up lists: one enters its types in the registry, the other gives
 * an app its systems. Both depend on the order of their lines: a type must come after the type it
 * builds on, and a system placed higher has its turn earlier within a phase. A new type or system
 * therefore has to be put at the right place, not simply at the end.
 */
#include "platform/scene/PlatformTypes.h"

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/RenderSystem.h"
#include "platform/Resources.h"
#include "platform/SceneComponent.h"
#include "platform/Time.h"
#include "platform/animation/rig/RigAnimation.h"
#include "platform/animation/timeline/Animator.h"
#include "platform/animation/timeline/TimelinePlayer.h"
#include "platform/animation/tween/TweenPath.h"
#include "platform/animation/tween/TweenRunner.h"
#include "platform/audio/AudioSystem.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/camera/CameraSystem.h"
#include "platform/save/SaveSystem.h"
#include "platform/services/ServiceSystem.h"
#include "platform/terrain/TerrainTypes.h"
#include "platform/text/TextSystem.h"

void RegisterPlatformTypes() {
    RegisterRecord<Time>("Time");
    RegisterRecord<Application>("Application");
    RegisterRecord<Screen>("Screen");
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterComponent<TweenPath>("TweenPath");
    RegisterRenderTypes();
    RegisterRigTypes();  // after the renderers, whose base its renderer takes
    RegisterTimelineTypes();
    RegisterTextTypes();
    RegisterTerrainTypes();
    RegisterCanvasTypes();
    RegisterServiceTypes();
    RegisterCameraTypes();
}

// The app takes ownership of the systems it is handed here.
void InstallPlatformSystems(App& app) {
    app.AddSystem(std::make_unique<PhysicsSystem>());
    // The folder is read from the options at this moment, so they must be filled in before the
    // systems are installed.
    app.AddSystem(std::make_unique<SaveSystem>(app.Options().saveDir));
    // The frame's animation phase runs tweens, then timelines, animators and rigs, in this order.
    app.AddSystem(std::make_unique<TweenRunner>());
    app.AddSystem(std::make_unique<TimelineSystem>());
    app.AddSystem(std::make_unique<AnimatorSystem>());
    app.AddSystem(std::make_unique<RigSystem>());
    app.AddSystem(std::make_unique<AudioSystem>());
    InstallRenderSystem(app);
    app.AddSystem(std::make_unique<TextSystem>());
    app.AddSystem(std::make_unique<CanvasSystem>());
    InstallServiceSystem(app);  // after the canvas, so that gestures never see a touch it has taken
    InstallCameraSystem(app);
}
