#pragma once
// The figure and paged text of a cinematic, shown between the letter-box bars.
#include <optional>
#include <string>

#include "platform/SceneComponent.h"
#include "quests/cinematics/CinematicContentOptions.h"

class CanvasText;
class RigAnimation;
class TextReveal;

class CinematicContent : public SceneComponent {
public:
    static void Describe(Type<CinematicContent>& type);

    /// Shown when the options ask for a line they do not hold.
    static constexpr const char* kNoLineText = "... nothing to say right now";

    /// Shows what `options` ask for: the figure when they name a rig, a line of their text.
    void LoadContent(const CinematicContentOptions& options);
    void LoadRigContent(const CinematicContentOptions& options);
    /// Reveals `text` page by page in `color`.
    void LoadTextContent(const std::string& text, Color color);
    void LoadTextContent(const std::string& text);
    /// Forgets the options and hides the figure and the text.
    void DisableContent();

    Ref<RigAnimation> rigAnimation;  // not used
    Ref<RigAnimation> rigGraphic;    // the figure on the canvas
    Ref<TextReveal> textReveal;      // found beside the text field when made
    Ref<CanvasText> TextField;
    std::optional<CinematicContentOptions> activeOptions;
    Vec2 rigStartPosition{0};  // the figure's place as authored (canvas units)

private:
    void OnCreate() override;
    void ClearText();
};
