#pragma once
// The line that tells the player where a shared picture went: a dark pill at the foot of the screen on
// a canvas above every other, shown for SocialShare::noticeSeconds. It rises in and fades out at the
// end, and takes no touches: the game and the dialog beneath go on hearing them.
#include "platform/Ref.h"

class CanvasGroup;
class CanvasText;
class SceneObject;

class ShareNotice {
public:
    /// Once a frame, before drawing: shows, moves or hides the notice.
    void Update();
    /// The notice's canvas while it shows, else null.
    SceneObject* Root() const;

    // Canvas units.
    static constexpr float Width = 1200;
    static constexpr float Height = 130;
    static constexpr float Margin = 56;  // from the foot of the screen

private:
    void Build();

    Ref<SceneObject> _root, _pill;
    Ref<CanvasGroup> _group;
    Ref<CanvasText> _text;
};
