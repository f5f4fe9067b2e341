#pragma once
// Tells objects when a renderer of theirs comes into some camera's sight or leaves the sight of every
// camera (SceneComponent::OnShown and OnHidden), looked at once a frame after everything has moved
// and been drawn. Only objects with a component that listens are looked at: a type whose OnShown and
// OnHidden both turned out to be the base ones is not asked again. The renderers whose objects listen
// are listed again only when a component has been put on some object or a type has turned out not to
// listen, so a frame looks at those few, not at every renderer.
#include <utility>
#include <vector>

#include "platform/App.h"
#include "platform/CameraView.h"

class Renderer;
class SceneObject;

class VisibilitySystem : public AppSystem {
public:
    VisibilitySystem();
    ~VisibilitySystem() override;
    void EndFrame() override;
    /// Drops what was known of a renderer that goes away.
    static void Forget(const Renderer* renderer);

private:
    /// True when some component's type turned out not to listen while it was told.
    static bool Tell(SceneObject& object, bool seen);
    bool Seen(const Renderer& renderer) const;
    void ListListening();
    // The active cameras' culling masks and sight, taken once a frame.
    std::vector<std::pair<int, Frustum>> _views;
    // Each renderer looked at so far, by address, with whether it was seen; kept sorted.
    std::vector<std::pair<const Renderer*, bool>> _known;
    // The renderers on objects that listen, in the order of the renderer list, and the count of
    // components added when they were listed.
    std::vector<Renderer*> _listening;
    uint64_t _listedAt = 0;
    bool _listed = false;
};
