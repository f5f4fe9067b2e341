#include "ui/RegisterUi.h"

#include "platform/SceneComponent.h"
#include "ui/map/UI_LevelMap.h"
#include "ui/map/UI_Levelmap_Area.h"

void RegisterUi() {
    RegisterComponent<UI_Levelmap_Area>("UI_Levelmap_Area");
    RegisterComponent<UI_LevelMap>("UI_LevelMap");
}
