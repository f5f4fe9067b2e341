/*
 * Registers the quest status bar, the finish screen, the modal panel and a range of small widgets.
 * The blank lines part the calls into groups, and the groups have no effect on what is registered.
 * Components go through RegisterComponent; ModalPanelDetails is the one type here that goes
 * through RegisterRecord.
 */
#include "ui/RegisterUiScreens.h"

#include "platform/SceneComponent.h"
#include "ui/finish/FinishLevelScreen.h"
#include "ui/finish/ModalPanel.h"
#include "ui/finish/ModalPanelDetails.h"
#include "ui/status/UI_QuestButton.h"
#include "ui/status/UI_QuestStatusBar.h"
#include "ui/widgets/CountdownTimer.h"
#include "ui/widgets/DarkenBackground.h"
#include "ui/widgets/DragHandeler.h"
#include "ui/widgets/DropSlot.h"
#include "ui/widgets/InventoryElement.h"
#include "ui/widgets/OpenSubMenu.h"
#include "ui/widgets/SetCount.h"
#include "ui/widgets/SliderColor.h"
#include "ui/widgets/SpecialChargePanel.h"
#include "ui/widgets/TtFeedback.h"
#include "ui/widgets/UI_ActivationButton.h"
#include "ui/widgets/UI_CameraMover.h"
#include "ui/widgets/UI_LevelEffects.h"
#include "ui/widgets/UI_UnlockPanel.h"

void RegisterUiScreens() {
    RegisterComponent<UI_QuestStatusBar>("UI_QuestStatusBar");
    RegisterComponent<UI_QuestButton>("UI_QuestButton");

    RegisterComponent<FinishLevelScreen>("FinishLevelScreen");
    RegisterComponent<ModalPanel>("ModalPanel");
    // Registered as a record, unlike the ModalPanel component above it.
    RegisterRecord<ModalPanelDetails>("ModalPanelDetails");

    RegisterComponent<UI_UnlockPanel>("UI_UnlockPanel");
    RegisterComponent<UI_CameraMover>("UI_CameraMover");
    RegisterComponent<UI_LevelEffects>("UI_LevelEffects");
    RegisterComponent<UI_ActivationButton>("UI_ActivationButton");

    RegisterComponent<SpecialChargePanel>("SpecialChargePanel");
    RegisterComponent<InventoryElement>("InventoryElement");
    RegisterComponent<OpenSubMenu>("OpenSubMenu");
    // The string follows the class name letter for letter, its spelling included; renaming the
    // class means changing the include, the template argument and this string together.
    RegisterComponent<DragHandeler>("DragHandeler");
    RegisterComponent<DropSlot>("DropSlot");
    RegisterComponent<CountdownTimer>("CountdownTimer");
    RegisterComponent<DarkenBackground>("DarkenBackground");
    RegisterComponent<TtFeedback>("TtFeedback");
    RegisterComponent<SetCount>("SetCount");
    RegisterComponent<SliderColor>("SliderColor");
}
