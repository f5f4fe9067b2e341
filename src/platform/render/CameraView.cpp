#include "platform/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

float CameraView::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Rect CameraView::PixelRect() const {
    return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.width * screenSize.x,
            viewport.height * screenSize.y};
}

Mat4 CameraView::View() const {
    // The camera looks along +z with +x to its right: a left-handed view of a right-handed GL clip
    // space, hence the mirror of z after moving and rolling the world into the camera's frame.
    Mat4 m = glm::scale(Mat4(1), Vec3(1, 1, -1));
    m = glm::rotate(m, glm::radians(-roll), Vec3(0, 0, 1));
    return glm::translate(m, -position);
}

Mat4 CameraView::Projection() const {
    if (orthographic) {
        float h = orthographicSize, w = h * Aspect();
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 CameraView::WorldToViewport(Vec3 world) const {
    Vec4 view = View() * Vec4(world, 1);
    Vec4 clip = Projection() * view;
    Vec2 ndc = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(clip);
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -view.z};
}

Vec3 CameraView::ViewportToWorld(Vec3 p) const {
    Vec2 ndc{p.x * 2 - 1, p.y * 2 - 1};
    float distance = p.z;
    Vec3 inView;
    if (orthographic) {
        inView = {ndc.x * orthographicSize * Aspect(), ndc.y * orthographicSize, -distance};
    } else {
        float halfH = distance * std::tan(glm::radians(fieldOfView) * 0.5f);
        inView = {ndc.x * halfH * Aspect(), ndc.y * halfH, -distance};
    }
    return Vec3(glm::inverse(View()) * Vec4(inView, 1));
}

Vec3 CameraView::ScreenToViewport(Vec3 s) const {
    Rect r = PixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vec3 CameraView::ViewportToScreen(Vec3 v) const {
    Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 CameraView::WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }
Vec3 CameraView::ScreenToWorld(Vec3 s) const { return ViewportToWorld(ScreenToViewport(s)); }

float CameraView::ViewHeightAt(float distance) const {
    if (orthographic) return orthographicSize * 2;
    return 2 * distance * std::tan(glm::radians(fieldOfView) * 0.5f);
}

Frustum CameraView::FrustumPlanes() const {
    // Rows of the combined matrix give the planes directly (clip-space -w <= x,y,z <= w).
    Mat4 m = glm::transpose(ViewProjection());
    Vec4 rows[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    Frustum planes;
    for (int i = 0; i < 6; ++i) {
        float len = glm::length(Vec3(rows[i]));
        planes[i] = {Vec3(rows[i]) / len, rows[i].w / len};
    }
    return planes;
}

bool CameraView::TestBox(const Frustum& planes, const Bounds& box) {
    for (const auto& p : planes) {
        // The box corner furthest along the plane's normal; if even that is behind, the box is out.
        Vec3 reach = box.extents * glm::abs(p.normal);
        if (p.Distance(box.center) + reach.x + reach.y + reach.z < 0) return false;
    }
    return true;
}
