/*
 * Collects textured triangles for one camera view, sorts them into drawing order, joins neighbours
 * of equal state into batches and draws them with OpenGL ES 3. Begin sets the view and empties the
 * lists; Submit and SubmitMask test against the frustum and copy geometry into shared arrays;
 * Flush sorts, uploads, draws and empties the lists again, so it may run more than once after a
 * Begin. Masks mark the stencil before the shapes of the same flush are drawn. The depth test is
 * off, so the sort key alone decides what covers what.
 */
#include "platform/DrawQueue.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/Texture.h"
#include "platform/render/DriverTime.h"
#include "platform/render/ShaderProgram.h"
#include "platform/text/FontFamily.h"

namespace {
// The shaders come in variants: a feature a batch does not use costs its pixels nothing, which
// matters on a software rasteriser where every fragment runs the whole program.
enum Feature : uint8_t {
    kCutoff = 1,  // texels below the shape's alpha cut-off are dropped
    kHue = 2,     // the shape's hue is turned
    kField = 4,   // the texture is a single-channel distance field (glyphs)
    // The features are single bits, so their combinations run from 0 to 7 and index the program
    // table directly.
    kFeatureCount = 8,
};

// The ambient colour multiplies rgb only; the 1.0 in fourth place leaves the vertex alpha as it
// was.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aParams;
uniform mat4 uViewProjection;
uniform vec4 uTextureTransform;  // scale xy, offset zw
uniform vec4 uAmbient;
out vec2 vUv;
out vec4 vColor;
out vec2 vParams;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    vColor = aColor * vec4(uAmbient.rgb, 1.0);
    vParams = aParams;
}
)";

// The order of steps matters: the field replaces t first, so the cut-off tests the ink and not the
// raw field value, and the vertex colour comes last, so it has no say in the discard. With a
// spread of 4 and a span of 1 texel, a field value of 0.5 gives half ink and 0.5625 gives 0.5 +
// 0.5, full ink. The floor under span avoids a division by zero where the UVs do not change across
// the screen.
constexpr const char* kFragmentShader = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vParams;
uniform sampler2D uTexture;
uniform float uFieldSpread;
out vec4 outColor;

// Rotation about the grey axis keeps brightness roughly and turns the hue by `turns` of a circle.
vec3 TurnHue(vec3 c, float turns) {
    float a = turns * 6.2831853;
    const vec3 k = vec3(0.57735027);
    float ca = cos(a);
    return c * ca + cross(k, c) * sin(a) + k * dot(k, c) * (1.0 - ca);
}

void main() {
    vec4 t = texture(uTexture, vUv);
#ifdef FIELD
    // A distance field: 0.5 is the glyph's edge and the value runs from 0 to 1 over twice
    // uFieldSpread texels. The ink is the share of the screen pixel inside the edge, measured
    // from how many texels the pixel spans. That comes from the UVs, not from the field's own
    // slope: across a stroke thinner than a pixel the field turns over, its slope says nothing,
    // and the f's stem or the y's tail at a small size would fade to nothing.
    vec2 texels = vec2(textureSize(uTexture, 0));
    float span = max(0.5 * (length(dFdx(vUv) * texels) + length(dFdy(vUv) * texels)), 1e-4);
    float inside = (t.r - 0.5) * 2.0 * uFieldSpread / span;
    t = vec4(1.0, 1.0, 1.0, clamp(inside + 0.5, 0.0, 1.0));
#endif
#ifdef CUTOFF
    if (t.a < vParams.x) discard;
#endif
#ifdef HUE
    if (vParams.y != 0.0) t.rgb = clamp(TurnHue(t.rgb, vParams.y), 0.0, 1.0);
#endif
    outColor = t * vColor;
}
)";

// GLSL ES wants the version line before anything else, so the defines go between it and the
// source. Features of 5 give CUTOFF and FIELD.
std::string Variant(const char* source, uint8_t features) {
    std::string s = "#version 300 es\n";
    if (features & kCutoff) s += "#define CUTOFF\n";
    if (features & kHue) s += "#define HUE\n";
    if (features & kField) s += "#define FIELD\n";
    return s + source;
}

