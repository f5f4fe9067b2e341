#include "platform/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <utility>

#include "platform/Binding.h"
#include "platform/Camera.h"
#include "platform/CanvasImage.h"
#include "platform/DrawTotals.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/RenderPass.h"
#include "platform/RenderSettings.h"
#include "platform/RenderTarget.h"
#include "platform/SceneObject.h"
#include "platform/ScreenEffectStack.h"
#include "platform/SortingGroup.h"
#include "platform/Sprite.h"
#include "platform/SpriteMask.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture.h"
#include "platform/Time.h"
#include "platform/TrailRenderer.h"
#include "platform/host/FreedMemory.h"
#include "platform/render/ReleaseSchedule.h"
#include "platform/render/RenderAssetLoaders.h"
#include "platform/render/RendererList.h"
#include "platform/render/Visibility.h"
#include "platform/scene/SceneWorld.h"

namespace {
RenderSystem* current = nullptr;
}

struct RenderSystem::Inside {
    // Made at the first drawn frame, when a GL context is sure to be current.
    std::unique_ptr<DrawQueue> queue;
    std::unique_ptr<ScreenEffectPass> effects;
    std::unique_ptr<RenderTarget> effectTarget;  // the picture of a camera with screen effects
    Geometry scratch;
    std::vector<Camera*> cameras;
    ReleaseSchedule releases{kReleaseAfterSeconds, kReleaseAfterFrames, kReleaseCoveredAfterFrames};
    // What closed screens drew, let go of at `frame` and `time`: given back once both have passed by
    // the seconds and frames of a release, if nothing has drawn it since.
    struct LettingGo {
        std::vector<const Texture*> textures;
        uint64_t frame = 0;
        double time = 0;
    };
    std::vector<LettingGo> lettingGo;
};

RenderSystem::RenderSystem() : _in(std::make_unique<Inside>()) {
    current = this;
    // Shapes built for the queue pass through here (a burst of particles is the largest), so a
    // burst bigger than any before does not grow it in play.
    _in->scratch.vertices.reserve(4096);
    _in->scratch.indices.reserve(6144);
}

RenderSystem::~RenderSystem() {
    if (current == this) current = nullptr;
    ForgetAtlasPages();
}

RenderSystem* RenderSystem::Current() { return current; }

void RenderSystem::Animate() {
    float dt = Time::deltaTime;
    // A renderer may destroy nothing here, but its Advance may throw: report it and go on.
    auto& renderers = RendererList::Renderers();
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderer* r = renderers[i];
        if (!r->IsActive()) continue;
        try {
            r->Advance(dt);
        } catch (const std::exception& e) {
            Log::Fault(r->Path(), e.what());
        }
    }
}

void RenderSystem::Draw() {
    App& app = App::Current();
    if (!app.Options().graphics || !app.drawEnabled) return;
    _drawn = true;
    _frameDrawCalls = 0;
    _frameOwnSeconds = 0;
    auto& cameras = _in->cameras;
    cameras.clear();
    for (Camera* c : RendererList::Cameras())
        if (c->IsActive()) cameras.push_back(c);
    // By depth, ties in creation order; an insertion sort, since a stable sort would allocate.
    for (size_t i = 1; i < cameras.size(); ++i)
        for (size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j)
            std::swap(cameras[j], cameras[j - 1]);
    if (cameras.empty()) {
        RenderTarget::BindScreen(Screen::width, Screen::height);
        CameraView whole;
        whole.screenSize = {Screen::width, Screen::height};
        if (!_in->queue) _in->queue = std::make_unique<DrawQueue>();
        _in->queue->Begin(whole);
        _in->queue->Clear(Colors::Black);
    }
    for (Camera* c : cameras) DrawCamera(*c);
    _lastDrawCalls = _frameDrawCalls;
    _lastOwnSeconds = _frameOwnSeconds;
}

