#pragma once
// An obstacle the pip's dash smashes (its object carries the tag "Obstacle_Breakable"). Once broken it
// stays broken for the life of the scene, run restarts included.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Collider2D;
class ParticleSystem;

class Obstacle_Breakable : public SceneComponent {
public:
    static void Describe(Type<Obstacle_Breakable>& type);

    /// Hides the intact look, switches the obstacle's own colliders off and bursts the rubble. Breaking
    /// again only bursts the rubble again.
    void Break();

    Ref<SceneObject> Graphic;
    Ref<ParticleSystem> BreakEffect;
    std::vector<Ref<Collider2D>> colliders;

private:
    void OnStart() override;
};
