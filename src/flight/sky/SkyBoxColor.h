#pragma once
// On the main camera: fades the scene's ambient colour in from black at the start (after pauseTime,
// over transitionTime seconds) to the first level of its sky settings, once in its life; and sets the
// sky material's two colours on request.
#include "flight/sky/SkyColorSettings.h"
#include "platform/SceneComponent.h"

class Material;

class SkyBoxColor : public SceneComponent {
public:
    static void Describe(Type<SkyBoxColor>& type);

    void LoadSkySettings(SkyColorSettings skyColors);
    void SetColor_top(Color oldColor_top, Color newColor_top, float percentage);
    void SetColor_bottom(Color oldColor_bottom, Color newColor_bottom, float percentage);
    void UpdateLevels() {}
    /// The ambient colour the start fade shows `seconds` after it began (pause included).
    Color FadeColor(float seconds) const;

    SkyColorSettings DefaultSky;
    SkyColorSettings SkySettings;
    bool hasSkySettings = false;  // SkySettings was handed over or taken from DefaultSky
    Material* skybox = nullptr;
    Color CurrentColor_top = Colors::White;
    Color CurrentColor_bottom = Colors::White;
    bool LoadFirstStart = false;
    float step = 0;            // seconds into the fade
    float transitionTime = 1;  // seconds
    float pauseTime = 1;       // seconds before the fade
    float pauseStep = 0;

private:
    void OnCreate() override;
    void OnStart() override { Fallback(); }
    void OnFrame() override;
    void Fallback();
    Color Target() const;
};
