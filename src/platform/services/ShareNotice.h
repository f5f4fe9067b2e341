#pragma once
// The line that tells the player where a shared picture went: a label on a dark band at the foot of
// the main camera's view, over the world, for SocialShare::noticeSeconds, fading out at the end.
#include "platform/Ref.h"
#include "platform/Sprite.h"

class RichTextLabel;
class SpriteRenderer;

class ShareNotice {
public:
    ShareNotice();
    /// Once a frame: shows, places or hides the notice.
    void Update();

private:
    Sprite _blank;  // untextured: draws in its colour alone
    Ref<RichTextLabel> _label;
    Ref<SpriteRenderer> _band;
};
