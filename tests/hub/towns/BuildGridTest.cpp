// The build grid and the town file: cell geometry, snapping inside the grid, the footprint's cells,
// placing over occupied cells, and a layout that survives saving and rebuilding, also from a file
// that cannot be trusted.
#include <algorithm>

#include "core/CoreFixture.h"
#include "hub/RegisterHub.h"
#include "hub/towns/RegisterBuildTown.h"
#include "hub/towns/grid/BuildGrid.h"
#include "hub/towns/grid/GridInteraction.h"
#include "hub/towns/grid/GridItem.h"
#include "hub/towns/grid/GridObject.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "ui/RegisterUi.h"

namespace {

// Opens a town on a small catalogue of its own. Cells are ten world units wide, so an item's
// collider is ten times its size in cells and a cell's world position is ten times its id.
class BuildGridTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The app made by the base is destroyed before its replacement is built; the new one also
        // registers the hub, UI and town types that the scene below names.
        app.reset();
        MakeApp([] {
            RegisterCore();
            RegisterHub();
            RegisterUi();
            RegisterBuildTown();
        });
        Write("templates/cell.yaml",
              "name: Cell\nGridObject: {}\nchildren:\n  - name: Tile\n"
              "    SpriteRenderer: {drawMode: Sliced, size: [1, 1]}\n");
        // Item 0 is one cell, item 1 two cells wide, item 2 two by two.
        for (auto [name, w, h] : {std::tuple{"one", 1, 1}, {"wide", 2, 1}, {"big", 2, 2}})
            Write(std::string("templates/") + name + ".yaml",
                  fmt::format("name: {}\nGridItem: {{VisualItem: Visual}}\nBoxCollider2D: {{size: [{}, {}], "
                              "isTrigger: true}}\nchildren:\n  - name: Visual\n    SpriteRenderer: {{}}\n",
                              name, w * 10, h * 10));
        // An item's id is its place in this list, and saved layouts store that id, so reordering
        // the names changes what each test builds.
        Write("data/items.yaml", "type: DB_CityItems\nItems: [one, wide, big]\n");
        OpenTown();
    }
    // The two sizes count cells on each side of the origin: 10 and 10 give ids from -10 to 9 on
    // both axes. The doubled braces are fmt's escapes for literal ones.
    void OpenTown(int rows = 10, int collums = 10) {
        Open(fmt::format(R"(objects:
  - name: Camera
    at: [0, 0, -10]
    Camera: {{orthographic: true, orthographicSize: 120}}
  - name: Town
    BuildGrid: {{gridObject: cell, rows: {}, collums: {}}}
    GridInteraction: {{DB: items, ObjectsParent: Items, PlaceButton: /Place}}
    children:
      - name: Items
  - name: Place
    Button: {{}}
  - name: Rock
    at: [-30, -30]
    BoxCollider2D: {{size: [10, 10]}}
)",
                         rows, collums));
        Frames(2);
        // Fetched anew each time, since a test may open the town again. Item and cell pointers
        // taken from the earlier scene must not be used after that.
        town = FindAnyOfType<GridInteraction>();
        cells = FindAnyOfType<BuildGrid>();
        ASSERT_TRUE(town && cells);
    }
    /// Adds item `id`, snaps it to `cell` and places it; the placed item.
    GridItem* Build(int id, Vec2 cell, bool flip = false) {
        town->AddDraggableObject(id);
        town->MoveDraggableObject(cell, town->DraggableObject.Get());
        // Moving the item does not by itself settle which cells lie under it; this call works them
        // out, and it has to come before placing.
        town->UpdateGridVisuals();
        if (flip) town->FlipSelectedItem();
        // Taken while the item is still in hand, as placing lets go of it.
        GridItem* item = town->gridItem.Get();
        town->PlaceObject();
        return item;
    }
    // The lookup's result is dereferenced unchecked, so x and y must name an existing cell, -10 to
    // 9 in the default town.
    GridObject& Cell(int x, int y) { return *cells->GetGridObjectOnID(x, y); }
    // Taps are given in screen coordinates. The argument is in world units, so cell (-3, -3) is
    // passed as (-30, -30).
    Vec2 ScreenOf(Vec2 world) { return Vec2(Camera::Main()->WorldToScreenPoint(Vec3(world, 0))); }
    /// The layout as (id, x, y, flipped) in placement order.
    std::vector<std::tuple<int, int, int, bool>> Layout() {
        std::vector<std::tuple<int, int, int, bool>> out;
        for (auto& item : town->PlacedItems)
            out.emplace_back(item->data.id, item->data.x, item->data.y, item->data.flipped);
        return out;
    }

    GridInteraction* town = nullptr;
    BuildGrid* cells = nullptr;
};

