#pragma once
// A button of the build mode's catalogue: shows the picture of its item and, pressed, starts placing a
// new copy of it.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Button;
class CanvasImage;
class GridInteraction;
class Template;

class GridObjectButton : public SceneComponent {
public:
    static void Describe(Type<GridObjectButton>& type);

    void PlaceObject();

    int itemID = 0;
    Ref<GridInteraction> gridInteraction;  // the scene's, found at creation
    Ref<Button> btn;
    Template* obj = nullptr;  // the catalogue's template
    Ref<CanvasImage> displayImage;

private:
    void OnCreate() override;
    void OnStart() override;
};
