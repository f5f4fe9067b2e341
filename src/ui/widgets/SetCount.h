#pragma once
// A count written on a label in the world (a number over a pile, a sign's tally).
#include <string>

#include "platform/Ref.h"
#include "platform/RichTextLabel.h"
#include "platform/SceneComponent.h"

class SetCount : public SceneComponent {
public:
    static void Describe(Type<SetCount>& type) { type.FIELD(_text).ACTION(SetAmount); }

    void SetAmount(const std::string& count) {
        if (_text) _text->SetText(count);
    }

    Ref<RichTextLabel> _text;

private:
    void OnCreate() override {
        if (!_text) _text = Object().GetComponentInChildren<RichTextLabel>(true);
    }
};