void RenderSystem::EndFrame() {
    // Pictures being prepared go up a few rows a frame, whether or not this frame was drawn.
    if (Texture::PreparingCount() && App::Current().Options().graphics)
        Texture::UploadPrepared(kUploadSeconds);
    if (!std::exchange(_drawn, false)) return;
    // Shaders are built ahead, one a drawn frame from the first, so that the first shape or screen
    // effect that needs one does not build it in a frame of play.
    if (!_warm && _in->queue) {
        if (!_in->effects)
            _in->effects = std::make_unique<ScreenEffectPass>();
        else
            _warm = !_in->queue->WarmUp();
    }
    // Built in buffers that keep their room, so that a frame like the last allocates nothing.
    SceneWorld::Get().OpenScenes(_sceneList);
    std::string& open = _openScenesNow;
    open.clear();
    for (Scene* scene : _sceneList) {
        open += scene->Name();
        open += ',';
    }
    uint64_t frame = Texture::DrawnFrames();
    if (open != _openScenes) {
        std::swap(_openScenes, open);
        _in->releases.Changed(frame + 1, Time::unscaledTime);
    }
    bool released = false;
    while (uint64_t since = _in->releases.Due(frame, Time::unscaledTime)) {
        Texture::ReleaseUndrawnSince(since);
        released = true;
    }
    for (auto& let : _in->lettingGo) {
        if (frame < let.frame + kReleaseAfterFrames || Time::unscaledTime < let.time + kReleaseAfterSeconds)
            continue;
        released = Texture::ReleaseUndrawnOf(let.textures, let.frame) > 0 || released;
        let.textures.clear();
    }
    std::erase_if(_in->lettingGo, [](const Inside::LettingGo& let) { return let.textures.empty(); });
    // The scenes left behind, their pictures and the reader's buffers are free by now.
    if (released) GiveBackFreedMemory();
    Texture::EndDrawnFrame();
}

void RenderSystem::Covered() { _in->releases.Covered(Texture::DrawnFrames()); }

void RenderSystem::WantArtUnder(const SceneObject& root) {
    if (!App::Exists() || !App::Current().Options().graphics || !App::Current().Options().readArtAhead)
        return;
    auto want = [](const Sprite* sprite) {
        if (sprite && sprite->texture) sprite->texture->Want();
    };
    for (const CanvasImage* image : root.GetComponentsInChildren<CanvasImage>(true)) want(image->sprite);
    for (const SpriteRenderer* r : root.GetComponentsInChildren<SpriteRenderer>(true)) want(r->sprite);
}

void RenderSystem::LetGoOfArtUnder(const SceneObject& root) {
    RenderSystem* system = Current();
    if (!system || !App::Current().Options().graphics || !App::Current().Options().readArtAhead) return;
    // Closed in this frame's update: what this frame draws is drawn by others.
    Inside::LettingGo let{{}, Texture::DrawnFrames(), Time::unscaledTime};
    auto add = [&let](const Sprite* sprite) {
        if (sprite && sprite->texture &&
            std::find(let.textures.begin(), let.textures.end(), sprite->texture) == let.textures.end())
            let.textures.push_back(sprite->texture);
    };
    for (const CanvasImage* image : root.GetComponentsInChildren<CanvasImage>(true)) add(image->sprite);
    for (const SpriteRenderer* r : root.GetComponentsInChildren<SpriteRenderer>(true)) add(r->sprite);
    if (!let.textures.empty()) system->_in->lettingGo.push_back(std::move(let));
}

