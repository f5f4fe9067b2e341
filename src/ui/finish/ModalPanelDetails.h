#pragma once
// Settings of a modal dialog as a caller might gather them: texts, pictures and the records of its
// buttons and slider. It carries settings only; ModalPanel's Choice forms take their actions directly.
#include <string>
#include <vector>

#include "platform/Sprite.h"
#include "platform/Type.h"
#include "ui/core/EventButtonDetails.h"

struct ModalPanelDetails {
    static void Describe(Type<ModalPanelDetails>& type) {
        type.FIELD(title).FIELD(question).FIELD(iconImage).FIELD(panelBackgroundImage);
    }

    std::string title;
    std::string question;
    Sprite* iconImage = nullptr;
    Sprite* panelBackgroundImage = nullptr;
    EventButtonDetails button1Details;
    EventButtonDetails button2Details;
    EventButtonDetails button3Details;
    EventButtonDetails button4Details;
    EventButtonDetails yesButtonDetails;
    EventButtonDetails removeBuildingDetails;
    EventButtonDetails chooseProduceTypeDetails;
    EventButtonDetails confirmButtonDetails;
    EventButtonDetails confirmProduceDetails;
    // The building and produce costs are the build town's cost lists; they join here with that town.
    EventSliderDetails sliderDetails;
};
