/*
 * Shows one line of dialogue at a time, uncovering it word by word and hiding the panel when its
 * time is up. Both SetDialogueContent overloads fill the labels and timings, then call
 * ShowDialogue, which fades the panel in and starts the ShowText routine, and then play the voice.
 * ShowText ends through DisplayDialogPanel, whose hiding path runs StopShowingText and so tells
 * the listeners of IsDoneShowingText. ShowingText links these steps: it keeps a second reveal from
 * starting and ends the loop when cleared.
 */
#include "ui/dialogue/DialoguePanel.h"

#include <algorithm>

#include "core/audio/SFXAudioManager.h"
#include "core/data/GameplayData.h"
#include "core/game/Globals.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/LineRenderer.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"

void DialoguePanel::Describe(Type<DialoguePanel>& type) {
    type.FIELD(IsDoneShowingText).FIELD(_Frame).FIELD(_UIBG).FIELD(_IngameBG).FIELD(_Avatar).FIELD(_Text);
    type.FIELD(_Name).FIELD(TalkSpeed).FIELD(TextVisibleTime).FIELD(_SFX).FIELD(BG_show_alpha);
    type.FIELD(dialogCorner)
        .FIELD(_PanelType)
        .FIELD(_lr)
        .FIELD(ShowingText)
        .FIELD(_activeAudioSource)
        .FIELD(cam);
    type.ACTION(ShowDialogue).ACTION(StopShowingText).ACTION(DisplayDialogPanel).ACTION(DialogCornerOffset);
    type.ACTION(KillDialoguePanel).ACTION(IsShowingDialog);
}

void DialoguePanel::OnStart() {
    if (!cam) cam = Camera::Main();
    // Hidden without a fade at the start. This takes the ordinary hiding path, so the text label
    // is emptied too.
    if (_Frame) DisplayDialogPanel(false, true);
}

void DialoguePanel::TakeTimings(float talkSpeed, float visibleTime) {
    const GameplayData* tuning = Globals::GameGlobals ? Globals::GameGlobals->gameplayData : nullptr;
    // Zero means "not set": a line with speed 0 takes the tuning's value, while 0.05 is used as it
    // stands. Without gameplay data the result stays 0.
    TalkSpeed = talkSpeed != 0 ? talkSpeed : (tuning ? tuning->Talkspeed() : 0.0f);
    TextVisibleTime = visibleTime != 0 ? visibleTime : (tuning ? tuning->TalkExtraTime() : 0.0f);
}

void DialoguePanel::SetDialogueContent(const DialogueContentElement& line) {
    if (CanvasText* text = _Text.Get()) text->text = line._Text;
    // A line without an owner name keeps the name already shown.
    if (CanvasText* name = _Name.Get(); name && !line.ownerName.empty()) name->text = line.ownerName;
    if (_PanelType == PanelType::UI && line.ownerAvatar)
        if (CanvasImage* avatar = _Avatar.Get()) avatar->sprite = line.ownerAvatar;
    if (line.SFX != SFXenums::none) _SFX = line.SFX;
    TakeTimings(line.talkSpeed, line.textVisibleTime);
    // The name and avatar have to be set by now, since DisplayDialogPanel fades in a name only if
    // it has text and an avatar only if it has a sprite.
    ShowDialogue();
    PlayVoice(line.SFX, line.audioSource.Get());
}

void DialoguePanel::SetDialogueContent(const DialogueContent& step) {
    if (CanvasText* text = _Text.Get()) {
        // The step's text is first looked up as a localised term; if that gives nothing, the text
        // itself is shown.
        const std::string resolved = LocalizedTerm(step._Text).Text();
        text->text = resolved.empty() ? step._Text : resolved;
    }
    const std::string name = step.Name();
    if (CanvasText* label = _Name.Get(); label && !name.empty()) label->text = name;
    if (_PanelType == PanelType::UI && step._Avatar)
        if (CanvasImage* avatar = _Avatar.Get()) avatar->sprite = step._Avatar;
    if (step.SFX != SFXenums::none) _SFX = step.SFX;
    TakeTimings(step._Talkspeed, step._TextVisibleTime);
    ShowDialogue();
    PlayVoice(step.SFX, step.audioSource.Get());
}

void DialoguePanel::ShowDialogue() {
    // Nothing is revealed on an inactive object, although the caller goes on to PlayVoice.
    if (!Object().ActiveInHierarchy()) return;
    DisplayDialogPanel(true, false);
    if (CanvasText* text = _Text.Get()) text->visibleWords = 0;
    // One reveal runs at a time. The flag is raised before the routine starts because the
    // routine's loop tests it.
    if (!ShowingText) {
        ShowingText = true;
        Restart(COShowingText, ShowText());
    }
}

