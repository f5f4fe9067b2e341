#include "platform/LocalizedText.h"

#include "platform/Log.h"
#include "platform/TextLabel.h"

void LocalizedText::Apply() {
    TextLabel* target = label ? label.Get() : GetComponent<TextLabel>();
    if (!target) {
        Log::Warning("{}: no label to show the term '{}' in", Path(), term.key);
        return;
    }
    auto resolved = term.Resolve();
    if (!resolved && !term.IsEmpty())
        Log::Warning("{}: the term table has no text for '{}'", Path(), term.key);
    target->SetText(resolved.value_or(std::string()));
}

void LocalizedText::SetTerm(std::string key) {
    term.key = std::move(key);
    Apply();
}
