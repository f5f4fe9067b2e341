#pragma once
// A panel naming the selected pip: its name, how it flies and its special move.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CanvasText;
class FlightControlled;

class StartPanelInfo : public SceneComponent {
public:
    static void Describe(Type<StartPanelInfo>& type);

    void FillFields(Ref<FlightControlled> selectedCharacter);
    void EnableBackground();

    Ref<CanvasText> nameField;
    Ref<CanvasText> flightTypeField;
    Ref<CanvasText> specialTypeField;
    Ref<SceneObject> BackBrush;
    Ref<FlightControlled> selectedCharacter;
};
