#pragma once
// One button of the modal yes/no panel as its caller describes it.
#include <functional>
#include <optional>
#include <string>

#include "platform/Ref.h"

class SceneObject;
class Sprite;

struct EventButtonDetails {
    /// Nothing keeps the button's current title.
    std::optional<std::string> buttonTitle;
    Sprite* buttonBackground = nullptr;
    Ref<SceneObject> referenceObject;
    /// Run on a click, before the panel closes.
    std::function<void()> action;
    bool Deactivated = false;
};

/// A slider's record; no slider is offered yet.
struct EventSliderDetails {};