ResumableRoutine DialoguePanel::ShowText() {
    co_await Seconds(kRevealDelay);
    CanvasText* label = _Text.Get();
    const int total = label ? label->Words() : 0;
    int counter = 0;
    while (ShowingText) {
        // With three words this gives 0, 1, 2, 3, one step per TalkSpeed; at 3 the full line stays
        // for TextVisibleTime and the panel hides. Adding 1 keeps the divisor above zero for an
        // empty line, which goes straight to the final wait.
        const int visible = counter % (total + 1);
        if (CanvasText* text = _Text.Get()) text->visibleWords = visible;
        if (visible >= total) {
            co_await Seconds(TextVisibleTime);
            DisplayDialogPanel(false, false);
            co_return;
        }
        ++counter;
        co_await Seconds(TalkSpeed);
    }
}

void DialoguePanel::StopShowingText() {
    StopRoutine(COShowingText);
    // Cleared, like the text below, before the event is raised, so a listener finds ShowingText
    // false and the label empty.
    ShowingText = false;
    if (CanvasText* text = _Text.Get()) text->text.clear();
    if (IsDoneShowingText.Count() > 0) IsDoneShowingText.Raise();
}

// Ends the line but leaves the frame and backgrounds as they are; DisplayDialogPanel is what hides
// them.
void DialoguePanel::KillDialoguePanel() {
    StopShowingText();
    ShowingText = false;
}

void DialoguePanel::DisplayDialogPanel(bool show, bool instant) {
    const float duration = instant ? 0.0f : kFadeTime;
    const float bgAlpha = show ? BG_show_alpha : 0.0f;
    // Generic because labels and images are different types. Missing parts are skipped, and an
    // earlier fade is killed so that showing and hiding do not pull against each other.
    auto fade = [duration](auto* component, float alpha) {
        if (!component) return;
        Tweens::Kill(*component);
        Tween(*component).Fade(alpha, duration);
    };
    CanvasText* text = _Text.Get();
    CanvasText* name = _Name.Get();
    CanvasImage* avatar = _Avatar.Get();
    if (show) {
        // The frame is activated before the fades begin, as the last hide switched it off.
        if (SceneObject* frame = _Frame.Get()) frame->SetActive(true);
        fade(text, 1);
    } else {
        StopShowingText();
    }
    if (_PanelType == PanelType::Ingame) fade(_IngameBG.Get(), bgAlpha);
    fade(_UIBG.Get(), bgAlpha);
    if (_PanelType == PanelType::UI && avatar && avatar->sprite) fade(avatar, show ? 1.0f : 0.0f);
    if (name && !name->text.empty()) fade(name, show ? 1.0f : 0.0f);
    // With a text label, the frame is switched off only when that label's fade has finished;
    // without one there is no fade to wait for, and it goes at once.
    if (!show && text) {
        Tweens::Kill(*text);
        // The callback holds its own reference and tests it, as the frame may be gone by the time
        // the fade ends.
        Ref<SceneObject> frame = _Frame;
        Tween(*text).Fade(0, duration).Owner(TweenTargetOf(*this)).OnComplete([frame] {
            if (SceneObject* f = frame.Get()) f->SetActive(false);
        });
    } else if (!show) {
        if (SceneObject* frame = _Frame.Get()) frame->SetActive(false);
    }
}

void DialoguePanel::PlayVoice(SFXenums sfx, AudioSource* source) {
    // A voice still playing is not cut off, so a line that arrives meanwhile stays silent.
    if (AudioSource* playing = _activeAudioSource.Get(); playing && playing->IsPlaying()) return;
    if (!source) return;
    _activeAudioSource = source;
    SFXAudioManager* sounds = SFXAudioManager::Instance();
    if (!sounds) return;
    if (AudioClip* clip = sounds->ReturnAudioClip(sfx))
        source->PlayOnce(clip, sounds->ReturnAudioClipVolume(sfx));
}

void DialoguePanel::DialogCornerOffset(float viewportX) {
    float half = kDefaultCornerHalfWidth;
    if (CanvasImage* bg = _UIBG.Get())
        if (auto* rect = bg->GetComponent<LayoutRect>()) half = rect->Width() * 0.5f;
    CanvasImage* corner = dialogCorner.Get();
    if (!corner) return;
    auto* rect = corner->GetComponent<LayoutRect>();
    if (!rect) return;
    // Maps the middle of the view to 0 and moves by half the background's width per unit. With a
    // width of 400, 0.75 gives 50 and 1 gives 100; the clamp takes effect only beyond -0.5 or 1.5,
    // for a speaker far off screen.
    rect->position.x = std::clamp((viewportX - 0.5f) * half, -half, half);
}
