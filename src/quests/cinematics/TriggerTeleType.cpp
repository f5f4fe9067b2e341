/*
 * Types a caption in a repeating loop once an object tagged Player enters the area. OnCreate hides
 * the text and the card; OnOverlapBegin shows the card and restarts TeleType, which ends by itself
 * once its label is gone.
 */
#include "quests/cinematics/TriggerTeleType.h"

#include "platform/Collider2D.h"
#include "platform/RichTextLabel.h"

void TriggerTeleType::Describe(Type<TriggerTeleType>& type) {
    type.FIELD(m_textLabel).FIELD(isOn).FIELD(card);
}

void TriggerTeleType::OnCreate() {
    if (!m_textLabel) m_textLabel = GetComponent<RichTextLabel>();
    if (RichTextLabel* label = m_textLabel.Get()) {
        label->wrap = true;
        label->verticalAlign = TextVerticalAlign::Top;
        label->visibleCharacters = 0;
    }
    if (SceneObject* back = card.Get()) back->SetActive(false);
}

void TriggerTeleType::OnOverlapBegin(Collider2D& other) {
    if (isOn || !other.HasTag("Player")) return;
    if (SceneObject* back = card.Get()) back->SetActive(true);
    Restart(_teleType, TeleType());
}

ResumableRoutine TriggerTeleType::TeleType() {
    RichTextLabel* label = m_textLabel.Get();
    if (!label) co_return;
    label->Rebuild();
    const int total = label->Characters();
    for (int counter = 0;;) {
        RichTextLabel* text = m_textLabel.Get();
        if (!text) co_return;
        // The remainder wraps past the full text: with 3 characters, counter 3 shows all and holds
        // 2 s, and counter 4 shows none.
        const int visible = counter % (total + 1);
        text->visibleCharacters = visible;
        if (visible >= total) co_await Seconds(kHoldTime);
        ++counter;
        co_await Seconds(kCharacterTime);
    }
}
