#include "platform/services/ShareNotice.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Project.h"
#include "platform/RichTextLabel.h"
#include "platform/SocialShare.h"
#include "platform/SpriteRenderer.h"

ShareNotice::ShareNotice() {
    _blank.name = "notice band";
    _blank.pixels = {0, 0, 1, 1};
    _blank.pixelsPerUnit = 1;
}

void ShareNotice::Update() {
    RichTextLabel* label = _label.Get();
    const bool showing = SocialShare::noticeSeconds > 0 && !SocialShare::notice.empty();
    if (!showing) {
        if (label && label->Object().Parent() && label->Object().Parent()->ActiveSelf())
            label->Object().Parent()->SetActive(false);
        return;
    }
    Camera* camera = Camera::Main();
    if (!camera) return;
    if (!label || label->Object().Parent()->Parent() != &camera->Object()) {
        // Made on the camera that shows it, so it moves, shakes and goes with that camera.
        if (label) label->Object().Parent()->Destroy();
        const auto& layers = ProjectSettings::Get().sortingLayers;
        const std::string top = layers.empty() ? std::string("Default") : layers.back();
        SceneObject* root = camera->Object().CreateChild("Share Notice");
        auto* band = root->CreateChild("Band")->AddComponent<SpriteRenderer>();
        band->sprite = &_blank;
        band->sortingLayer = top;
        band->sortingOrder = 32766;
        _band = band;
        label = root->CreateChild("Text")->AddComponent<RichTextLabel>();
        label->sortingLayer = top;
        label->sortingOrder = 32767;
        label->align = TextAlign::Center;
        label->verticalAlign = TextVerticalAlign::Middle;
        label->wrap = false;
        label->autoSize = true;
        _label = label;
    }
    SceneObject& root = *label->Object().Parent();
    if (!root.ActiveSelf()) root.SetActive(true);

    // Just past the near plane, in front of the world and the transition overlay.
    const CameraView view = camera->View();
    const float distance = std::max(view.nearClip * 1.5f, 0.04f);
    const float height = view.orthographic ? view.orthographicSize * 2 : view.ViewHeightAt(distance);
    const float width = height * view.Aspect();
    const Vec3 scale = camera->Object().LossyScale();
    root.SetLocalScale({1 / std::max(std::abs(scale.x), 1e-4f), 1 / std::max(std::abs(scale.y), 1e-4f), 1});
    root.SetLocalPosition({0, -height * 0.38f / std::max(std::abs(scale.y), 1e-4f),
                           distance / std::max(std::abs(scale.z), 1e-4f)});
    const float fade = std::min(1.0f, SocialShare::noticeSeconds / 0.4f);
    if (SpriteRenderer* band = _band.Get()) {
        band->Object().SetLocalScale({width * 1.2f, height * 0.12f, 1});
        band->color = Colors::Hex("#2a2244");
        band->color.a = 0.85f * fade;
    }
    label->size = {width * 0.9f, height * 0.1f};
    label->maxSize = height * 0.06f;
    label->minSize = height * 0.02f;
    label->color = Colors::Hex("#fff8ec");
    label->color.a = fade;
    if (label->text != SocialShare::notice) label->text = SocialShare::notice;
}
