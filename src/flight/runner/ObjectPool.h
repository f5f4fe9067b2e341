#pragma once
// The endless mode's track layer: copies the segment templates of each stage once at start, lays the
// copies edge to edge along x while the pip flies on, takes each copy back once it has been passed and
// lays the next one at once, so the number of segments in the world stays the first stage's
// AmountOnScreen. The stages are used in order: once the last placed segment lies beyond the current
// stage's end distance, the next stage's segments follow; the last stage goes on for good.
//
// With UseTypes on, segments follow a cycle of difficulty (calm, build-up, challenge) and each one is
// laid at the height where the one before it ends; off, every segment sits at StartingOffset.y.
#include <string>
#include <vector>

#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class PoolObject;

/// One stage of the endless track.
struct LevelAssets {
    static void Describe(Type<LevelAssets>& type);

    std::string Name = "Default";
    float levelEnd_Distance = 0;                // world x beyond which the next stage begins
    int InitialAmount = 10;                     // copies held ready from the start
    int AmountOnScreen = 4;                     // segments laid at start; read from the first stage only
    std::vector<Ref<PoolObject>> LevelObjects;  // the templates, usually switched off
    std::vector<Ref<PoolObject>> AvailableLevelObjects;  // this stage's copies waiting to be laid
};

class ObjectPool : public SceneComponent {
public:
    static void Describe(Type<ObjectPool>& type);

    MEMBER_ENUM(LevelType, Calm, Buildup, Challenge)

    using List = std::vector<Ref<PoolObject>>;

    /// Hands a segment back and lays the next one. A segment already waiting is not taken twice.
    void RecycleObject(PoolObject* obj_ToRecycle);
    void PlaceAvailableObject();
    /// Takes a copy of the current stage out of its list; an empty list makes a new copy instead.
    PoolObject* GetAvailableObject();
    void SetObjectAvailable(PoolObject* obj);
    /// Whether the next stage's segments are due.
    bool NextLevel() const;
    void ActivateNextList();
    void SetNextLevelType();

    // ---- copy making; every copy is named as its template, a child of the pool, of stage `_level`
    /// One copy of each template, in order, switched off.
    void CreateEachOfLevel(const List& _ListToSelectFrom, List& _ListToPutInto, int _level);
    /// Copies of templates drawn from the whole list until the stage holds InitialAmount, switched off.
    void CreateAvailableObjectsFromLists(const List& _ListToSelectFrom, List& _ListToPutInto, int _level);
    PoolObject* CreateRandomObjectInstance(const List& _ListToSelectFrom, int _level);
    /// A copy of the template that the drop-rate draw picks, of the current stage.
    PoolObject* CreateObjectInstance(const List& _ListToSelectFrom);
    /// The drop-rate walk: copies the first template whose rate interval holds Nr, else the first one.
    SceneObject* ChooseObject(int Nr, const List& _ListToSelectFrom);
    /// Adds the list's drop rates, plus 1, to TotalChancePool.
    void CountChance(const List& _ListToSelectFrom);

    /// Copies laid in the world now (placed and not handed back).
    int PlacedCount() const;

    std::string Name = "Default";
    std::vector<LevelAssets> Levels;
    int DepthOffset = 0;  // z of every laid segment
    Vec2 StartingOffset{0};
    bool UseTypes = false;
    int TotalChancePool = 0;
    List ActiveListOrigins;
    List ActiveList;
    Ref<PoolObject> lastPlacedObject;
    LevelType nextLevelType = LevelType::Calm;
    int choice = 0;
    int currentLevel = 0;

    // ---- what the track has done, for reading back
    int placedTotal = 0;        // segments laid since the start
    int placedNow = 0;          // PlacedCount as of the last laying
    int createdDuringPlay = 0;  // copies made after the start because a list was empty
    /// The largest distance, in units, between a laid segment's entry marker and the exit marker of the
    /// one laid before it (x and y); 0 while the track has no seams open.
    float widestSeam = 0;

private:
    void OnStart() override;
    PoolObject* MakeCopy(SceneObject& source, int level);
    void MeasureSeam(const PoolObject& previous, const PoolObject& next);
    /// The current stage's list mirrors ActiveList, the list that is drawn from.
    void Sync();
    bool _built = false;
};