void RenderSystem::DrawCamera(Camera& camera) {
    if (!App::Exists() || !App::Current().Options().graphics) return;
    auto& in = *_in;
    if (!in.queue) in.queue = std::make_unique<DrawQueue>();
    CameraView view = camera.View();
    const ScreenEffectStack* stack = camera.GetComponent<ScreenEffectStack>();
    bool effects = stack && stack->IsActive() && stack->profile && !camera.targetTexture;
    if (camera.targetTexture) {
        camera.targetTexture->Bind();
    } else if (effects) {
        if (!in.effectTarget || in.effectTarget->Width() != Screen::width ||
            in.effectTarget->Height() != Screen::height)
            in.effectTarget =
                std::make_unique<RenderTarget>(std::max(Screen::width, 1), std::max(Screen::height, 1));
        in.effectTarget->Bind();
    } else {
        RenderTarget::BindScreen(Screen::width, Screen::height);
    }

    DrawQueue& queue = *in.queue;
    queue.Begin(view, RenderSettings::Ambient());
    if (camera.clearFlags != CameraClear::Nothing) queue.Clear(camera.backgroundColor);
    if (camera.clearFlags == CameraClear::Skybox && RenderSettings::skybox) {
        // A gradient across the back of the view, behind everything.
        float d = camera.farClip * 0.95f;
        Color top = RenderSettings::skybox->GetColor("_SkyColor1", camera.backgroundColor);
        Color bottom = RenderSettings::skybox->GetColor("_SkyColor2", camera.backgroundColor);
        in.scratch.Clear();
        Vec3 corners[4] = {view.ViewportToWorld({0, 0, d}), view.ViewportToWorld({1, 0, d}),
                           view.ViewportToWorld({1, 1, d}), view.ViewportToWorld({0, 1, d})};
        Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        in.scratch.AddQuad(corners, uvs, ColorBytes(bottom));
        in.scratch.vertices[2].color = in.scratch.vertices[3].color = ColorBytes(top);
        queue.Submit({.key = {.layer = INT_MIN}}, in.scratch);
    }
    RenderPass pass{queue, view, in.scratch};
    auto submitStart = std::chrono::steady_clock::now();
    auto& renderers = RendererList::Renderers();
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderer* r = renderers[i];
        if (!r->IsActive()) continue;
        int layer = r->Object().Layer();
        if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1 << layer))) continue;
        double filled = DrawTotals::fillPixels;
        try {
            r->Submit(pass);
        } catch (const std::exception& e) {
            Log::Fault(r->Path(), e.what());
        }
        if (DrawTotals::fillBy && DrawTotals::fillPixels > filled)
            DrawTotals::fillBy->emplace_back(r->Path(), DrawTotals::fillPixels - filled);
    }
    _frameOwnSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - submitStart).count();
    queue.Flush();
    _frameDrawCalls += queue.Stats().drawCalls;
    _frameOwnSeconds += queue.Stats().prepareSeconds;
    if (effects) {
        if (!in.effects) in.effects = std::make_unique<ScreenEffectPass>();
        RenderTarget::BindScreen(Screen::width, Screen::height);
        double filled = DrawTotals::fillPixels;
        in.effects->Draw(in.effectTarget->ColorTexture(), stack->profile->Settings());
        ++_frameDrawCalls;
        if (DrawTotals::fillBy && DrawTotals::fillPixels > filled)
            DrawTotals::fillBy->emplace_back(camera.Path() + " (screen effects)",
                                             DrawTotals::fillPixels - filled);
    }
}

void RegisterRenderTypes() {
    AddRenderAssetLoaders();
    RegisterRecord<RenderSettings>("RenderSettings");
    RegisterRecord<ParticleBurst>("ParticleBurst");
    RegisterDataAsset<ScreenEffectProfile>("ScreenEffectProfile");
    RegisterComponent<Renderer>("Renderer");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<SpriteMask>("SpriteMask");
    RegisterComponent<SortingGroup>("SortingGroup");
    RegisterComponent<Camera>("Camera");
    RegisterComponent<ScreenEffectStack>("ScreenEffectStack");
    RegisterComponent<ParticleSystem>("ParticleSystem");
    RegisterComponent<LineRenderer>("LineRenderer");
    RegisterComponent<TrailRenderer>("TrailRenderer");
    RegisterComponent<MeshFilter>("MeshFilter");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
}

void InstallRenderSystem(App& app) {
    auto system = std::make_unique<RenderSystem>();
    RenderSystem* raw = system.get();
    app.AddSystem(std::move(system));
    app.AddSystem(std::make_unique<VisibilitySystem>());
    Binding::AddStat("textures", [] { return (long long)Texture::LiveCount(); });
    Binding::AddStat("draws", [raw] { return (long long)raw->LastDrawCalls(); });
}
