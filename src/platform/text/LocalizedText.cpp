/*
 * Shows a term's text in the label of the target object, or of its own object when no target is
 * set.
 */
#include "platform/LocalizedText.h"

#include "platform/Log.h"
#include "platform/TextLabel.h"

void LocalizedText::Apply() {
    SceneObject& holder = target ? *target : Object();
    TextLabel* label = holder.GetComponent<TextLabel>();
    if (!label) {
        Log::Warning("{}: no label to show the term '{}' in", Path(), term.key);
        return;
    }
    auto resolved = term.Resolve();
    if (!resolved && !term.IsEmpty())
        Log::Warning("{}: the term table has no text for '{}'", Path(), term.key);
    // A term without text clears the label, so no earlier text stays on screen.
    label->SetText(resolved.value_or(std::string()));
}

void LocalizedText::SetTerm(std::string key) {
    term.key = std::move(key);
    Apply();
}