struct Item {
    SortKey key;
    uint32_t sequence;
    const Material* material;
    const Texture* texture;
    MaskInteraction mask;
    // Added to each index in Flush, since the stored indices count from the item's own first
    // vertex.
    uint32_t firstVertex;
    uint32_t firstIndex;
    uint32_t indexCount;
    float cutoff;      // masks only
    uint8_t features;  // kCutoff and kHue as its values need them
};

// The whole sort key packed into words that compare as unsigned integers, in drawing order, so the
// sort moves 32 bytes and compares three words instead of walking six fields of a large item.
struct Ranked {
    // From most to least important: layer and order in a, depth and inner layer in b, inner order
    // and inner depth in c, the first of each two in the upper half.
    uint64_t a, b, c;
    uint32_t index;  // into the shapes, which is the submission order that breaks ties

    bool operator<(const Ranked& o) const {
        if (a != o.a) return a < o.a;
        if (b != o.b) return b < o.b;
        if (c != o.c) return c < o.c;
        // Makes the order total: std::sort by itself does not keep equal elements in the order
        // they came.
        return index < o.index;
    }
};

// Flipping the sign bit makes signed order match unsigned order: -1 becomes 0x7fffffff and 0
// becomes 0x80000000.
uint64_t Ascending(int v) { return uint64_t(uint32_t(v) ^ 0x80000000u); }

// Further first: a larger depth gives a smaller word. The depth is finite by now; -0 counts as 0.
uint64_t Descending(float v) {
    uint32_t bits = std::bit_cast<uint32_t>(v + 0.0f);
    // Setting the sign bit of positive values and inverting negative ones makes the bits grow with
    // the number; the last inversion turns that round. 1.0 is 0x3f800000, becomes 0xbf800000 and
    // ends as 0x407fffff, which sorts before the 0x7fffffff of 0.0.
    uint32_t ordered = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
    return uint64_t(~ordered);
}

Ranked Rank(const SortKey& k, uint32_t index) {
    // Each helper fills only the low 32 bits, so the half shifted up and the half left below do
    // not disturb each other.
    return {Ascending(k.layer) << 32 | Ascending(k.order),
            Descending(k.depth) << 32 | Ascending(k.innerLayer),
            Ascending(k.innerOrder) << 32 | Descending(k.innerDepth), index};
}

// The pixels the triangles cover inside the viewport, overlaps counted each time; the part of a shape
// outside the viewport is left out in proportion to its bounding box.
double ScreenArea(const Mat4& viewProjection, const Rect& rect, std::span<const DrawVertex> vertices,
                  std::span<const uint32_t> indices) {
    std::vector<Vec2> at(vertices.size());
    Vec2 lo{1e30f}, hi{-1e30f};
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vec4 clip = viewProjection * Vec4(vertices[i].position, 1);
        // A point on or behind the camera's plane has w at or below 0; the floor keeps it from
        // dividing by zero or being mirrored.
        float w = clip.w > 1e-6f ? clip.w : 1e-6f;
        // Pixels count from the viewport's own corner, so its x and y are left out: in a rect 200
        // wide, -1 maps to 0 and 0 maps to 100.
        at[i] = (Vec2(clip) / w * 0.5f + 0.5f) * Vec2(rect.width, rect.height);
        lo = glm::min(lo, at[i]);
        hi = glm::max(hi, at[i]);
    }
    double area = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        // A triangle with an index past the vertices is passed over instead of being read out of
        // bounds.
        if (indices[t] >= at.size() || indices[t + 1] >= at.size() || indices[t + 2] >= at.size()) continue;
        Vec2 a = at[indices[t]], b = at[indices[t + 1]], c = at[indices[t + 2]];
        // Half the cross product of two edges, made absolute so that winding does not matter:
        // edges (4,0) and (0,3) give 6.
        area += std::fabs(double((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y))) * 0.5;
    }
    double boxArea = double(hi.x - lo.x) * double(hi.y - lo.y);
    // A shape seen edge-on has a box without area, which would be a division by zero below.
    if (boxArea <= 0) return 0;
    double inside = double(std::max(0.0f, std::min(hi.x, rect.width) - std::max(lo.x, 0.0f))) *
                    double(std::max(0.0f, std::min(hi.y, rect.height) - std::max(lo.y, 0.0f)));
    // A box with half its area in view scales a triangle area of 3000 down to 1500.
    return area * std::min(1.0, inside / boxArea);
}

