/*
 * Draws a source texture over the current viewport through one shader that grades, tints and
 * vignettes it. The program, its uniform locations and a vertex array are made once with the pass,
 * and Draw sends the settings afresh on each call. Blending, stencil and depth tests are left
 * disabled afterwards, so later drawing must set what it needs.
 */
#include "platform/ScreenEffects.h"

#include <GLES3/gl3.h>

#include "platform/Texture.h"
#include "platform/render/DriverTime.h"
#include "platform/render/ShaderProgram.h"

namespace {
// A single triangle over the whole screen; uv comes from the position.
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Contrast pivots on mid grey, so 0.5 stays put. The vignette radius is 1 at the corners of a
// square view; intensity 0.5 and smoothness 0.2 start the fade at 0.8 * 0.75 = 0.6.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uSource;
uniform vec4 uGrade;   // exposure multiplier, contrast, saturation, unused
uniform vec4 uTint;
uniform vec4 uVignette;  // intensity, smoothness, aspect, unused
uniform vec4 uVignetteColor;
out vec4 outColor;
void main() {
    vec4 c = texture(uSource, vUv);
    vec3 rgb = c.rgb * uGrade.x;
    rgb = (rgb - 0.5) * uGrade.y + 0.5;
    float grey = dot(rgb, vec3(0.2126, 0.7152, 0.0722));
    rgb = mix(vec3(grey), rgb, uGrade.z) * uTint.rgb;
    vec2 d = (vUv - 0.5) * vec2(uVignette.z, 1.0);
    float r = length(d) * 1.4142;
    float inner = 1.0 - uVignette.y;
    float v = smoothstep(inner * (1.0 - uVignette.x * 0.5), 1.0, r) * uVignette.x;
    rgb = mix(rgb, uVignetteColor.rgb, clamp(v, 0.0, 1.0));
    outColor = vec4(clamp(rgb, 0.0, 1.0), 1.0);
}
)";
}  // namespace

struct ScreenEffectPass::Inside {
    // Must stay the first member: the locations below are looked up in it as they initialise.
    ShaderProgram program{kVertexShader, kFragmentShader};
    int uSource = program.Uniform("uSource");
    int uGrade = program.Uniform("uGrade");
    int uTint = program.Uniform("uTint");
    int uVignette = program.Uniform("uVignette");
    int uVignetteColor = program.Uniform("uVignetteColor");
    GLuint vao = 0;
};

ScreenEffectPass::ScreenEffectPass() : _in(std::make_unique<Inside>()) { glGenVertexArrays(1, &_in->vao); }

ScreenEffectPass::~ScreenEffectPass() { glDeleteVertexArrays(1, &_in->vao); }

void ScreenEffectPass::Draw(const Texture& source, const ScreenEffectSettings& s) {
    DriverTime driver;
    auto& in = *_in;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    float aspect = viewport[3] > 0 ? float(viewport[2]) / float(viewport[3]) : 1.0f;
    in.program.Use();
    glUniform1i(in.uSource, 0);
    // Exposure counts in stops: 1 doubles the light, -1 halves it, 0 leaves it.
    glUniform4f(in.uGrade, std::exp2(s.exposure), s.contrast, s.saturation, 0);
    glUniform4f(in.uTint, s.tint.r, s.tint.g, s.tint.b, 1);
    glUniform4f(in.uVignette, glm::clamp(s.vignetteIntensity, 0.0f, 1.0f),
                glm::clamp(s.vignetteSmoothness, 0.01f, 1.0f), aspect, 0);
    glUniform4f(in.uVignetteColor, s.vignetteColor.r, s.vignetteColor.g, s.vignetteColor.b, 1);
    glActiveTexture(GL_TEXTURE0);
    // Id() may first have to upload a pending file, and it marks the texture as drawn this frame.
    glBindTexture(GL_TEXTURE_2D, source.Id());
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(in.vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++DrawTotals::drawCalls;
    if (DrawTotals::measureFill) DrawTotals::fillPixels += double(viewport[2]) * double(viewport[3]);
    glBindVertexArray(0);
}
