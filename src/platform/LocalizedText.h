#pragma once
// Puts the text of a term into a label whenever it is switched on, so that headers and captions follow
// the language shown.
#include <string>

#include "platform/LocalizedTerm.h"
#include "platform/SceneComponent.h"

class LocalizedText : public SceneComponent {
public:
    static void Describe(Type<LocalizedText>& type) {
        type.FIELD(term).FIELD(target).ACTION(Apply).ACTION(SetTerm);
    }

    /// Writes the term's text into the label; a key the table lacks empties the label and warns.
    void Apply();
    void SetTerm(std::string key);

    LocalizedTerm term;
    Ref<SceneObject> target;  // the object whose label shows the text; empty: this one

private:
    void OnEnabled() override { Apply(); }
};
