/*
 * Shows one grid cell's state by tweening its tile's scale and colour. Select, Deselect, Occupy
 * and SetFree change the flags, with occupied taking precedence over selected, and the look
 * functions turn the result into a target scale and colour. While the cell is hidden the flags go
 * on changing but no tween starts; ShowObject then draws whatever they have become.
 */
#include "hub/towns/grid/GridObject.h"

#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"

void GridObject::Describe(Type<GridObject>& type) {
    type.FIELD(X).FIELD(Y).FIELD(size).FIELD(renderer).FIELD(selected).FIELD(occupied).FIELD(isHidden);
    type.FIELD(selectedColor).FIELD(occupiedColor).FIELD(deselectedColor).FIELD(hiddenColor);
    type.ACTION(Setup).ACTION(Select).ACTION(Deselect).ACTION(Occupy).ACTION(SetFree).ACTION(ShowObject);
    type.ACTION(HideObject);
}

void GridObject::OnCreate() {
    if (!renderer) renderer = Object().GetComponentInChildren<SpriteRenderer>(true);
}

void GridObject::Setup(int _x, int _y, float _z, float _size) {
    size = _size;
    X = _x;
    Y = _y;
    if (!renderer) renderer = Object().GetComponentInChildren<SpriteRenderer>(true);
    if (SpriteRenderer* tile = renderer.Get()) {
        float width = tile->size.x > 0 ? tile->size.x : (tile->sprite ? tile->sprite->Size().x : 1.0f);
        // A tile 1.5 wide with a cell size of 10 becomes a 15 by 15 square. The width is read from
        // the tile itself, so a second Setup would start from 15.
        tile->size = Vec2(width * _size);
        tile->color.a = 0;
    }
    Object().SetPosition(Vec3(X * size, Y * size, _z));
    DeselectedLook();
}

void GridObject::Look(float scale, Color color, float colorSeconds) {
    SpriteRenderer* tile = renderer.Get();
    if (!tile || isHidden) return;
    // Ends the tweens still running on both the object and the tile, or an earlier look, or a
    // fade-out, would go on pulling against this one.
    Tweens::Kill(tile->Object());
    Tweens::Kill(*tile);
    Tween(tile->Object()).Scale(scale, 0.25f);
    Tween(*tile).Color(color, colorSeconds);
}

void GridObject::DeselectedLook() { Look(0.75f, deselectedColor, 1); }
void GridObject::SelectedLook() { Look(1.2f, selectedColor, 0.25f); }

void GridObject::OccupiedLook() {
    occupied = true;
    Look(0.75f, occupiedColor, 1);
}

void GridObject::HiddenLook() {
    SpriteRenderer* tile = renderer.Get();
    if (!tile) return;
    Tweens::Kill(tile->Object());
    Tweens::Kill(*tile);
    // The tile may be gone by the time the fade ends, so the callback holds a Ref and checks it.
    Ref<SpriteRenderer> off = tile;
    Tween(*tile).Color(hiddenColor, 0.15f).OnComplete([off] {
        if (SpriteRenderer* r = off.Get()) r->SetEnabled(false);
    });
}

void GridObject::Select() {
    if (occupied || selected) return;
    SelectedLook();
    selected = true;
}

void GridObject::Deselect() {
    // An occupied cell keeps its selected flag here; SetFree is what clears both.
    if (!selected || occupied) return;
    selected = false;
    DeselectedLook();
}

void GridObject::Occupy() {
    if (!occupied) OccupiedLook();
}

void GridObject::SetFree() {
    selected = false;
    occupied = false;
    DeselectedLook();
}

void GridObject::ShowObject() {
    // Cleared before a look is chosen, because Look does nothing while the cell is hidden.
    isHidden = false;
    if (SpriteRenderer* tile = renderer.Get()) tile->SetEnabled(true);
    if (occupied)
        OccupiedLook();
    else if (selected)
        SelectedLook();
    else
        DeselectedLook();
}

void GridObject::HideObject() {
    if (!isHidden) HiddenLook();
    isHidden = true;
}
