#include "ui/oldmap/StartPanelInfo.h"

#include "core/data/PersistantData.h"
#include "flight/pip/CharacterInfo.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Canvas.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"

void StartPanelInfo::Describe(Type<StartPanelInfo>& type) {
    type.FIELD(nameField).FIELD(flightTypeField).FIELD(specialTypeField).FIELD(BackBrush);
    type.FIELD(selectedCharacter).ACTION(FillFields).ACTION(EnableBackground);
}

void StartPanelInfo::FillFields(Ref<FlightControlled> pip) {
    selectedCharacter = pip;
    // A pip that is not out flying (the level's pip, seen from the hub) takes the hub's choice when
    // its next run is built: that choice is the one to name.
    const CharacterInfo* info = pip ? pip->characterInfo : nullptr;
    if (PersistantData::selectedCharacterInfo && (!pip || !pip->Object().ActiveInHierarchy()))
        info = PersistantData::selectedCharacterInfo;
    if (!info) return;
    if (CanvasText* t = nameField.Get()) t->SetText(info->CharacterName());
    if (CanvasText* t = flightTypeField.Get()) t->SetText(info->Description());
    if (CanvasText* t = specialTypeField.Get()) t->SetText(info->Special());
}

void StartPanelInfo::EnableBackground() {
    SceneObject* brush = BackBrush.Get();
    if (!brush) return;
    if (LayoutRect* rect = brush->GetComponent<LayoutRect>()) {
        Vec2 place = rect->position;
        rect->position = {500, place.y};
        Tween(*rect).Field(&LayoutRect::position).To(place, 0.35f);
    }
    Vec3 scale = brush->LocalScale();
    brush->SetLocalScale({0, scale.y, scale.z});
    Tween(*brush).ScaleX(scale.x, 0.15f);
}
