#pragma once
// The build grid's cells: 2 rows by 2 collums of square cells of side Size around the origin, cell
// (x, y) centred at (x, y) x Size. Cells exist for x from -rows to rows - 1 and y from -collums to
// collums - 1. Rounding here is to the nearest whole number, exact halves to the even one.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class GridObject;
class Template;

class BuildGrid : public SceneComponent {
public:
    static void Describe(Type<BuildGrid>& type);

    /// Makes every cell afresh, x-major; runs at start.
    void CreateGrid();
    void ShowGrid();
    void HideGrid();
    /// The cell a world point lies in, as whole numbers.
    Vec2 GetGridIDFromPos(Vec3 pos) const;
    /// The centre of a cell, rounded to whole world units.
    Vec2 GetPositionOnID(Vec2 pos) const;
    /// The first cell with that number, or null.
    GridObject* GetGridObjectOnID(int x, int y) const;
    /// Round to nearest, halves to even.
    static float Round(float v);

    Template* gridObject = nullptr;  // one cell
    std::vector<Ref<GridObject>> grid;
    int rows = 10;
    int collums = 10;
    float zPos = 0;
    float Size = 10;  // world units

private:
    void OnStart() override;
};
