#pragma once
// What a cinematic shows between its bars: a rig figure, a paged text, a zoom and a focus point.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Type.h"

class RigAnimation;
class SceneObject;

struct CinematicContentOptions {
    static void Describe(Type<CinematicContentOptions>& type);

    bool isPip = false;  // a pip's figure is drawn larger than a robot's
    Vec2 positionOffset{0};
    Ref<RigAnimation> rigAnimation;        // the rig whose data, skin and clip the figure shows
    std::string animationToPlay = "none";  // "none": no figure
    std::vector<std::string> textLines;
    int textPlayLine = 0;
    Color textColor = Colors::White;
    bool TopBar = true;
    bool BottomBar = true;
    float ZoomAmount = 1;   // 1: no zoom
    float ZoomTime = 0.5f;  // seconds
    bool ZoomBackOnExit = true;
    Ref<SceneObject> FocusPoint;
};
