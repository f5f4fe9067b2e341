#pragma once
// Text's part in the app: its component types, and the term table of the language shown, read afresh
// for every app so that each starts from the content as it is on disk.
#include <string>

#include "platform/App.h"

void RegisterTextTypes();

class TextSystem : public AppSystem {
public:
    explicit TextSystem(std::string language = "en");
    ~TextSystem() override;
    /// Where frames are drawn: puts the printable Latin letters, digits and signs of the game's face
    /// into its glyph atlas ahead of need, a little of each frame, so that the first text that shows
    /// them does not render them all in one frame of play. Where art is read ahead their fields are
    /// rendered on workers from the app's start and only placed here.
    void EndFrame() override;
    /// Seconds of a frame the glyphs made ahead may take.
    static constexpr double kWarmSeconds = 0.002;

private:
    int _warmed = 0;  // glyphs made ahead so far, regular and bold in turn
};
