/*
 * Fills the figure and the text field of a cinematic from one set of options. LoadContent clears
 * the old text, keeps a copy of the options, then passes the rig part to LoadRigContent and one
 * chosen line to LoadTextContent, which uses the page reveal when there is one. DisableContent
 * undoes this and hides both parts.
 */
#include "quests/cinematics/CinematicContent.h"

#include "platform/Canvas.h"
#include "platform/CanvasRig.h"
#include "platform/CanvasText.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"
#include "quests/cinematics/TextReveal.h"

void CinematicContent::Describe(Type<CinematicContent>& type) {
    type.FIELD(rigAnimation).FIELD(rigGraphic).FIELD(textReveal).FIELD(TextField).FIELD(rigStartPosition);
    type.ACTION(DisableContent);
}

void CinematicContent::OnCreate() {
    if (TextField && !textReveal) textReveal = TextField->GetComponent<TextReveal>();
    // Kept once as the base for later offsets; adding each offset to the current position instead
    // would make the figure drift from one cinematic to the next.
    if (RigAnimation* figure = rigGraphic.Get())
        if (auto* rect = figure->GetComponent<LayoutRect>()) rigStartPosition = rect->position;
}

void CinematicContent::ClearText() {
    if (TextReveal* reveal = textReveal.Get())
        reveal->ClearTextField();
    else if (CanvasText* text = TextField.Get())
        text->text.clear();
}

void CinematicContent::LoadContent(const CinematicContentOptions& options) {
    ClearText();
    activeOptions = options;
    if (options.rigAnimation && rigGraphic) {
        // Switched on before loading, because LoadRigContent may switch the figure off again when
        // the clip is "none".
        rigGraphic->Object().SetActive(true);
        LoadRigContent(options);
    }
    if (!options.textLines.empty()) {
        if (CanvasText* text = TextField.Get()) text->Object().SetActive(true);
        // An index outside the list shows the stand-by text: with two lines, 0 and 1 are valid and
        // 2 or -1 is not. An empty list never gets here and leaves the field cleared.
        const int line = options.textPlayLine;
        if (line >= 0 && line < int(options.textLines.size()))
            LoadTextContent(options.textLines[size_t(line)], options.textColor);
        else
            LoadTextContent(kNoLineText, options.textColor);
    }
}

void CinematicContent::LoadRigContent(const CinematicContentOptions& options) {
    RigAnimation* figure = rigGraphic.Get();
    if (!figure) return;
    if (options.animationToPlay == "none") {
        figure->Object().SetActive(false);
        Log::Info("Dont have an animation");
        return;
    }
    // The canvas fits the figure to its box, so a pip and a robot both fill it; only the offset moves it.
    if (auto* rect = figure->GetComponent<LayoutRect>())
        rect->position = rigStartPosition + options.positionOffset;
    // Only the rig and skin are taken from the source; the canvas figure itself stays the object
    // that plays.
    if (RigAnimation* source = options.rigAnimation.Get()) {
        figure->rig = source->rig;
        figure->skin = source->skin;
    }
    figure->startClip = options.animationToPlay;
    figure->loop = true;
    // Comes after rig, skin, clip and loop are set, so the figure starts again with the new
    // values; the refit follows because the new rig may differ in size.
    figure->Reinitialise();
    if (auto* drawn = figure->GetComponent<CanvasRig>()) drawn->Refit();
}

void CinematicContent::LoadTextContent(const std::string& text, Color color) {
    CanvasText* field = TextField.Get();
    if (!field) return;
    field->Object().SetActive(true);
    field->color = color;
    LoadTextContent(text);
}

// Keeps the field's present colour. Without a TextReveal the whole text appears at once.
void CinematicContent::LoadTextContent(const std::string& text) {
    CanvasText* field = TextField.Get();
    if (!field) return;
    field->Object().SetActive(true);
    if (TextReveal* reveal = textReveal.Get())
        reveal->StartTextReveal(text);
    else
        field->text = text;
}

void CinematicContent::DisableContent() {
    activeOptions.reset();
    ClearText();
    if (RigAnimation* figure = rigGraphic.Get()) figure->Object().SetActive(false);
    if (CanvasText* text = TextField.Get()) text->Object().SetActive(false);
}