// One run of drawIndices drawn by a single call. It keeps the material of its first shape, which
// is enough because DrawAlike has let in the others.
struct Batch {
    const Material* material;
    const Texture* texture;
    MaskInteraction mask;
    uint32_t firstIndex;
    uint32_t count;
    uint8_t features;  // of all its shapes together
};

// Whether shapes of the two materials draw alike: the draw reads only the kind (blending and the
// ambient colour) and the texture's transform, the rest went into the vertices.
bool DrawAlike(const Material* a, const Material* b) {
    if (a == b) return true;
    // The defaults for a null material must match those in Flush, unlit with scale 1 and offset 0,
    // or shapes that draw differently would be joined.
    auto kind = [](const Material* m) { return m ? m->Kind() : MaterialKind::Unlit; };
    auto scale = [](const Material* m) { return m ? m->GetTextureScale("_MainTex") : Vec2(1); };
    auto offset = [](const Material* m) { return m ? m->GetTextureOffset("_MainTex") : Vec2(0); };
    return kind(a) == kind(b) && scale(a) == scale(b) && offset(a) == offset(b);
}

struct Program {
    explicit Program(uint8_t features)
        : program(Variant(kVertexShader, features), Variant(kFragmentShader, features)) {}
    // Has to stay declared ahead of the locations: members are initialised in order of
    // declaration, and the Uniform calls below need the built program.
    ShaderProgram program;
    int uViewProjection = program.Uniform("uViewProjection");
    int uTextureTransform = program.Uniform("uTextureTransform");
    int uTexture = program.Uniform("uTexture");
    int uAmbient = program.Uniform("uAmbient");
    int uFieldSpread = program.Uniform("uFieldSpread");
};
}  // namespace

struct DrawQueue::Inside {
    // Built when first needed.
    std::unique_ptr<Program> programs[kFeatureCount];
    Texture white = Texture::White();
    GLuint vao = 0, vbo = 0, ibo = 0;
    // The storage held by the two GL buffers, which may be more than the last flush filled.
    size_t vboBytes = 0, iboBytes = 0;

    Mat4 viewProjection{1};
    Frustum frustum;
    Color ambient = Colors::White;
    Rect pixelRect;

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;      // as submitted, local to each item
    std::vector<uint32_t> drawIndices;  // in drawing order, pointing into `vertices`
    std::vector<Item> shapes, masks;
    std::vector<Ranked> ranked;
    std::vector<Batch> batches;

    Program& ProgramFor(uint8_t features) {
        auto& p = programs[features];
        if (!p) p = std::make_unique<Program>(features);
        return *p;
    }

    // The given texture comes first, then the material's, then plain white. The result is never
    // null, so Flush can ask an item's texture for its format without a check.
    const Texture* Resolve(const Texture* given, const Material* m) const {
        if (given) return given;
        if (m)
            if (const Texture* t = m->GetTexture("_MainTex")) return t;
        return &white;
    }
};

DrawQueue::DrawQueue() : _in(std::make_unique<Inside>()) {
    auto& in = *_in;
    glGenVertexArrays(1, &in.vao);
    glGenBuffers(1, &in.vbo);
    glGenBuffers(1, &in.ibo);
    glBindVertexArray(in.vao);
    glBindBuffer(GL_ARRAY_BUFFER, in.vbo);
    // The vertex array remembers this binding, which is why Flush can upload indices after binding
    // the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, in.ibo);
    auto stride = GLsizei(sizeof(DrawVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, uv));
    glEnableVertexAttribArray(2);
    // Normalised, so bytes from 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(DrawVertex, color));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DrawVertex, params));
    // Unbound so that index buffers bound elsewhere later do not replace the one recorded here.
    glBindVertexArray(0);
}

