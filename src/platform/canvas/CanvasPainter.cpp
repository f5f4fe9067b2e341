/*
 * Turns the item list of a layout into textured triangles. SubmitItem builds the geometry for an
 * image, rig or text and is shared by both ways of drawing, which differ in how canvas points map
 * to the world and where the shapes go. Screen canvases go through a queue owned by the painter,
 * flushed whenever the clip changes; world canvases join the queue of a render pass and sort there
 * with their canvas's layer, order and depth. The mesh and geometry buffers are reused from shape
 * to shape, so each must be cleared or rebuilt before it is filled.
 */
#include "platform/canvas/CanvasPainter.h"

#include <GLES3/gl3.h>

#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasRig.h"
#include "platform/CanvasText.h"
#include "platform/DrawTotals.h"
#include "platform/RenderPass.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "platform/text/FontFamily.h"
#include "platform/text/GlyphTexture.h"

namespace {
Vec2 Apply(const glm::mat3& m, Vec2 p) {
    Vec3 r = m * Vec3(p, 1);
    return {r.x, r.y};
}

// The texture coordinates follow the corner order: lower left, lower right, upper right, upper
// left.
void AddQuad(Geometry& g, const Vec3 (&corners)[4], Vec2 uvMin, Vec2 uvMax, glm::u8vec4 color) {
    Vec2 uvs[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    g.AddQuad(corners, uvs, color);
}

// Exact comparison works because items below the same clipping object carry copies of one
// rectangle. Two unclipped items match whatever their rectangles hold.
bool SameClip(const CanvasItem& a, const CanvasItem& b) {
    if (a.clipped != b.clipped) return false;
    return !a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
                          a.clip.height == b.clip.height);
}
}  // namespace

CanvasPainter::CanvasPainter() = default;
CanvasPainter::~CanvasPainter() = default;

