#pragma once
// The platform's own screen canvases over the game: the dialog and the share notice. They live in the
// scene kept across loads, so a scene switch under a shown dialog leaves it standing, and they sort
// above any canvas that content authors. They are made of the same canvas kit as the menus: the
// kit's sliced panel and button sprites where the content has them, plain blocks where it has not.
#include <limits>
#include <string>

#include "platform/Math.h"
#include "platform/text/TextLayout.h"

class CanvasImage;
class CanvasText;
class SceneObject;

namespace Overlay {
/// Above every authored canvas; the notice over the dialog, since it takes no touches.
inline constexpr int DialogOrder = std::numeric_limits<int>::max() - 1;
inline constexpr int NoticeOrder = std::numeric_limits<int>::max();

/// Kit sprites the overlays look for (sliced, one sprite pixel per canvas unit).
inline const char* const PanelSprite = "ui/panel";
inline const char* const ButtonSprite = "ui/button";

inline const Color Ink = Colors::Hex("#2a2244");
inline const Color Paper = Colors::Hex("#fff8ec");
inline const Color Brass = Colors::Hex("#e59a3c");

/// A screen canvas at the root of the kept scene, stretched over the whole screen.
SceneObject* CreateCanvas(const std::string& name, int order);
/// A child whose rectangle spans `anchorMin`..`anchorMax` of its parent plus `size`, moved by
/// `position` (canvas units), about the pivot.
SceneObject* CreateItem(SceneObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                        Vec2 size, Vec2 position = {0, 0}, Vec2 pivot = {0.5f, 0.5f});
/// The kit sprite `sprite`, sliced, tinted `color`; a plain block of `color` when the content lacks it.
CanvasImage* AddKitImage(SceneObject& object, const char* sprite, Color color, bool touchable);
/// A plain block of colour.
CanvasImage* AddBlock(SceneObject& object, Color color, bool touchable);
/// A label that shrinks from `maxSize` down to `minSize` rather than spill out of its rectangle.
CanvasText* AddText(SceneObject& object, float minSize, float maxSize, Color color,
                    TextAlign align = TextAlign::Center, bool wrap = false);
/// Out-quad from 0 to 1.
inline float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }
}  // namespace Overlay
