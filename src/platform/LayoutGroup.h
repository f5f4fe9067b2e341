#pragma once
// Rows, columns and grids: a layout group places its active children's rectangles itself, in
// hierarchy order, overriding their anchors and positions (children with ignoreLayout excepted).
// Children keep their own sizes unless stretched.
#include <span>

#include "platform/Enum.h"
#include "platform/SceneComponent.h"

class LayoutRect;

ENUM(ChildAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
     LowerCenter, LowerRight)

class LayoutGroup : public SceneComponent {
public:
    static void Describe(Type<LayoutGroup>& type) {
        type.FIELD(padding).FIELD(spacing).FIELD(childAlignment).FIELD(stretchChildren).FIELD(fitContent);
    }

    /// Canvas units kept free inside the edges: left, bottom, right, top.
    Vec4 padding{0};
    /// Canvas units between neighbours.
    float spacing = 0;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    /// Children fill the group across its main direction (a column's width, a row's height).
    bool stretchChildren = false;
    /// The group's own size along its main direction follows its children (a scrolling list).
    bool fitContent = false;

    /// Rectangles for children of the given sizes inside `own` (canvas units), into `out`; returns the
    /// size they take with the padding.
    virtual Vec2 Arrange(const Rect& own, std::span<const Vec2> sizes, std::span<Rect> out) const = 0;
    /// Which of the group's sides fitContent resizes: (1, 0) width, (0, 1) height.
    virtual Vec2 FitAxes() const = 0;

protected:
    /// The share of the free room that goes before the children on each axis (0, 0.5 or 1; y counts from
    /// the top).
    Vec2 AlignShare() const;
};

/// Children side by side, left to right.
class RowLayout : public LayoutGroup {
public:
    static void Describe(Type<RowLayout>& type) { type.Base<LayoutGroup>(); }
    Vec2 Arrange(const Rect& own, std::span<const Vec2> sizes, std::span<Rect> out) const override;
    Vec2 FitAxes() const override { return {1, 0}; }
};

/// Children one below the other, top to bottom.
class ColumnLayout : public LayoutGroup {
public:
    static void Describe(Type<ColumnLayout>& type) { type.Base<LayoutGroup>(); }
    Vec2 Arrange(const Rect& own, std::span<const Vec2> sizes, std::span<Rect> out) const override;
    Vec2 FitAxes() const override { return {0, 1}; }
};

/// Children in cells of one size, filling rows from the top left. fitContent sizes the height.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type) {
        type.Base<LayoutGroup>().FIELD(cellSize).FIELD(cellSpacing).FIELD(columns);
    }
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing{0};
    /// Cells in a row; 0: as many as fit.
    int columns = 0;

    Vec2 Arrange(const Rect& own, std::span<const Vec2> sizes, std::span<Rect> out) const override;
    Vec2 FitAxes() const override { return {0, 1}; }
    int ColumnsFor(float width) const;
};