template <class Map, class Submit>
void CanvasPainter::SubmitItem(const CanvasItem& item, const Map& toWorld, DrawState state,
                               const Submit& submit) {
    // The item's alpha touches only the alpha channel, so fading leaves the colours as they are.
    Color multiply = item.tint * Color(1, 1, 1, item.alpha);
    auto corners = [&](Vec2 lo, Vec2 hi, Vec3(&out)[4]) {
        Vec2 c[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
        for (int i = 0; i < 4; ++i) out[i] = toWorld(Apply(item.toCanvas, c[i]));
    };
    if (const CanvasImage* image = item.image) {
        ImageShape shape;
        shape.rect = item.rect;
        const Sprite* sprite = image->sprite;
        // Without a sprite the shape keeps its default coordinates and is submitted without a
        // texture.
        if (sprite) {
            shape.uvMin = sprite->uvMin;
            shape.uvMax = sprite->uvMax;
            shape.spritePixels = {sprite->pixels.width, sprite->pixels.height};
            shape.border = sprite->border;
        }
        shape.mode = image->mode;
        shape.pixelScale = image->pixelScale;
        shape.fillMethod = image->fillMethod;
        shape.fillOrigin = image->fillOrigin;
        shape.fillAmount = image->fillAmount;
        shape.fillClockwise = image->fillClockwise;
        shape.preserveAspect = image->preserveAspect;
        BuildImageMesh(shape, _mesh);
        if (_mesh.indices.empty()) return;
        Color c = image->color * multiply;
        if (c.a <= 0) return;
        _geometry.Clear();
        glm::u8vec4 bytes = ColorBytes(c);
        for (size_t i = 0; i < _mesh.positions.size(); ++i) {
            DrawVertex v;
            v.position = toWorld(Apply(item.toCanvas, _mesh.positions[i]));
            v.uv = _mesh.uvs[i];
            v.color = bytes;
            _geometry.vertices.push_back(v);
        }
        _geometry.indices.assign(_mesh.indices.begin(), _mesh.indices.end());
        state.material = image->DrawMaterial();
        state.texture = sprite ? sprite->texture : nullptr;
        // A negative value means the image sets none, and the state keeps what it had.
        if (image->cutoff >= 0) state.cutoff = image->cutoff;
        if (image->hue >= 0) state.hue = image->hue;
        submit(state, _geometry);
        return;
    }
    if (const CanvasRig* rig = item.rig) {
        const RigDrawList* list = rig->BuildList();
        Color c = rig->color * multiply;
        if (!list || c.a <= 0) return;
        state.material = rig->material;
        // A run of slots on one page goes as one shape; the queue keeps submissions in order, so the
        // draw order of the slots holds across runs.
        size_t at = 0;
        // Pages A, A, B, A give three shapes. The inner loop always takes at least the part that
        // chose the texture, so the outer loop advances every time.
        while (at < list->items.size()) {
            const Sprite* first = rig->FindSprite(list->items[at].sprite);
            const Texture* texture = first ? first->texture : nullptr;
            _geometry.Clear();
            for (; at < list->items.size(); ++at) {
                const RigDrawItem& part = list->items[at];
                const Sprite* sprite = rig->FindSprite(part.sprite);
                if ((sprite ? sprite->texture : nullptr) != texture) break;
                auto base = static_cast<uint32_t>(_geometry.vertices.size());
                for (uint32_t v = part.firstVertex; v < part.firstVertex + part.vertexCount; ++v) {
                    const RigVertex& rv = list->vertices[v];
                    DrawVertex dv;
                    dv.position = toWorld(Apply(item.toCanvas, rig->ToRect(rv.position, item.rect)));
                    dv.uv = rv.uv;
                    dv.color = ColorBytes(rv.color * c);
                    _geometry.vertices.push_back(dv);
                }
                // Indices count from the start of the whole list and are shifted to this shape:
                // with firstVertex 40 and base 8, index 42 becomes 10.
                for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
                    _geometry.indices.push_back(base + list->indices[i] - part.firstVertex);
            }
            state.texture = texture;
            if (!_geometry.Empty()) submit(state, _geometry);
        }
        return;
    }
    if (const CanvasText* text = item.text) {
        const TextLayoutResult& layout = text->Layout();
        // Only the alpha of the text's colour is applied here; the colours themselves come from
        // the quads.
        float alpha = text->color.a;
        if (layout.quads.empty() || alpha * multiply.a <= 0) return;
        FontFamily* fonts = FontFamily::Default();
        // Without a font or its texture the glyphs are left out, while inline pictures still draw.
        const Texture* glyphs = fonts ? GlyphTexture::For(fonts->Atlas()) : nullptr;
        // Glyphs share the atlas and go in one shape; each inline picture goes on its own.
        _geometry.Clear();
        for (const TextQuad& q : layout.quads) {
            if (q.kind != TextQuadKind::Glyph) continue;
            Vec3 c[4];
            corners(q.position, q.position + q.size, c);
            AddQuad(_geometry, c, q.uvMin, q.uvMax, ColorBytes(q.color * Color(1, 1, 1, alpha) * multiply));
        }
        if (!_geometry.Empty() && glyphs) {
            state.texture = glyphs;
            submit(state, _geometry);
        }
        // A second walk, so the pictures are submitted after all the glyphs, each with its own
        // texture.
        for (const TextQuad& q : layout.quads) {
            if (q.kind != TextQuadKind::Sprite) continue;
            _geometry.Clear();
            Vec3 c[4];
            corners(q.position, q.position + q.size, c);
            AddQuad(_geometry, c, q.uvMin, q.uvMax, ColorBytes(q.color * Color(1, 1, 1, alpha) * multiply));
            state.texture = q.texture;
            submit(state, _geometry);
        }
    }
}

void CanvasPainter::DrawScreen(const CanvasLayout& layout, int width, int height) {
    // Reset before the early return, so an empty window reports no draw calls.
    _drawCalls = 0;
    if (width <= 0 || height <= 0) return;
    if (!_queue) _queue = std::make_unique<DrawQueue>();
    for (const CanvasPass& pass : layout.Canvases()) {
        if (pass.canvas->space != CanvasSpace::Screen || pass.firstItem == pass.endItem) continue;
        CameraView view;
        view.orthographic = true;
        // Makes one world unit one canvas unit with the origin at the lower left: for a height of
        // 720, a half height of 360 around y = 360 covers 0 to 720. The canvas plane at z = 0 lies
        // 10 in front of the camera, between the near and far planes.
        view.orthographicSize = pass.size.y * 0.5f;
        view.position = {pass.size.x * 0.5f, pass.size.y * 0.5f, -10};
        view.nearClip = 1;
        view.farClip = 20;
        view.screenSize = {static_cast<float>(width), static_cast<float>(height)};
        _queue->Begin(view);
        // The item whose clip is in force; null until the first item has been looked at.
        const CanvasItem* clipOf = nullptr;
        // The scissor applies when the queue draws, not when shapes are submitted, so everything
        // queued must be flushed before the rectangle changes. Turning the test off afterwards
        // leaves the state right for an unclipped item or whatever draws next.
        auto flush = [&] {
            _queue->Flush();
            _drawCalls += _queue->Stats().drawCalls;
            glDisable(GL_SCISSOR_TEST);
        };
        auto toWorld = [](Vec2 p) { return Vec3(p, 0); };
        auto submit = [&](const DrawState& s, const Geometry& g) { _queue->Submit(s, g); };
        for (int i = pass.firstItem; i < pass.endItem; ++i) {
            const CanvasItem& item = layout.Items()[static_cast<size_t>(i)];
            if (clipOf && !SameClip(*clipOf, item)) {
                flush();
                _queue->Begin(view);
            }
            if (!clipOf || !SameClip(*clipOf, item)) {
                if (item.clipped) {
                    // Whole pixels that cover the clip rectangle.
                    Vec2 lo = glm::floor(item.clip.Min() * pass.scale),
                         hi = glm::ceil(item.clip.Max() * pass.scale);
                    glEnable(GL_SCISSOR_TEST);
                    glScissor(static_cast<GLint>(lo.x), static_cast<GLint>(lo.y),
                              static_cast<GLsizei>(std::max(0.0f, hi.x - lo.x)),
                              static_cast<GLsizei>(std::max(0.0f, hi.y - lo.y)));
                }
                clipOf = &item;
            }
            // The total is read before and after the item, so the difference is that item's share;
            // it is recorded only when a list has been provided.
            double filled = DrawTotals::fillPixels;
            SubmitItem(item, toWorld, DrawState{}, submit);
            if (DrawTotals::fillBy && DrawTotals::fillPixels > filled && item.object)
                DrawTotals::fillBy->emplace_back(item.object->Path(), DrawTotals::fillPixels - filled);
        }
        flush();
    }
}

void CanvasPainter::SubmitWorld(const CanvasLayout& layout, const CanvasPass& canvas, RenderPass& pass) {
    const Canvas& c = *canvas.canvas;
    DrawState state;
    // These keys are the same for every item, so the whole canvas sorts as one unit against the
    // rest of the pass.
    state.key.layer = pass.LayerRank(c.sortingLayer);
    state.key.order = c.sortingOrder;
    state.key.depth = c.Object().Position().z;
    auto toWorld = [&c](Vec2 p) { return c.CanvasToWorld(p); };
    auto submit = [&](const DrawState& s, const Geometry& g) { pass.queue.Submit(s, g); };
    // Items of a world canvas keep their hierarchy order among themselves.
    int inner = 0;
    for (int i = canvas.firstItem; i < canvas.endItem; ++i) {
        // Counts up through the list, since the other keys cannot tell the items of one canvas
        // apart.
        state.key.innerOrder = inner++;
        SubmitItem(layout.Items()[static_cast<size_t>(i)], toWorld, state, submit);
    }
}
