#pragma once
// The HUD pill of a run whose quest is neither a pickup nor a race (a photo walk, a tape puzzle): the
// quest's icon and how much of it is done, "2 / 4", and for the puzzle a meter of the tape still on
// the roll, which turns brass when little is left. It shows only while the run is in play, not over
// photo mode, the pause menu or the end screens.
#include "platform/SceneComponent.h"

class CanvasGroup;
class CanvasImage;
class CanvasText;

class QuestTally : public SceneComponent {
public:
    static void Describe(Type<QuestTally>& type);

    /// The share of the tape's roll still free: 1 for an idle tape, 0 at its limit.
    static float TapeLeft(float totalLength, float maxLength);

    Ref<CanvasText> count;
    Ref<CanvasGroup> group;  // this object's own when not set
    /// Optional: a filled image that shows TapeLeft of the flown pip's tape.
    Ref<CanvasImage> tapeMeter;
    Color tapeColor{1, 1, 1, 1};
    Color tapeLowColor{1, 1, 1, 1};
    float lowShare = 0.25f;  // of the roll: at or below it the meter takes tapeLowColor
    float fadeSeconds = 0.25f;

private:
    void OnCreate() override;
    void OnFrame() override;
    int _shownDone = -1;
    int _shownTarget = -1;
};
