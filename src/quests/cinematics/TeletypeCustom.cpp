/*
 * Types the label by raising its count of visible characters in a routine, which StartTeleType
 * restarts from zero.
 */
#include "quests/cinematics/TeletypeCustom.h"

#include "platform/CanvasText.h"

void TeletypeCustom::Describe(Type<TeletypeCustom>& type) { type.FIELD(m_textLabel).ACTION(StartTeleType); }

void TeletypeCustom::OnCreate() {
    if (!m_textLabel) m_textLabel = GetComponent<CanvasText>();
}

void TeletypeCustom::StartTeleType() { Restart(_typing, TypeOnce()); }

ResumableRoutine TeletypeCustom::TypeOnce() {
    CanvasText* label = m_textLabel.Get();
    if (!label) co_return;
    label->Rebuild();
    const int total = label->Characters();
    int counter = 0, visible = -1;
    while (true) {
        CanvasText* text = m_textLabel.Get();
        // A label of 3 characters shows 0, 1, 2, then 3; the next turn ends the routine with the
        // text left whole.
        if (!text || visible >= total) co_return;
        visible = counter % (total + 1);
        text->visibleCharacters = visible;
        ++counter;
        co_await Seconds(kCharacterTime);
    }
}
