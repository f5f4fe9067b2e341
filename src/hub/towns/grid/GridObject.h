#pragma once
// One cell of the build grid: a soft tile that shows whether the item being placed covers it
// (selected), a placed item stands on it (occupied), or neither; hidden while nothing is being placed.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class SpriteRenderer;

class GridObject : public SceneComponent {
public:
    static void Describe(Type<GridObject>& type);

    /// Its cell number and size; stands at (x, y) x size at depth `_z`, its tile invisible.
    void Setup(int _x, int _y, float _z, float _size);
    /// Selected, when neither occupied nor selected.
    void Select();
    /// Back to plain, when selected and not occupied.
    void Deselect();
    void Occupy();
    void SetFree();
    void ShowObject();
    void HideObject();

    bool isSelected() const { return selected; }
    bool isOccupied() const { return occupied; }

    int X = 0, Y = 0;
    float size = 10;               // world units
    Ref<SpriteRenderer> renderer;  // the first in its children, taken at creation
    bool selected = false, occupied = false, isHidden = false;
    Color selectedColor = Colors::Hex("#7ee0ffc0");
    Color occupiedColor = Colors::Hex("#e59a3c90");
    Color deselectedColor = Colors::Hex("#fff8ec70");
    Color hiddenColor = Colors::Hex("#fff8ec00");

private:
    void OnCreate() override;
    void Look(float scale, Color color, float colorSeconds);
    void DeselectedLook();
    void SelectedLook();
    void OccupiedLook();
    void HiddenLook();
};
