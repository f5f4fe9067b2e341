#pragma once
// A quest's score bar with three stars: the bar springs to the score, and each new star reached pops in
// with a bounce. A score past the last star pops nothing.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class CanvasGroup;
class CanvasImage;
class CanvasText;
class ParticleSystem;
class QuestItem_Holder;
class Slider;

class TtFeedback : public SceneComponent {
public:
    static void Describe(Type<TtFeedback>& type);

    void Init();
    void ResetUI();
    /// `amount` of `total`; a total of 0 or less leaves the bar empty.
    void UpdateScoreBar(int amount, int total);
    void SetStarScore();
    void Flicker(bool flicker);
    /// Kept for the scenes that call it; it changes nothing.
    void UpdateBalloonCounter(int, int) {}

    std::vector<Ref<CanvasImage>> _images;
    Color _baseColor = Colors::White;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Slider> ScoreSlider;
    int _scoreCounter = 0;
    int _starScore = 0;
    std::vector<Ref<CanvasImage>> _stars;
    Ref<ParticleSystem> _showParticles;
    // Kept for the scenes that set them; nothing here reads them.
    Ref<CanvasImage> _sourceImage;
    Ref<QuestItem_Holder> _questItemHolder;
    Color _dangerColor = Colors::Hex("#ff3d6e");
    Color _brokenColor = Colors::Hex("#5d4a78");
    int _balloonCount = 0;
    Ref<CanvasText> _countLabel;

private:
    void OnCreate() override;
    void OnStart() override;
    void StarsBack(float alpha);
};
