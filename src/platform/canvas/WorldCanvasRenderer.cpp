/*
 * Gives a world canvas a shape for culling and passes its drawing on to the canvas system.
 * BuildShape and Submit look the canvas up on their own object each time and do nothing without
 * one.
 */
#include "platform/canvas/WorldCanvasRenderer.h"

#include "platform/Canvas.h"
#include "platform/RenderPass.h"
#include "platform/canvas/CanvasSystem.h"

void WorldCanvasRenderer::BuildShape(Geometry& out) const {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas) return;
    Vec2 s = canvas->referenceSize;
    Vec3 corners[4] = {canvas->CanvasToWorld({0, 0}), canvas->CanvasToWorld({s.x, 0}),
                       canvas->CanvasToWorld(s), canvas->CanvasToWorld({0, s.y})};
    Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The corners run around the rectangle in the same order as the texture coordinates, from the
    // canvas origin.
    out.AddQuad(corners, uvs, glm::u8vec4(0));
}

void WorldCanvasRenderer::Submit(RenderPass& pass) {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActive() || canvas->space != CanvasSpace::World || !App::Exists()) return;
    if (CanvasSystem* system = App::Current().System<CanvasSystem>()) system->SubmitWorld(*canvas, pass);
}