TEST_F(BuildGridTest, CellsCoverTheGridAndRoundHalvesToEven) {
    // Twenty columns by twenty rows, stored from the lowest ids to the highest.
    EXPECT_EQ(cells->grid.size(), 400u);
    EXPECT_EQ(cells->grid.front()->X, -10);
    EXPECT_EQ(cells->grid.back()->Y, 9);
    EXPECT_EQ(cells->GetGridObjectOnID(9, -10)->Object().Position(), Vec3(90, -100, 0));
    struct Case {
        float x;
        float cell;
    } cases[] = {{14, 1}, {15, 2}, {25, 2}, {-5, 0}, {-15, -2}, {96, 10}};
    // The position is divided by ten and rounded, with halves going to the even neighbour: 15 is
    // 1.5 and gives 2, 25 is 2.5 and also gives 2, -5 is -0.5 and gives 0. The result is not held
    // inside the grid: 96 gives 10, one past the last cell.
    for (const Case& c : cases) EXPECT_EQ(cells->GetGridIDFromPos(Vec3(c.x, 0, 0)).x, c.cell) << c.x;
    // The test includes both limits, so 10 passes although the last cell id is 9. A point that
    // passes may therefore still have no cell.
    EXPECT_TRUE(town->IsPointInGrid(Vec2(10, -10)));
    EXPECT_FALSE(town->IsPointInGrid(Vec2(11, 0)));
    EXPECT_FALSE(town->IsPointInGrid(Vec2(0, -11)));
}

TEST_F(BuildGridTest, AnItemSnapsOnlyWhollyInsideTheGrid) {
    town->AddDraggableObject(1);  // two cells wide
    BoxCollider2D* box = town->DraggableObject.Get();
    // An item is placed by its lowest cell. At 8 the two cells are 8 and 9, the last ones; at 9 it
    // would need cell 10, so that move is refused and the item stays where it was.
    EXPECT_TRUE(town->MoveDraggableObject(Vec2(8, 0), box));
    EXPECT_EQ(town->StandingCell(*box), Vec2(8, 0));
    EXPECT_FALSE(town->MoveDraggableObject(Vec2(9, 0), box));
    // The result tells whether the item moved, not whether the cell is allowed: asking for its
    // present cell gives false too.
    EXPECT_FALSE(town->MoveDraggableObject(Vec2(8, 0), box)) << "the cell it stands on already";
    EXPECT_EQ(town->StandingCell(*box), Vec2(8, 0));
    town->UpdateGridVisuals();
    std::vector<std::pair<int, int>> under;
    for (auto& cell : town->selectedGridFields) under.emplace_back(cell->X, cell->Y);
    EXPECT_EQ(under, (std::vector<std::pair<int, int>>{{8, 0}, {9, 0}}));
    EXPECT_TRUE(Cell(8, 0).isSelected());
}

TEST_F(BuildGridTest, AnItemOverABuildingCannotBePlacedAndItsRemovalFreesNothingTheBuildingCovers) {
    Build(2, Vec2(0, 0));  // covers (0..1, 0..1)
    EXPECT_TRUE(Cell(1, 1).isOccupied());
    town->AddDraggableObject(1);
    // The item now lies over (1, 1), which the building covers, and (2, 1), which is free.
    town->MoveDraggableObject(Vec2(1, 1), town->DraggableObject.Get());
    town->UpdateGridVisuals();
    EXPECT_FALSE(town->IsObjectAtValidLocation());
    EXPECT_FALSE(FindAnyOfType<Button>()->interactable);
    EXPECT_TRUE(Cell(1, 1).isOccupied());
    // One blocked cell blocks the whole item, so its free cell is not marked as selected either.
    EXPECT_FALSE(Cell(2, 1).isSelected());
    // Removing the item must not clear every cell beneath it, as (1, 1) belongs to the building.
    // The count stays 1 because an item in hand is not among the placed ones.
    town->RemoveObject();
    EXPECT_TRUE(Cell(1, 1).isOccupied()) << "still under the cottage";
    EXPECT_FALSE(Cell(2, 1).isOccupied());
    EXPECT_EQ(town->PlacedCount(), 1);
}

TEST_F(BuildGridTest, ATapPicksUpOnlyAPlacedItemAndFreesItsCells) {
    Build(0, Vec2(-3, -3));  // the rock stands on (-3, -3) too, under the item
    Build(0, Vec2(4, 4));
    Frames(2);  // the physics world takes the moved colliders at its next step
    town->SelectObjectOnGrid(ScreenOf(Vec2(-30, -30)));
    EXPECT_TRUE(town->DraggableObject_Transform) << "the placed item, not the rock, is picked up";
    // Picking up takes the item out of the placed list and frees its cells, so it can be put back
    // on the very same spot.
    EXPECT_EQ(town->PlacedCount(), 1);
    EXPECT_FALSE(Cell(-3, -3).isOccupied());
    town->PlaceObject();
    Frames(2);
    town->SelectObjectOnGrid(ScreenOf(Vec2(-50, 20)));  // empty grass
    EXPECT_FALSE(town->DraggableObject_Transform);
    EXPECT_EQ(town->PlacedCount(), 2);

    // Only the rock under the finger: nothing to pick up.
    town->SelectObjectOnGrid(ScreenOf(Vec2(-30, -30)));
    ASSERT_TRUE(town->DraggableObject_Transform);
    // Carries the item off to cell (6, 6), leaving the rock alone at the tapped point. The
    // transform is set directly, so UpdateGridVisuals has to find the new cells before the item is
    // placed.
    town->DraggableObject_Transform->SetPosition(Vec3(60, 60, 0));
    town->UpdateGridVisuals();
    town->PlaceObject();
    Frames(2);
    town->SelectObjectOnGrid(ScreenOf(Vec2(-30, -30)));
    EXPECT_FALSE(town->DraggableObject_Transform);
}

