#include "platform/terrain/EdgeStrip.h"

#include <algorithm>
#include <cmath>

void EdgeStrip::Build(const std::vector<Vec2>& edge, bool closed, const EdgeStripSettings& s,
                      EdgeStripMesh& out) {
    out = {};
    size_t n = edge.size();
    if (n < 2 || !(s.width > 0)) return;
    size_t segments = closed ? n : n - 1;
    float share = std::clamp(s.solidShare, 0.0f, 1.0f);

    // Corner normals halfway between their pieces', lengthened so the band keeps its width round a
    // bend; capped, as a sharp corner would otherwise throw a spike out.
    // Tints follow `shade`: the corner's blended normal where the outline bends gently, so colour
    // flows round a curve, but each piece's own at a sharp corner, so a straight wall keeps one
    // colour right up to it.
    constexpr float kGentle = 0.85f;  // cosine of the largest gentle bend, about 30 degrees
    std::vector<Vec2> outer(n), inner(n), shadeIn(n), shadeOut(n);
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vec2 np = hasPrev ? AirNormal(edge[(i + n - 1) % n], edge[i]) : Vec2(0);
        Vec2 nn = hasNext ? AirNormal(edge[i], edge[(i + 1) % n]) : np;
        if (!hasPrev) np = nn;
        Vec2 sum = np + nn;
        Vec2 m = glm::length(sum) > 1e-4f ? glm::normalize(sum) : nn;
        float miter = 1.0f / std::max(glm::dot(m, nn), 0.5f);
        bool gentle = glm::dot(np, nn) >= kGentle;
        shadeIn[i] = gentle ? m : np;   // for the piece that ends here
        shadeOut[i] = gentle ? m : nn;  // for the piece that starts here
        outer[i] = edge[i] + m * (s.width * (1 - share) * miter);
        inner[i] = edge[i] - m * (s.width * share * miter);
    }

    float along = 0;
    for (size_t i = 0; i < segments; ++i) {
        size_t j = (i + 1) % n;
        float length = glm::length(edge[j] - edge[i]);
        if (length <= 0) continue;
        float start = along, end = along + length;
        // Whole repeats by number, so that rounding can never stall the walk.
        long first = 0, last = 0;
        if (s.repeat > 0) {
            first = long(std::floor(start / s.repeat));
            last = long(std::ceil(end / s.repeat));
        }
        for (long k = first; k <= last; ++k) {
            float tileStart = float(k) * s.repeat;
            float a = s.repeat > 0 ? std::max(start, tileStart) : start;
            float b = s.repeat > 0 ? std::min(end, tileStart + s.repeat) : end;
            if (b - a <= 1e-6f * length) continue;
            float ta = (a - start) / length, tb = (b - start) / length;
            float ua = s.repeat > 0 ? std::clamp((a - tileStart) / s.repeat, 0.0f, 1.0f) : 0;
            float ub = s.repeat > 0 ? std::clamp((b - tileStart) / s.repeat, 0.0f, 1.0f) : 1;
            auto base = uint32_t(out.positions.size());
            out.positions.insert(out.positions.end(),
                                 {glm::mix(inner[i], inner[j], ta), glm::mix(inner[i], inner[j], tb),
                                  glm::mix(outer[i], outer[j], tb), glm::mix(outer[i], outer[j], ta)});
            out.uv.insert(out.uv.end(), {{ua, 0}, {ub, 0}, {ub, 1}, {ua, 1}});
            Vec2 na = glm::mix(shadeOut[i], shadeIn[j], ta), nb = glm::mix(shadeOut[i], shadeIn[j], tb);
            out.normals.insert(out.normals.end(), {na, nb, nb, na});
            // Walking with the air on the right, inner -> inner' -> outer' is clockwise, so the
            // quad is listed the other way round.
            out.triangles.insert(out.triangles.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
        }
        along = end;
    }
}
