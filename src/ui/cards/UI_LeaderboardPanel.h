#pragma once
// The time card beside the stage card: the run's time and the best time, a stamp for a new best, and
// a button to the leaderboards.
#include <string>

#include "platform/SceneComponent.h"

class Button;
class CanvasGroup;
class CanvasImage;
class CanvasText;
class LayoutRect;

class UI_LeaderboardPanel : public SceneComponent {
public:
    static void Describe(Type<UI_LeaderboardPanel>& type);

    /// Times in seconds; a run time above 10000 s counts as no score, a best of -1 or less as none.
    void SetData(float _current, float _best);
    void OpenPanel();
    void ClosePanel(bool _quick);
    ResumableRoutine OpenPanelSequence();

    /// "{seconds}s:{milliseconds}", every whole second shown: 75.25 s reads 75s:250.
    static std::string FormatTime(float seconds);

    Ref<Button> _LeaderboardsButton;
    Ref<CanvasGroup> _mainCanvasGroup;  // on this object
    Ref<CanvasText> _currentTime;
    Ref<CanvasText> _bestTime;
    Ref<CanvasText> _currentTimeHeader;
    Ref<CanvasText> _bestTimeHeader;
    Ref<CanvasImage> _BestTimeStamp;
    float _newCurrent = 0;  // seconds; 0: no score
    float _newBest = -1;    // seconds; -1 or less: none

private:
    void OnCreate() override;
    void OnStart() override { ClosePanel(true); }
    RoutineHandle _openPanel;
    Ref<LayoutRect> _rect;
    Vec3 _place{0};  // where the card rests; it slides in from the right of it
};