// Builds the first program still missing and draws with it, since a driver may put off part of the
// work until a program's first draw. One program per call spreads the cost; true means that there
// may be more to do and the call is worth repeating.
bool DrawQueue::WarmUp() {
    auto& in = *_in;
    int features = 0;
    while (features < kFeatureCount && in.programs[features]) ++features;
    if (features == kFeatureCount) return false;
    Program& program = in.ProgramFor(uint8_t(features));
    DriverTime driver;
    // Three copies of one vertex at the origin: nothing is drawn, but the draw is made.
    const DrawVertex nothing[3] = {};
    glBindVertexArray(in.vao);
    glBindBuffer(GL_ARRAY_BUFFER, in.vbo);
    // Before the first flush the buffer has no storage, and glBufferSubData cannot write into an
    // empty one.
    if (in.vboBytes < sizeof nothing) {
        in.vboBytes = std::max<size_t>(sizeof nothing, 4096);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(in.vboBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof nothing, nothing);
    program.program.Use();
    glUniformMatrix4fv(program.uViewProjection, 1, GL_FALSE, &in.viewProjection[0][0]);
    glUniform1i(program.uTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, in.white.Id());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Drawn a second time with the additive blend, so that both blend states Flush uses have been
    // met.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    return features + 1 < kFeatureCount;
}

DrawQueue::~DrawQueue() {
    glDeleteBuffers(1, &_in->vbo);
    glDeleteBuffers(1, &_in->ibo);
    glDeleteVertexArrays(1, &_in->vao);
}

// Comes before any Submit, as the culling there uses the frustum set here. Shapes submitted
// earlier and not flushed are dropped, and the counts start again from zero.
void DrawQueue::Begin(const CameraView& camera, Color ambient) {
    auto& in = *_in;
    in.viewProjection = camera.ViewProjection();
    in.frustum = camera.FrustumPlanes();
    in.ambient = ambient;
    in.pixelRect = camera.PixelRect();
    in.vertices.clear();
    in.indices.clear();
    in.shapes.clear();
    in.masks.clear();
    _stats = {};
    glViewport(GLint(in.pixelRect.x), GLint(in.pixelRect.y), GLsizei(in.pixelRect.width),
               GLsizei(in.pixelRect.height));
}

void DrawQueue::Clear(Color background) {
    DriverTime driver;
    const Rect& r = _in->pixelRect;
    // glClear ignores the viewport, so the scissor box keeps it to this camera's rectangle. It
    // does obey the colour and stencil masks, which are opened first so that nothing of the old
    // picture is held back.
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(r.x), GLint(r.y), GLsizei(r.width), GLsizei(r.height));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xff);
    glClearColor(background.r, background.g, background.b, background.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

bool DrawQueue::Submit(const DrawState& state, std::span<const DrawVertex> vertices,
                       std::span<const uint32_t> indices) {
    if (vertices.empty() || indices.empty()) return false;
    // The culling box is worked out from all the vertices, including any that no index uses.
    Vec3 lo = vertices[0].position, hi = lo;
    for (const auto& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return Add(state, vertices, indices, {(lo + hi) * 0.5f, (hi - lo) * 0.5f});
}

// The bounds are taken as given, which saves the walk over the vertices; a box that is too small
// would cull a shape still in view.
bool DrawQueue::Submit(const DrawState& state, const Geometry& geometry, const Bounds& bounds) {
    if (geometry.vertices.empty() || geometry.indices.empty()) return false;
    return Add(state, geometry.vertices, geometry.indices, bounds);
}

// Lets a caller test a box before making its geometry. Only a culled box is counted here: a
// visible one is counted when it is submitted, so neither is counted twice.
bool DrawQueue::Culled(const Bounds& bounds) {
    if (CameraView::TestBox(_in->frustum, bounds)) return false;
    ++_stats.submitted;
    ++_stats.culled;
    return true;
}

// Both Submit overloads end here. The data is copied, so the caller's spans need not outlive the
// call; false means that the shape was culled and nothing was queued.
bool DrawQueue::Add(const DrawState& state, std::span<const DrawVertex> vertices,
                    std::span<const uint32_t> indices, const Bounds& bounds) {
    auto& in = *_in;
    ++_stats.submitted;
    if (!CameraView::TestBox(in.frustum, bounds)) {
        ++_stats.culled;
        return false;
    }
    const Material* m = state.material;
    Color tint = state.color * (m ? m->GetColor("_Color") : Colors::White);
    // A value in the draw state wins over the material's even when it is 0, so a state can switch
    // off a cut-off or hue that its material asks for.
    Vec2 params{state.cutoff.value_or(m ? m->GetFloat("_Cutoff") : 0.0f),
                state.hue.value_or(m ? m->GetFloat("_Hue") : 0.0f)};
    // Done only on request, as it transforms all the vertices once more on the processor.
    if (DrawTotals::measureFill)
        DrawTotals::fillPixels += ScreenArea(in.viewProjection, in.pixelRect, vertices, indices);
    auto first = uint32_t(in.vertices.size());
    bool plain = tint == Colors::White;
    // Copied whole, then the parameters put in: the vertices are not made first only to be written over.
    in.vertices.insert(in.vertices.end(), vertices.begin(), vertices.end());
    // Taken after the insert, which may have moved the storage.
    DrawVertex* out = in.vertices.data() + first;
    for (size_t i = 0; i < vertices.size(); ++i) out[i].params = params;
    // A white tint multiplies by 1, so the copied colours stand and the way from bytes to floats
    // and back is saved.
    if (!plain)
        for (size_t i = 0; i < vertices.size(); ++i)
            out[i].color = ColorBytes(Vec4(vertices[i].color) / 255.0f * tint);
    auto firstIndex = uint32_t(in.indices.size());
    in.indices.insert(in.indices.end(), indices.begin(), indices.end());
    // A depth that is not a number would break the sort's ordering (and std::sort with it).
    SortKey key = state.key;
    if (!std::isfinite(key.depth)) key.depth = 0;
    if (!std::isfinite(key.innerDepth)) key.innerDepth = 0;
    // A cut-off of 0 or below discards nothing and a hue of 0 turns nothing, so such shapes do
    // without that part of the shader.
    auto features = uint8_t((params.x > 0 ? kCutoff : 0) | (params.y != 0 ? kHue : 0));
    in.shapes.push_back({key, uint32_t(in.shapes.size()), m, in.Resolve(state.texture, m), state.mask, first,
                         firstIndex, uint32_t(indices.size()), 0, features});
    return true;
}

// Queues geometry whose texels at or above the cut-off mark the stencil. It is culled like a
// shape, and false means that nothing was queued.
bool DrawQueue::SubmitMask(const Texture* texture, const Geometry& geometry, float alphaCutoff) {
    auto& in = *_in;
    if (geometry.Empty()) return false;
    ++_stats.submitted;
    if (!CameraView::TestBox(in.frustum, geometry.ComputeBounds())) {
        ++_stats.culled;
        return false;
    }
    auto first = uint32_t(in.vertices.size());
    for (const auto& v : geometry.vertices) {
        DrawVertex d = v;
        // A texel of alpha 0 must never mark the stencil, whatever cut-off is asked for.
        d.params = {std::max(alphaCutoff, 1.0f / 255.0f), 0};
        in.vertices.push_back(d);
    }
    auto firstIndex = uint32_t(in.indices.size());
    in.indices.insert(in.indices.end(), geometry.indices.begin(), geometry.indices.end());
    // The key is left empty because masks are not sorted: they are drawn in the order submitted.
    in.masks.push_back({{},
                        uint32_t(in.masks.size()),
                        nullptr,
                        in.Resolve(texture, nullptr),
                        MaskInteraction::None,
                        first,
                        firstIndex,
                        uint32_t(geometry.indices.size()),
                        alphaCutoff,
                        kCutoff});
    return true;
}

void DrawQueue::Flush() {
    auto& in = *_in;
    // With nothing queued, no GL state is touched.
    if (in.shapes.empty() && in.masks.empty()) return;
    auto prepareStart = std::chrono::steady_clock::now();
    in.ranked.resize(in.shapes.size());
    for (size_t i = 0; i < in.shapes.size(); ++i) in.ranked[i] = Rank(in.shapes[i].key, uint32_t(i));
    std::sort(in.ranked.begin(), in.ranked.end());

    // Masks first, then shapes in order, each run of equal state one batch.
    in.drawIndices.clear();
    in.batches.clear();
    auto emit = [&](const Item& item, bool mask) {
        auto start = uint32_t(in.drawIndices.size());
        in.drawIndices.resize(start + item.indexCount);
        uint32_t* out = in.drawIndices.data() + start;
        const uint32_t* from = in.indices.data() + item.firstIndex;
        // For an item whose vertices start at 40, the local indices 0, 1, 2 become 40, 41, 42, so
        // items can share one vertex buffer and one draw call.
        for (uint32_t i = 0; i < item.indexCount; ++i) out[i] = from[i] + item.firstVertex;
        MaskInteraction use = mask ? MaskInteraction::None : item.mask;
        if (!in.batches.empty()) {
            Batch& last = in.batches.back();
            // A batch is one unbroken range of drawIndices, so an item can join only where the
            // last range stops.
            if (last.texture == item.texture && last.mask == use && last.firstIndex + last.count == start &&
                DrawAlike(last.material, item.material)) {
                last.count += item.indexCount;
                // The batch runs with the features of all its shapes. One that does not need a
                // feature is unharmed by it: alpha is never below a cut-off of 0, and the shader
                // skips a hue of 0.
                last.features |= item.features;
                return;
            }
        }
        in.batches.push_back({item.material, item.texture, use, start, item.indexCount, item.features});
    };
    for (const auto& m : in.masks) emit(m, true);
    // Batches before this position are masks; the draw loop below tells them apart by position
    // alone.
    size_t maskBatches = in.batches.size();
    // A mask batch must not merge with the first shape batch.
    if (maskBatches)
        in.batches.push_back(
            {nullptr, nullptr, MaskInteraction::None, uint32_t(in.drawIndices.size()), 0, 0});
    // The separator's texture is null, which no item's is, so the first shape cannot join it.
    for (const Ranked& r : in.ranked) emit(in.shapes[r.index], false);

    // Stops the clock before the textures are fetched, so the time covers sorting and batching
    // alone.
    _stats.prepareSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - prepareStart).count();
    // A picture not up yet is read (our time) and sent up (the driver's) before any drawing.
    for (const Batch& batch : in.batches)
        if (batch.texture) batch.texture->Id();

    // Upload all at once; buffers grow and are never shrunk.
    DriverTime driver;
    glBindVertexArray(in.vao);
    glBindBuffer(GL_ARRAY_BUFFER, in.vbo);
    size_t vbytes = in.vertices.size() * sizeof(DrawVertex),
           ibytes = in.drawIndices.size() * sizeof(uint32_t);
    if (vbytes > in.vboBytes) {
        // At least doubled, so that a slowly growing scene does not get new storage at each flush:
        // 4096 bytes with 5000 needed become 8192.
        in.vboBytes = std::max(vbytes, in.vboBytes * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(in.vboBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vbytes), in.vertices.data());
    if (ibytes > in.iboBytes) {
        in.iboBytes = std::max(ibytes, in.iboBytes * 2);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(in.iboBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(ibytes), in.drawIndices.data());

    // Starts as null so that the first batch sets the uniforms again; the view may have changed
    // since the program was last used.
    Program* current = nullptr;
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    // Mirrored shapes have their winding reversed and would vanish if back faces were culled.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The stencil is wiped whenever this flush has masks, so marks from an earlier flush do not
    // reach its shapes.
    bool stencil = maskBatches > 0;
    if (stencil) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xff);
        glClearStencil(0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(in.pixelRect.x), GLint(in.pixelRect.y), GLsizei(in.pixelRect.width),
                  GLsizei(in.pixelRect.height));
        glClear(GL_STENCIL_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    } else {
        glDisable(GL_STENCIL_TEST);
    }

    for (size_t b = 0; b < in.batches.size(); ++b) {
        const Batch& batch = in.batches[b];
        // Passes over the separator, whose null texture would be read further down.
        if (batch.count == 0) continue;
        bool isMask = b < maskBatches;
        const Material* m = batch.material;
        MaterialKind kind = m ? m->Kind() : MaterialKind::Unlit;
        if (isMask) {
            // A mask leaves no colour. Each pixel that survives the cut-off writes 1 into the
            // stencil, and overlapping masks write the same 1, so together they act as one area.
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glStencilFunc(GL_ALWAYS, 1, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        } else {
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            // A shape that ignores the masks draws with the stencil test off, as it does in a flush
            // without masks: the same state either way, so the driver never meets it anew in the
            // middle of play just because a mask came into or left the view.
            if (stencil && batch.mask == MaskInteraction::None) {
                glDisable(GL_STENCIL_TEST);
            } else if (stencil) {
                // Switched on again here because an earlier batch that ignores masks may have
                // switched it off.
                glEnable(GL_STENCIL_TEST);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                // Inside means where the stencil holds 1, outside where it does not; the keep
                // operations above leave the marks unchanged for the batches that follow.
                glStencilFunc(batch.mask == MaskInteraction::VisibleInsideMask ? GL_EQUAL : GL_NOTEQUAL, 1,
                              0xff);
            }
        }
        // The normal blend gives alpha its own factors, so that a clear target gathers the
        // coverage drawn on it: 0.5 over 0.5 makes 0.75.
        if (kind == MaterialKind::Additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // A batch has a single texture, so the format holds for all its shapes and the field bit
        // can be added this late.
        auto features =
            uint8_t(batch.features | (batch.texture->Format() == TextureFormat::Single8 ? kField : 0));
        Program& program = in.ProgramFor(features);
        // The uniforms set here are the same for the whole flush and need setting only when the
        // program changes; those after this block differ by batch.
        if (&program != current) {
            current = &program;
            program.program.Use();
            glUniformMatrix4fv(program.uViewProjection, 1, GL_FALSE, &in.viewProjection[0][0]);
            glUniform1i(program.uTexture, 0);
            glUniform1f(program.uFieldSpread, float(FontFamily::FieldSpread));
        }
        // Only lit materials take the camera's ambient colour; for the others white leaves the
        // vertex colours as they are.
        Color ambient = kind == MaterialKind::Lit ? in.ambient : Colors::White;
        glUniform4f(program.uAmbient, ambient.r, ambient.g, ambient.b, 1);
        Vec2 scale = m ? m->GetTextureScale("_MainTex") : Vec2(1),
             offset = m ? m->GetTextureOffset("_MainTex") : Vec2(0);
        glUniform4f(program.uTextureTransform, scale.x, scale.y, offset.x, offset.y);
        glBindTexture(GL_TEXTURE_2D, batch.texture->Id());
        // With an index buffer bound, the last argument is an offset in bytes: a batch starting at
        // index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, GLsizei(batch.count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(uintptr_t(batch.firstIndex) * sizeof(uint32_t)));
        ++_stats.drawCalls;
        ++DrawTotals::drawCalls;
    }
    _stats.vertices += int(in.vertices.size());
    // A flush of masks alone ends with colour writes off, and later drawing would leave no trace,
    // so they are opened again.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(0);
    // Clearing keeps the vectors' memory for the next round of submissions. Begin's view stays
    // set, so these need no new Begin.
    in.vertices.clear();
    in.indices.clear();
    in.shapes.clear();
    in.masks.clear();
}
