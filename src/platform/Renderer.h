#pragma once
// The base of everything drawn in the world. A renderer submits its shape to the camera's queue each
// frame it is active; the material is a shared asset, while "_Cutoff" and "_Hue" set here belong to
// this renderer alone (they travel in its vertices, so renderers sharing a material still batch). Any
// other property set here gives the renderer its own copy of the material, as a per-renderer instance.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DrawQueue.h"
#include "platform/Material.h"
#include "platform/SceneComponent.h"

class RenderPass;
class SortingGroup;

class Renderer : public SceneComponent {
public:
    static void Describe(Type<Renderer>& type) {
        type.FIELD(material).FIELD(sortingLayer).FIELD(sortingOrder);
    }

    /// Shared; null draws with the plain unlit sprite material.
    Material* material = nullptr;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    void SetMaterialFloat(std::string_view name, float value);
    float GetMaterialFloat(std::string_view name) const;
    void SetMaterialColor(std::string_view name, Color value);
    void SetMaterialTextureOffset(std::string_view name, Vec2 offset);
    /// This renderer's own copy of its material, made on first use from the shared one; a later
    /// change of `material` drops the copy.
    Material& OwnMaterial();
    /// What the renderer draws with now.
    const Material* DrawMaterial() const;

    /// The world-space box of its shape as it stands now, for visibility tests.
    virtual Bounds WorldBounds() const;
    /// Whether some active camera whose culling mask takes its layer sees it as it stands now; never
    /// while it or its object is switched off.
    bool SeenByAnyCamera() const;

    /// Appends its shape in world space.
    virtual void BuildShape(Geometry& out) const = 0;
    /// Adds its shape to the pass: by default BuildShape with ShapeTexture and ShapeColor.
    virtual void Submit(RenderPass& pass);
    /// Moves on by `seconds` of game time (particles, trails). Called only while active.
    virtual void Advance(float seconds) { (void)seconds; }

    ~Renderer() override;

protected:
    Renderer();
    virtual const Texture* ShapeTexture() const { return nullptr; }
    virtual Color ShapeColor() const { return Colors::White; }
    virtual MaskInteraction ShapeMask() const { return MaskInteraction::None; }
    /// The draw state for this renderer, sorted by its layer and order (or its sorting group's).
    DrawState State(const RenderPass& pass) const;

private:
    std::optional<float> _cutoff, _hue;
    std::unique_ptr<Material> _own;
    const Material* _ownFrom = nullptr;

    // The sort key's lookups, kept between frames: the layer ranks found by name (looked up again
    // when the name or the project's settings change) and the sorting group above, searched again
    // when this object's placement changes (which reparenting does) or any group comes or goes.
    struct RankedLayer {
        std::string name;
        int rank = 0;
        uint32_t settings = 0;
        bool known = false;
    };
    mutable RankedLayer _layer, _groupLayer;
    mutable const SortingGroup* _group = nullptr;
    mutable uint32_t _groupSeenVersion = 0, _groupSeenGeneration = 0;
    mutable bool _groupKnown = false;
    int Rank(const RenderPass& pass, RankedLayer& cache, const std::string& name) const;
};
