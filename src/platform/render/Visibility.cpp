/*
 * Tells components when their object's renderer comes into or goes out of camera view. EndFrame
 * collects the active cameras' masks and planes, tests the listed renderers against them and calls
 * Tell when the answer differs from the remembered one. The lists hold raw renderer pointers, so
 * Forget has to remove a renderer before it dies.
 */
#include "platform/render/Visibility.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "platform/render/RendererList.h"
#include "platform/scene/ComponentsAdded.h"
#include "platform/scene/SceneWorld.h"

namespace {
// The system constructed last, through which Forget finds the lists.
VisibilitySystem* g_current = nullptr;

// One component with either callback still unskipped is enough.
bool Listens(const SceneObject& object) {
    for (const auto& c : object.Components())
        if ((c->GetType().callbacksSkipped & kVisibilitySkipped) != kVisibilitySkipped) return true;
    return false;
}
}  // namespace

// Asks the cameras directly, so the answer does not depend on when EndFrame last ran.
bool Renderer::SeenByAnyCamera() const {
    if (!IsActive()) return false;
    const Bounds box = WorldBounds();
    const int layer = Object().Layer();
    for (const Camera* cam : RendererList::Cameras()) {
        if (!cam->IsActive()) continue;
        // Layer 5 is tested against mask bit 32; a layer outside 0 to 31 has no bit and passes.
        if (layer >= 0 && layer < 32 && !(cam->cullingMask & (1 << layer))) continue;
        if (cam->Sees(box)) return true;
    }
    return false;
}

VisibilitySystem::VisibilitySystem() { g_current = this; }

VisibilitySystem::~VisibilitySystem() {
    // A newer system may have taken over, and its registration must survive.
    if (g_current == this) g_current = nullptr;
}

void VisibilitySystem::Forget(const Renderer* renderer) {
    if (!g_current) return;
    auto& known = g_current->_known;
    // _known is sorted by renderer address, which this search and the one in EndFrame rely on.
    auto at = std::lower_bound(known.begin(), known.end(), std::pair{renderer, false},
                               [](const auto& a, const auto& b) { return a.first < b.first; });
    if (at != known.end() && at->first == renderer) known.erase(at);
    auto& listening = g_current->_listening;
    if (auto it = std::find(listening.begin(), listening.end(), renderer); it != listening.end())
        listening.erase(it);
}

void VisibilitySystem::ListListening() {
    _listening.clear();
    for (Renderer* renderer : RendererList::Renderers())
        if (renderer->_object && Listens(*renderer->_object)) _listening.push_back(renderer);
    // Remembered so that EndFrame relists once the count of added components has moved on.
    _listedAt = ComponentsAdded();
    _listed = true;
}

// Uses the views EndFrame has just gathered, sparing a fresh plane computation per renderer.
bool VisibilitySystem::Seen(const Renderer& renderer) const {
    if (!renderer.IsActive()) return false;
    const Bounds box = renderer.WorldBounds();
    const int layer = renderer.Object().Layer();
    for (const auto& [mask, planes] : _views) {
        if (layer >= 0 && layer < 32 && !(mask & (1 << layer))) continue;
        if (CameraView::TestBox(planes, box)) return true;
    }
    return false;
}

void VisibilitySystem::EndFrame() {
    _views.clear();
    for (const Camera* cam : RendererList::Cameras())
        if (cam->IsActive()) _views.emplace_back(cam->cullingMask, cam->FrustumPlanes());
    if (!_listed || _listedAt != ComponentsAdded()) ListListening();
    // The list may change under the callbacks (a renderer that goes away leaves it); go by what was
    // there when the look began.
    bool relist = false;
    const size_t count = _listening.size();
    for (size_t i = 0; i < count && i < _listening.size(); ++i) {
        Renderer* renderer = _listening[i];
        SceneObject& object = *renderer->_object;
        const bool seen = Seen(*renderer);
        auto at =
            std::lower_bound(_known.begin(), _known.end(), std::pair<const Renderer*, bool>{renderer, false},
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        // A renderer met for the first time has no remembered state, so even one out of sight is
        // reported, as hidden.
        const bool known = at != _known.end() && at->first == renderer;
        // Nothing to tell whether it listens or not: the walk over its components waits for a change.
        if (known && at->second == seen) continue;
        if (!Listens(object)) continue;
        // Stored before the callbacks run, since they may change _known and leave this iterator
        // invalid.
        if (known)
            at->second = seen;
        else
            _known.insert(at, {renderer, seen});
        if (object.ActiveInHierarchy() && Tell(object, seen)) relist = true;
    }
    // Put off until the next EndFrame, because the list was being walked.
    if (relist) _listed = false;
}

// Returns true when a component's type came to be marked as skipping both callbacks during the
// call, which means the list may now hold objects with nobody listening.
bool VisibilitySystem::Tell(SceneObject& object, bool seen) {
    // Every component hears it, switched on or off, so that one may switch itself on in sight. The
    // list is read afresh each time, as a callback may add to it.
    bool learnt = false;
    for (size_t i = 0; i < object.Components().size(); ++i) {
        SceneComponent* c = object.Components()[i].get();
        // Read before the call, to be compared with the flags after it.
        const uint32_t before = c->GetType().callbacksSkipped & kVisibilitySkipped;
        SceneWorld::Guard(c, seen ? "OnShown" : "OnHidden", [c, seen] {
            if (seen)
                c->OnShown();
            else
                c->OnHidden();
        });
        if (before != kVisibilitySkipped &&
            (c->GetType().callbacksSkipped & kVisibilitySkipped) == kVisibilitySkipped)
            learnt = true;
    }
    return learnt;
}
