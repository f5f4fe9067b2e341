#pragma once
// The pip's eight rays from its centre, cast every physics step: up, down, left, right and the
// diagonals. Triggers are never seen.
#include <array>
#include <vector>

#include "flight/pip/RayInformation.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneComponent.h"

class EnvironmentRaycaster : public SceneComponent {
public:
    static void Describe(Type<EnvironmentRaycaster>& type) {
        type.FIELD(RayDistance).FIELD(mask).ACTION(CastRays);
    }

    /// Casts every ray from the pip's position and names the four axis rays.
    void CastRays();
    const std::vector<RayInformation>& GetRaysInformation() const { return rayInformation; }
    std::vector<RayInformation>& GetRaysInformation() { return rayInformation; }

    /// Nominal length, doubled for the axis rays; the casts themselves use fixed lengths.
    float RayDistance = 10;
    /// Layers the rays hit. The pip's own layer is taken out at start, so the rays never see the pip.
    uint32_t mask = Physics2D::kAllLayers;

    std::vector<RayInformation> rayInformation;
    // Named once the rays are made, with their first cast, at start; null before, read as rays
    // without a hit.
    RayInformation* groundRay = nullptr;
    RayInformation* rightRay = nullptr;
    RayInformation* leftRay = nullptr;
    RayInformation* topRay = nullptr;
    Ref<Rigidbody2D> RB2D;

private:
    void OnStart() override;
    void MakeRays();
    void NameRays();
    Vec2 Origin() const;
};
