#include "platform/services/ShareNotice.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"
#include "platform/SocialShare.h"
#include "platform/services/Overlay.h"

using namespace Overlay;

namespace {
constexpr float kRiseSeconds = 0.25f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kTextInset = 120;  // canvas units of pill beside the words, both sides together
const Color kPill = Colors::Hex("#40366a");
}  // namespace

SceneObject* ShareNotice::Root() const {
    SceneObject* root = _root.Get();
    return root && root->ActiveSelf() ? root : nullptr;
}

void ShareNotice::Build() {
    if (SceneObject* old = _root.Get()) old->Destroy();
    SceneObject* root = CreateCanvas("Share Notice", NoticeOrder);
    _root = root;
    auto* group = root->AddComponent<CanvasGroup>();
    group->blocksTouches = false;
    group->interactable = false;
    _group = group;
    SceneObject* pill =
        CreateItem(*root, "Pill", {0.5f, 0}, {0.5f, 0}, {Width, Height}, {0, Margin}, {0.5f, 0});
    _pill = pill;
    // The kit's panel in a soft ink, so that its own ink outline still shows: a dark rounded band.
    AddKitImage(*pill, PanelSprite, kPill, false);
    SceneObject* text = CreateItem(*pill, "Text", {0, 0}, {1, 1}, {-kTextInset, -44}, {0, 4});
    _text = AddText(*text, 26, 46, Paper);
}

void ShareNotice::Update() {
    const bool showing = SocialShare::noticeSeconds > 0 && !SocialShare::notice.empty();
    SceneObject* root = _root.Get();
    if (!showing) {
        if (root && root->ActiveSelf()) root->SetActive(false);
        return;
    }
    if (!root || !_group || !_pill || !_text) {
        Build();
        root = _root.Get();
    }
    if (!root->ActiveSelf()) root->SetActive(true);
    if (_text->text != SocialShare::notice) _text->text = SocialShare::notice;

    const float age = std::max(0.0f, SocialShare::NoticeLength - SocialShare::noticeSeconds);
    const float rise = EaseOut(std::min(1.0f, age / kRiseSeconds));
    auto* pill = _pill->GetComponent<LayoutRect>();
    pill->position = {0, Margin - (1 - rise) * (Height + Margin)};
    // As wide as the words, up to Width or what the screen has room for (the words then shrink). The
    // words' natural width does not change with the box while they fit, so this settles at once.
    const float widest = std::min(Width, root->GetComponent<Canvas>()->Size().x - 2 * Margin);
    pill->size.x = std::min(widest, _text->Layout().textSize.x + kTextInset + 40);
    _group->alpha = std::min(rise, std::min(1.0f, SocialShare::noticeSeconds / kFadeSeconds));
}
