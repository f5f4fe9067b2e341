/*
 * Hands the component classes of the tutorial and the intro to RegisterComponent, each with a
 * string equal to its class name. The calls do not use one another's results. A new component of
 * this group needs its header included here and a call of its own below.
 */
#include "quests/tutorial/RegisterTutorial.h"

#include "platform/SceneComponent.h"
#include "quests/intro/IntroAnimationProgress.h"
#include "quests/intro/IntroCinematicControl.h"
#include "quests/tutorial/EddyConversationManager.h"
#include "quests/tutorial/EnableOnLanding.h"
#include "quests/tutorial/FirstEddyConversationCheck.h"
#include "quests/tutorial/FirstLevel.h"
#include "quests/tutorial/FirstLevelEnd.h"
#include "quests/tutorial/Tutorial.h"
#include "quests/tutorial/TutorialFinalLaunchSequence.h"
#include "quests/tutorial/TutorialGameEndRoutine.h"
#include "quests/tutorial/TutorialLevelEndTrigger.h"
#include "quests/tutorial/TutorialOrb.h"
#include "quests/tutorial/TutorialStateGameRoutine.h"
#include "quests/tutorial/TutorialTrigger.h"

// The strings are written by hand, so the compiler does not notice one that differs from its
// class. When a class is renamed, check whether anything stored still uses the old string before
// changing it.
void RegisterTutorial() {
    RegisterComponent<Tutorial>("Tutorial");
    RegisterComponent<TutorialTrigger>("TutorialTrigger");
    RegisterComponent<EnableOnLanding>("EnableOnLanding");
    RegisterComponent<TutorialOrb>("TutorialOrb");
    RegisterComponent<TutorialStateGameRoutine>("TutorialStateGameRoutine");
    RegisterComponent<TutorialGameEndRoutine>("TutorialGameEndRoutine");
    RegisterComponent<TutorialLevelEndTrigger>("TutorialLevelEndTrigger");
    RegisterComponent<TutorialFinalLaunchSequence>("TutorialFinalLaunchSequence");
    RegisterComponent<FirstLevel>("FirstLevel");
    RegisterComponent<FirstLevelEnd>("FirstLevelEnd");
    RegisterComponent<EddyConversationManager>("EddyConversationManager");
    RegisterComponent<FirstEddyConversationCheck>("FirstEddyConversationCheck");
    // These two live in the intro folder but register here, since this call covers the whole first
    // launch.
    RegisterComponent<IntroCinematicControl>("IntroCinematicControl");
    RegisterComponent<IntroAnimationProgress>("IntroAnimationProgress");
}
