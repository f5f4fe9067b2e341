#include "platform/SpriteRenderer.h"

#include "platform/RenderPass.h"
#include "platform/SceneObject.h"
#include "platform/SpriteMask.h"

void SpriteRenderer::BuildShape(Geometry& out) const {
    if (!sprite) return;
    SpriteShape::Build(*sprite, {drawMode, size, flipX, flipY, Colors::White}, Object().WorldMatrix(), out);
}

void SpriteMask::BuildShape(Geometry& out) const {
    if (!sprite) return;
    SpriteShape::Build(*sprite, {}, Object().WorldMatrix(), out);
}

void SpriteMask::Submit(RenderPass& pass) {
    pass.scratch.Clear();
    BuildShape(pass.scratch);
    pass.queue.SubmitMask(sprite ? sprite->texture : nullptr, pass.scratch, alphaCutoff);
}
