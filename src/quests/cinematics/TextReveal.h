#pragma once
// Reveals a long text on its label page by page, one page every DelayPerPage seconds of game time; the
// last page stays. The cinematic content panel uses it.
#include <string>

#include "platform/SceneComponent.h"

class CanvasText;

class TextReveal : public SceneComponent {
public:
    static void Describe(Type<TextReveal>& type);

    /// Starts again at the first page with `txt`.
    void StartTextReveal(std::string txt);
    void ClearTextField();
    bool HasNextPage() const;
    void NextPage();

    Ref<CanvasText> m_textLabel;  // the label on the same object
    bool IsDone = false;          // the last page has had its time
    std::string textToDisplay;
    float TimePerCharacter = 0.03f;  // seconds; kept for content, pages are timed whole
    float DelayPerPage = 2;          // seconds
    int CurrentPage = 0;             // 1-based page shown; 0 before the first
    bool IsWriting = true;
    int totalVisibleCharacters = 0, counter = 0, visibleCount = 0;

private:
    void OnCreate() override;
    ResumableRoutine PageWithDelay();
    RoutineHandle reveal;
};
