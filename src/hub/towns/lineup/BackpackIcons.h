#pragma once
// The row of backpack icons that tells how many items a pip carries: ten made from one template, the
// first n shown.
#include <vector>

#include "platform/Ref.h"

class SceneObject;
class Template;

namespace BackpackIcons {
/// `count` hidden copies of `slot` under `parent`, at its place and scale 1.
std::vector<Ref<SceneObject>> Make(Template* slot, SceneObject* parent, int count);
/// The first `amount` shown (no more than there are), the rest hidden.
void Show(const std::vector<Ref<SceneObject>>& icons, int amount);
}  // namespace BackpackIcons
