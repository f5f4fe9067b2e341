#pragma once
// A quest marker drawn with sprites: the quest kind's icon on its back, the star stamp of its best
// score, and a lazy wobble that says it can be picked.
#include "core/data/QuestType.h"
#include "platform/SceneComponent.h"

class GameplayData;
class SpriteRenderer;

class UI_StageQuest : public SceneComponent {
public:
    static void Describe(Type<UI_StageQuest>& type);

    void SetRating(int _amount);
    void SetActive();
    /// The back of the quest's kind; the flag is not consulted.
    void SetBorder(bool _true);
    void Selected();
    void AutoSelect();
    void SetHighlighted(bool _on);

    GameplayData* _d = nullptr;  // taken from the game's globals when unset
    QuestType type = QuestType::Pickup;
    Ref<SpriteRenderer> _StampSp;
    Ref<SpriteRenderer> _QuestIcon;
    Ref<SpriteRenderer> _ButtonBack;
    Ref<SpriteRenderer> _sp_Pin;  // the one on this marker's own object
    int _rating = 0;
    /// The tutorial step from which selecting it works; -1: always.
    int _ActiveFromTutStep = -1;

private:
    void OnCreate() override;
    void OnStart() override;
};
