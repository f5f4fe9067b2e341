/*
 * Registers the options record's fields by name with the platform's type system, so a field left
 * out of this list is unknown to that system.
 */
#include "quests/cinematics/CinematicContentOptions.h"

#include "platform/SceneComponent.h"
#include "platform/SkeletalRig.h"

void CinematicContentOptions::Describe(Type<CinematicContentOptions>& type) {
    type.FIELD(isPip).FIELD(positionOffset).FIELD(rigAnimation).FIELD(animationToPlay).FIELD(textLines);
    type.FIELD(textPlayLine)
        .FIELD(textColor)
        .FIELD(TopBar)
        .FIELD(BottomBar)
        .FIELD(ZoomAmount)
        .FIELD(ZoomTime);
    type.FIELD(ZoomBackOnExit).FIELD(FocusPoint);
}
