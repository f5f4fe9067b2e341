/*
 * Shows a paged text by stepping the label's page from a routine. StartTextReveal stops the old
 * routine, lays out the text and starts PageWithDelay, which alternates HasNextPage and NextPage
 * until the pages run out and IsDone is set.
 */
#include "quests/cinematics/TextReveal.h"

#include "platform/CanvasText.h"

void TextReveal::Describe(Type<TextReveal>& type) {
    type.FIELD(m_textLabel).FIELD(IsDone).FIELD(textToDisplay).FIELD(TimePerCharacter).FIELD(DelayPerPage);
    type.FIELD(CurrentPage).FIELD(IsWriting).FIELD(totalVisibleCharacters).FIELD(counter).FIELD(visibleCount);
    type.ACTION(StartTextReveal).ACTION(ClearTextField).ACTION(HasNextPage).ACTION(NextPage);
}

void TextReveal::OnCreate() {
    if (!m_textLabel) m_textLabel = GetComponent<CanvasText>();
    if (CanvasText* label = m_textLabel.Get()) {
        label->wrap = true;
        label->flow = TextFlow::Pages;
    }
}

void TextReveal::StartTextReveal(std::string txt) {
    StopRoutine(reveal);
    ClearTextField();
    textToDisplay = std::move(txt);
    // Has to follow ClearTextField, which leaves IsDone true.
    IsDone = false;
    IsWriting = true;
    counter = 0;
    visibleCount = 0;
    CanvasText* label = m_textLabel.Get();
    if (!label) return;
    label->text = textToDisplay;
    label->Rebuild();
    totalVisibleCharacters = label->Characters();
    CurrentPage = 0;
    label->page = 0;
    reveal = StartRoutine(PageWithDelay());
}

bool TextReveal::HasNextPage() const {
    const CanvasText* label = m_textLabel.Get();
    // CurrentPage counts the pages shown so far: with 3 pages, 0, 1 and 2 allow another step and 3
    // does not.
    return label && CurrentPage < label->Pages();
}

void TextReveal::NextPage() {
    ++CurrentPage;
    if (CanvasText* label = m_textLabel.Get()) label->page = CurrentPage;
    counter = 0;
}

ResumableRoutine TextReveal::PageWithDelay() {
    while (true) {
        if (!HasNextPage()) {
            // Reached after the last page's own delay: 3 pages at 2 s each are done at 6 s.
            IsDone = true;
            co_return;
        }
        NextPage();
        co_await Seconds(DelayPerPage);
    }
}

void TextReveal::ClearTextField() {
    StopRoutine(reveal);
    IsDone = true;
    if (CanvasText* label = m_textLabel.Get()) {
        label->text.clear();
        label->Rebuild();
    }
}
