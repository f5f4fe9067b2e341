/*
 * Runs one hint at a time, with activeColl as the state. ColliderTriggered sets the hint, shows
 * its picture and stops time; OnFrame then polls the pip for the matching action, records the
 * finished flag and calls DisableGraphic, which restarts time, clears the hint and starts the
 * fade. The fading picture is tracked apart in gr, so a new hint can begin while an old picture is
 * still going.
 */
#include "quests/tutorial/Tutorial.h"

#include <glm/geometric.hpp>

#include "core/audio/SFXAudioManager.h"
#include "core/game/Globals.h"
#include "flight/pip/FlightControlled.h"
#include "flight/pip/ISpecial.h"
#include "platform/Canvas.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

void Tutorial::Describe(Type<Tutorial>& type) {
    type.FIELD(activeColl).FIELD(TouchGraphic).FIELD(TouchFinished).FIELD(SaltoGraphic).FIELD(SaltoFinished);
    type.FIELD(DashGraphic).FIELD(DashFinished).FIELD(SwitchDirectionGraphic).FIELD(SwitchDirectionFinished);
    type.FIELD(gr);
    type.ACTION(ColliderTriggered).ACTION(SlowTime).ACTION(NormalTime);
}

// The pictures start hidden, however the scene had them.
void Tutorial::OnCreate() {
    for (TutorialColl coll :
         {TutorialColl::Touch, TutorialColl::Salto, TutorialColl::Dash, TutorialColl::SwitchDirection})
        if (SceneObject* graphic = GraphicOf(coll)) graphic->SetActive(false);
}

// Null for None and for a picture that is not bound, so callers must check.
SceneObject* Tutorial::GraphicOf(TutorialColl coll) const {
    switch (coll) {
        case TutorialColl::Touch:
            return TouchGraphic.Get();
        case TutorialColl::Salto:
            return SaltoGraphic.Get();
        case TutorialColl::Dash:
            return DashGraphic.Get();
        case TutorialColl::SwitchDirection:
            return SwitchDirectionGraphic.Get();
        case TutorialColl::None:
            break;
    }
    return nullptr;
}

FlightControlled* Tutorial::FlownPip() const { return Globals::FlownPip(); }

void Tutorial::ColliderTriggered(TutorialColl coll) {
    // A waiting hint's picture would otherwise stay on the screen for good: no action ends it any more.
    if (activeColl != TutorialColl::None && activeColl != coll)
        if (SceneObject* waiting = GraphicOf(activeColl)) waiting->SetActive(false);
    activeColl = coll;
    // None stops here: time scale and sound stay as they are.
    if (coll == TutorialColl::None) return;
    if (SceneObject* graphic = GraphicOf(coll)) EnableGraphic(*graphic);
    SlowTime();
}

void Tutorial::SlowTime() {
    if (SFXAudioManager* sfx = SFXAudioManager::Instance()) sfx->Pause_SFX();
    Time::timeScale = 0;
}

void Tutorial::NormalTime() {
    if (SFXAudioManager* sfx = SFXAudioManager::Instance()) sfx->Continue_SFX();
    Time::timeScale = 1;
}

void Tutorial::EnableGraphic(SceneObject& graphic) {
    // A picture still fading from an earlier hint comes back whole.
    if (CanvasGroup* group = graphic.GetComponent<CanvasGroup>()) {
        // Only this picture's own fade is stopped; left running, it would lower the alpha again
        // and switch the picture off.
        if (gr.Get() == group) StopRoutine(_fading);
        group->alpha = 1;
    }
    graphic.SetActive(true);
}

void Tutorial::DisableGraphic(SceneObject& graphic) {
    // Time and hint are released before the fade starts, so play goes on beneath the fading
    // picture.
    NormalTime();
    activeColl = TutorialColl::None;
    if (CanvasGroup* group = graphic.GetComponent<CanvasGroup>()) {
        // One picture fades at a time; one still fading is put away at once.
        if (CanvasGroup* previous = gr.Get(); previous && previous != group)
            previous->Object().SetActive(false);
        // Must be set before the restart, because the routine takes its target from gr.
        gr = group;
        Restart(_fading, FadeOutCanvas());
    } else {
        graphic.SetActive(false);
    }
}

ResumableRoutine Tutorial::FadeOutCanvas() {
    // gr is read anew each frame, so the loop ends if the group is gone. At 0.05 s a frame alpha
    // goes 1, 0.75, 0.5, 0.25, 0, and the pass after that switches the object off.
    while (CanvasGroup* group = gr.Get()) {
        if (group->alpha <= 0) {
            group->Object().SetActive(false);
            break;
        }
        group->alpha -= kFadeSpeed * Time::deltaTime;
        co_await NextFrame();
    }
}

void Tutorial::OnFrame() {
    if (activeColl == TutorialColl::None) return;
    FlightControlled* pip = FlownPip();
    // Without a flown pip the hint keeps waiting.
    if (!pip) return;
    bool done = false;
    // Points at the active hint's flag, written only once the action is done. The flag is a
    // record: ColliderTriggered does not read it, so a finished hint can be shown again.
    bool* finished = nullptr;
    switch (activeColl) {
        case TutorialColl::Touch:
            done = pip->IsTouched();
            finished = &TouchFinished;
            break;
        case TutorialColl::Salto:
            done = true;
            finished = &SaltoFinished;
            break;
        case TutorialColl::Dash:
            done = pip->characterSpecial && pip->characterSpecial->IsOn();
            finished = &DashFinished;
            break;
        case TutorialColl::SwitchDirection: {
            // Done when the direction is within 1e-5 of straight left, as the squared distance is
            // compared with 1e-10. A direction of (-0.9999, 0) gives 1e-8 and does not pass.
            Vec2 d = pip->CharacterDirection() - Vec2(-1, 0);
            done = glm::dot(d, d) < 1e-10f;
            finished = &SwitchDirectionFinished;
            break;
        }
        case TutorialColl::None:
            return;
    }
    if (!done) return;
    *finished = true;
    if (SceneObject* graphic = GraphicOf(activeColl))
        DisableGraphic(*graphic);
    else {
        // With no picture there is nothing to hand to DisableGraphic, so the freeze and the hint
        // are ended here; otherwise the game would stand still.
        NormalTime();
        activeColl = TutorialColl::None;
    }
}
