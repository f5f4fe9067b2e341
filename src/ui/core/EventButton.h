#pragma once
// One button of the confirm dialog as its caller describes it.
#include <functional>
#include <optional>
#include <string>

#include "platform/Ref.h"

class SceneObject;

struct EventButton {
    /// Nothing keeps the button's current title.
    std::optional<std::string> buttonTitle;
    Ref<SceneObject> referenceObject;
    /// Run on a click.
    std::function<void()> action;
    bool Deactivated = false;
};
