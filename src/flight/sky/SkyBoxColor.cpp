/*
 * Runs a one-time ambient fade and writes two sky material colours on request. Creation turns the
 * light black and takes the default settings; LoadSkySettings may replace them at any time.
 * OnFrame first fills pauseStep, then step, and stops for good once LoadFirstStart is set.
 */
#include "flight/sky/SkyBoxColor.h"

#include <algorithm>

#include "platform/Material.h"
#include "platform/RenderSettings.h"
#include "platform/Time.h"

void SkyBoxColor::Describe(Type<SkyBoxColor>& type) {
    type.FIELD(DefaultSky).FIELD(SkySettings).FIELD(CurrentColor_top).FIELD(CurrentColor_bottom);
    type.FIELD(LoadFirstStart).FIELD(step).FIELD(transitionTime).FIELD(pauseTime).FIELD(pauseStep);
    type.ACTION(SetColor_top).ACTION(SetColor_bottom).ACTION(UpdateLevels);
}

namespace {
Color Mix(Color a, Color b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
const Color kBlack{0, 0, 0, 1};
}  // namespace

void SkyBoxColor::OnCreate() {
    RenderSettings::ambientLight = kBlack;
    Fallback();
}

// Runs at creation and again at start; the flag makes the second call harmless, so settings loaded
// in between are kept.
void SkyBoxColor::Fallback() {
    if (hasSkySettings) return;
    SkySettings = DefaultSky;
    hasSkySettings = true;
    skybox = RenderSettings::skybox;
}

void SkyBoxColor::LoadSkySettings(SkyColorSettings skyColors) {
    SkySettings = std::move(skyColors);
    hasSkySettings = true;
    skybox = RenderSettings::skybox;
}

// Read anew on each fade frame, so settings loaded mid-fade change the colour being faded to. An
// empty level list gives white.
Color SkyBoxColor::Target() const {
    return SkySettings.SkyLevels.empty() ? Colors::White : SkySettings.SkyLevels.front().levelAmbient_Color;
}

// With pauseTime 1 and transitionTime 1, 1.5 seconds gives t = 0.5, halfway from black to the
// target.
Color SkyBoxColor::FadeColor(float seconds) const {
    if (seconds < pauseTime) return kBlack;
    float t = transitionTime > 0 ? (seconds - pauseTime) / transitionTime : 1;
    return t >= 1 ? Target() : Mix(kBlack, Target(), t);
}

void SkyBoxColor::OnFrame() {
    if (LoadFirstStart) return;
    pauseStep += Time::deltaTime;
    if (pauseStep < pauseTime) return;
    step += Time::deltaTime;
    // A transitionTime of 0 ends the fade here, before the division below.
    if (step >= transitionTime) {
        RenderSettings::ambientLight = Target();
        LoadFirstStart = true;
    } else {
        RenderSettings::ambientLight = Mix(kBlack, Target(), step / transitionTime);
    }
}

void SkyBoxColor::SetColor_top(Color oldColor_top, Color newColor_top, float percentage) {
    CurrentColor_top = Mix(oldColor_top, newColor_top, percentage);
    if (skybox) skybox->SetColor("_SkyColor1", CurrentColor_top);
}

void SkyBoxColor::SetColor_bottom(Color oldColor_bottom, Color newColor_bottom, float percentage) {
    CurrentColor_bottom = Mix(oldColor_bottom, newColor_bottom, percentage);
    if (skybox) skybox->SetColor("_SkyColor2", CurrentColor_bottom);
}
