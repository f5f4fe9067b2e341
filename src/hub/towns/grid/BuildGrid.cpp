/*
 * Spawns the grid's cells from a template as children of this object and converts between world
 * points and cell numbers. CreateGrid destroys the cells it made before, so it can run again after
 * a change of rows, collums or Size. The other methods walk or search that list and skip
 * references that have gone empty.
 */
#include "hub/towns/grid/BuildGrid.h"

#include <cmath>

#include "hub/towns/grid/GridObject.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

void BuildGrid::Describe(Type<BuildGrid>& type) {
    type.FIELD(gridObject).FIELD(grid).FIELD(rows).FIELD(collums).FIELD(zPos).FIELD(Size);
    type.ACTION(CreateGrid)
        .ACTION(ShowGrid)
        .ACTION(HideGrid)
        .ACTION(GetGridIDFromPos)
        .ACTION(GetPositionOnID);
}

void BuildGrid::OnStart() { CreateGrid(); }

float BuildGrid::Round(float v) { return std::nearbyint(v); }

void BuildGrid::CreateGrid() {
    for (Ref<GridObject>& cell : grid)
        if (cell) cell->Object().Destroy();
    grid.clear();
    if (!gridObject) return;
    // Twice the rows times twice the collums: 10 and 10 make 20 x 20 = 400 cells.
    grid.reserve(static_cast<size_t>(4 * rows * collums));
    for (int i = 0; i < 2 * rows; ++i)
        for (int j = 0; j < 2 * collums; ++j) {
            SceneObject* copy = Object().GetScene()->Spawn(*gridObject, &Object(), Vec3(0));
            GridObject* cell = copy->GetComponent<GridObject>();
            // A template without a GridObject leaves no stray copies in the scene and no empty
            // entries in the list.
            if (!cell) {
                copy->Destroy();
                continue;
            }
            copy->SetName("Cell " + std::to_string(i - rows) + "," + std::to_string(j - collums));
            // Subtracting rows and collums centres the numbering: with 10 rows, i from 0 to 19
            // becomes -10 to 9.
            cell->Setup(i - rows, j - collums, zPos, Size);
            grid.push_back(cell);
        }
}

void BuildGrid::ShowGrid() {
    for (Ref<GridObject>& cell : grid)
        if (cell) cell->ShowObject();
}

void BuildGrid::HideGrid() {
    for (Ref<GridObject>& cell : grid)
        if (cell) cell->HideObject();
}

// With Size 10, an x of 14 gives cell 1. Boundaries go to the even cell: 15 and 25 both give 2.
Vec2 BuildGrid::GetGridIDFromPos(Vec3 pos) const { return Vec2(Round(pos.x / Size), Round(pos.y / Size)); }

Vec2 BuildGrid::GetPositionOnID(Vec2 pos) const { return Vec2(Round(pos.x * Size), Round(pos.y * Size)); }

GridObject* BuildGrid::GetGridObjectOnID(int x, int y) const {
    for (const Ref<GridObject>& cell : grid)
        if (cell && cell->X == x && cell->Y == y) return cell.Get();
    return nullptr;
}