TEST_F(BuildGridTest, ALayoutStandsTheSameAfterSavingAndRebuilding) {
    Build(2, Vec2(-4, -2), true);
    Build(1, Vec2(3, 5));
    Build(0, Vec2(0, 0));
    Frames(2);
    // Picked up, moved and placed again: recorded where it now stands.
    town->SelectObjectOnGrid(ScreenOf(Vec2(0, 0)));
    town->MoveDraggableObject(Vec2(-7, 6), town->DraggableObject.Get());
    town->UpdateGridVisuals();
    town->PlaceObject();
    auto before = Layout();
    // Placing appends to the list, so the item just moved is the last entry, and its record holds
    // the new cell rather than the one it was picked up from.
    EXPECT_EQ(std::get<1>(before.back()), -7);
    town->SaveCurrentGrid();
    SaveStore::Flush();

    OpenTown();
    // Loading reads the saved arrays and rebuilding makes the items from them, so the two calls go
    // in this order.
    town->LoadLastGrid();
    town->RecreateLastGrid();
    EXPECT_EQ(Layout(), before);
    // The two by two item at (-4, -2) reaches (-3, -1), its far corner; being flipped does not
    // shift its footprint.
    EXPECT_TRUE(Cell(-3, -1).isOccupied());
    // A flip mirrors the visual child through its x scale.
    EXPECT_EQ(town->PlacedItems.front()->VisualItem->LocalScale().x, -1);
    // And once more: a rebuilt layout saves as it was loaded.
    town->SaveCurrentGrid();
    // Ids, positions and flips are saved as separate arrays under their own keys; the entries at
    // one index together describe one item, in placement order.
    EXPECT_EQ(SaveStore::LoadArray<Vec2>(GridInteraction::PositionsKey),
              (std::vector<Vec2>{{-4, -2}, {3, 5}, {-7, 6}}));
}

TEST_F(BuildGridTest, AnUntrustedFileBuildsOnlyItsSoundEntries) {
    // `built` counts the entries left after the bad ones are skipped. Unequal arrays are read up
    // to the shortest, here 2. Ids 7 and -1 are not in the three-item catalogue, leaving 2 of 4.
    // The wide item at 9 would stick out to cell 10 and 12 is outside, leaving 1 of 3.
    struct Case {
        const char* what;
        std::vector<int> ids;
        std::vector<Vec2> cells;
        std::vector<bool> flips;
        size_t built;
    } cases[] = {
        {"arrays of different lengths", {0, 0, 0}, {{1, 1}, {2, 2}}, {false, false, false}, 2},
        {"an id the catalogue lacks",
         {0, 7, -1, 1},
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}},
         {false, false, false, false},
         2},
        {"outside the grid", {1, 0, 0}, {{9, 0}, {12, 0}, {0, 0}}, {false, false, false}, 1},
    };
    for (const Case& c : cases) {
        SaveStore::Save(GridInteraction::IdsKey, c.ids);
        SaveStore::Save(GridInteraction::PositionsKey, c.cells);
        SaveStore::Save(GridInteraction::FlipsKey, c.flips);
        OpenTown();
        // Cleared after the town has opened, so that the warning looked for below can come only
        // from loading and rebuilding.
        logged.clear();
        town->LoadLastGrid();
        town->RecreateLastGrid();
        EXPECT_EQ(town->PlacedItems.size(), c.built) << c.what;
        EXPECT_FALSE(Lines("Town:", LogLevel::Warning).empty()) << c.what;
        // A rejected entry must not stay behind as an item in hand.
        EXPECT_FALSE(town->DraggableObject_Transform) << c.what;
    }
}

TEST_F(BuildGridTest, WithNoFileNothingIsBuiltAndAnEmptySaveRebuildsNothing) {
    town->LoadLastGrid();
    town->RecreateLastGrid();
    EXPECT_EQ(town->PlacedCount(), 0);
    // An empty town is a valid layout. The first half of the test rebuilds with no keys saved, the
    // second from arrays that were saved empty.
    town->SaveCurrentGrid();
    EXPECT_TRUE(SaveStore::LoadArray<int>(GridInteraction::IdsKey).empty());
    OpenTown();
    town->LoadLastGrid();
    town->RecreateLastGrid();
    EXPECT_EQ(town->PlacedCount(), 0);
}

}  // namespace
