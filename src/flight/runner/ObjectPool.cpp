/*
 * Runs the track as a loop of handing back and laying: OnStart fills each stage's list of waiting
 * copies and lays the first segments, and from then on RecycleObject puts a passed segment away
 * and lays one more. PlaceAvailableObject does the laying: it changes stage when due, draws a
 * copy, sets it against lastPlacedObject and picks the next wanted type. ActiveList is the working
 * copy of the current stage's waiting list, so changes to it are followed by Sync, which writes it
 * back. Copies carry their stage in ActiveLevel, which decides on return whether they are kept or
 * destroyed.
 */
#include "flight/runner/ObjectPool.h"

#include <algorithm>
#include <cmath>

#include "flight/runner/PoolObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"

void LevelAssets::Describe(Type<LevelAssets>& type) {
    type.FIELD(Name).FIELD(levelEnd_Distance).FIELD(InitialAmount).FIELD(AmountOnScreen);
    type.FIELD(LevelObjects).FIELD(AvailableLevelObjects);
}

void ObjectPool::Describe(Type<ObjectPool>& type) {
    type.FIELD(Name).FIELD(Levels).FIELD(DepthOffset).FIELD(StartingOffset).FIELD(UseTypes);
    type.FIELD(TotalChancePool).FIELD(ActiveListOrigins).FIELD(ActiveList).FIELD(lastPlacedObject);
    type.FIELD(nextLevelType).FIELD(choice).FIELD(currentLevel);
    type.FIELD(placedTotal).FIELD(placedNow).FIELD(createdDuringPlay).FIELD(widestSeam);
    type.ACTION(PlaceAvailableObject).ACTION(NextLevel);
    type.ACTION(ActivateNextList).ACTION(SetNextLevelType).ACTION(PlacedCount);
}

namespace {
bool Holds(const ObjectPool::List& list, const PoolObject* obj) {
    return std::any_of(list.begin(), list.end(), [obj](const Ref<PoolObject>& r) { return r.Get() == obj; });
}

/// The draw that never takes a list's last entry unless it is the only one: the segment handed back
/// last waits at the end, so it is not laid again at once while others wait.
int DrawIndex(int count) { return Random::Range(0, std::max(count - 1, 0)); }
}  // namespace

void ObjectPool::OnStart() {
    if (_built) return;
    _built = true;
    for (size_t i = 0; i < Levels.size(); ++i) {
        LevelAssets& stage = Levels[i];
        int level = static_cast<int>(i);
        CreateEachOfLevel(stage.LevelObjects, stage.AvailableLevelObjects, level);
        CreateAvailableObjectsFromLists(stage.LevelObjects, stage.AvailableLevelObjects, level);
    }
    currentLevel = 0;
    if (Levels.empty()) return;
    // Taken only after the loop has filled the stage lists, since this copies the list and would
    // not see later additions.
    ActiveList = Levels[0].AvailableLevelObjects;
    ActiveListOrigins = Levels[0].LevelObjects;
    for (int i = 0; i < Levels[0].AmountOnScreen; ++i) PlaceAvailableObject();
}

PoolObject* ObjectPool::MakeCopy(SceneObject& source, int level) {
    SceneObject* copy = source.Clone(&Object());
    copy->SetName(source.Name());
    PoolObject* segment = copy->GetComponent<PoolObject>();
    if (!segment) {
        copy->Destroy();
        return nullptr;
    }
    segment->OwnerPool = this;
    segment->ActiveLevel = level;
    return segment;
}

// Runs before the random filling, so that each usable template is in stock at least once, whatever
// InitialAmount says.
void ObjectPool::CreateEachOfLevel(const List& _ListToSelectFrom, List& _ListToPutInto, int _level) {
    for (const Ref<PoolObject>& origin : _ListToSelectFrom) {
        PoolObject* t = origin.Get();
        if (!t) continue;
        if (PoolObject* copy = MakeCopy(t->Object(), _level)) {
            copy->Object().SetActive(false);
            _ListToPutInto.push_back(copy);
        }
    }
}

void ObjectPool::CreateAvailableObjectsFromLists(const List& _ListToSelectFrom, List& _ListToPutInto,
                                                 int _level) {
    if (_ListToSelectFrom.empty() || _level < 0 || _level >= static_cast<int>(Levels.size())) return;
    // With 3 templates already copied and InitialAmount 10, 7 more are drawn; with 12 copied the
    // difference is negative and the loop adds nothing.
    int toAdd = Levels[static_cast<size_t>(_level)].InitialAmount - static_cast<int>(_ListToPutInto.size());
    for (int i = 0; i < toAdd; ++i)
        if (PoolObject* copy = CreateRandomObjectInstance(_ListToSelectFrom, _level)) {
            copy->Object().SetActive(false);
            _ListToPutInto.push_back(copy);
        }
}

PoolObject* ObjectPool::CreateRandomObjectInstance(const List& _ListToSelectFrom, int _level) {
    if (_ListToSelectFrom.empty()) return nullptr;
    int pick = Random::Range(0, static_cast<int>(_ListToSelectFrom.size()));
    PoolObject* t = _ListToSelectFrom[static_cast<size_t>(pick)].Get();
    return t ? MakeCopy(t->Object(), _level) : nullptr;
}

PoolObject* ObjectPool::CreateObjectInstance(const List& _ListToSelectFrom) {
    int nr = Random::Range(0, std::max(TotalChancePool, 0) + 1);
    SceneObject* copy = ChooseObject(nr, _ListToSelectFrom);
    return copy ? copy->GetComponent<PoolObject>() : nullptr;
}

// Each template owns an interval as long as its DropRate: rates 3, 1 and 2 give 0 to 2, 3, and 4
// to 5, so Nr 3 picks the second. A rate of 0 leaves an empty interval that no number falls in.
SceneObject* ObjectPool::ChooseObject(int Nr, const List& _ListToSelectFrom) {
    PoolObject* chosen = nullptr;
    int sum = 0;
    for (const Ref<PoolObject>& origin : _ListToSelectFrom) {
        PoolObject* t = origin.Get();
        if (!t) continue;
        if (Nr >= sum && Nr < sum + t->DropRate) {
            chosen = t;
            break;
        }
        sum += t->DropRate;
    }
    if (!chosen && !_ListToSelectFrom.empty()) chosen = _ListToSelectFrom.front().Get();
    if (!chosen) return nullptr;
    PoolObject* copy = MakeCopy(chosen->Object(), currentLevel);
    return copy ? &copy->Object() : nullptr;
}

void ObjectPool::CountChance(const List& _ListToSelectFrom) {
    for (const Ref<PoolObject>& origin : _ListToSelectFrom)
        if (PoolObject* t = origin.Get()) TotalChancePool += t->DropRate;
    TotalChancePool += 1;
}

// Compares the last segment's centre, not its far edge: with the end at 100, a segment laid at 95
// is followed by one more of this stage, and one at 105 by the next stage's.
bool ObjectPool::NextLevel() const {
    if (currentLevel + 1 >= static_cast<int>(Levels.size())) return false;
    PoolObject* last = lastPlacedObject.Get();
    return last && last->Position().x > Levels[static_cast<size_t>(currentLevel)].levelEnd_Distance;
}

void ObjectPool::ActivateNextList() {
    if (currentLevel + 1 >= static_cast<int>(Levels.size())) return;
    // The index moves first because both lists below are read through it.
    currentLevel += 1;
    ActiveListOrigins = Levels[static_cast<size_t>(currentLevel)].LevelObjects;
    ActiveList = Levels[static_cast<size_t>(currentLevel)].AvailableLevelObjects;
}

PoolObject* ObjectPool::GetAvailableObject() {
    // Copies destroyed from outside would otherwise be drawn as empty entries.
    std::erase_if(ActiveList,
                  [](const Ref<PoolObject>& r) { return !r.Get() || r->Object().IsDestroying(); });
    Sync();
    const int n = static_cast<int>(ActiveList.size());
    if (n == 0) {
        // Both ways of drawing make a new copy here: the stage's data held too few for its screen.
        PoolObject* made = CreateObjectInstance(ActiveListOrigins);
        // The new copy enters no list here; it joins ActiveList when it is handed back, so the
        // stock grows by one.
        if (made) ++createdDuringPlay;
        return made;
    }
    const int m = n - 1;
    auto take = [this](int index) {
        PoolObject* s = ActiveList[static_cast<size_t>(index)].Get();
        ActiveList.erase(ActiveList.begin() + index);
        Sync();
        return s;
    };
    if (UseTypes) {
        // The tries are bounded so that the draw ends even when no waiting copy has the wanted
        // type; the cycle then gives way and the last entry is laid whatever its type.
        for (int tries = 0; tries < 100; ++tries) {
            choice = DrawIndex(n);
            if (ActiveList[static_cast<size_t>(choice)]->levelType == nextLevelType) return take(choice);
        }
        return take(m);
    }
    choice = DrawIndex(n);
    return take(choice);
}

void ObjectPool::Sync() {
    if (currentLevel >= 0 && currentLevel < static_cast<int>(Levels.size()))
        Levels[static_cast<size_t>(currentLevel)].AvailableLevelObjects = ActiveList;
}

void ObjectPool::MeasureSeam(const PoolObject& previous, const PoolObject& next) {
    const SceneObject* exit = previous.disabler.Get();
    const SceneObject* entry = next.enabler.Get();
    if (!exit || !entry) return;
    Vec3 gap = entry->Position() - exit->Position();
    // Height counts only with UseTypes, since otherwise every segment is laid at StartingOffset.y
    // and the markers' heights are not matched.
    float widest = std::max(std::abs(gap.x), UseTypes ? std::abs(gap.y) : 0.0f);
    // Float sums along a long track leave crumbs far below anything the pip could fall through.
    widest = std::round(widest * 100) / 100;
    widestSeam = std::max(widestSeam, widest);
}

void ObjectPool::PlaceAvailableObject() {
    if (NextLevel()) ActivateNextList();
    PoolObject* s = GetAvailableObject();
    if (!s) {
        Log::Warning("{}: no segment to lay in stage {}", Path(), currentLevel);
        return;
    }
    Vec3 at{StartingOffset.x, StartingOffset.y, static_cast<float>(DepthOffset)};
    PoolObject* last = lastPlacedObject.Get();
    if (last && !last->Object().IsDestroying()) {
        // Positions are centres, so the step is half of each width: a last segment at 10 of width
        // 4 and a new one of width 6 give 10 + 2 + 3 = 15.
        at.x = last->Position().x + last->Width * 0.5f + s->Width * 0.5f;
        const SceneObject* exit = last->disabler.Get();
        at.y = UseTypes && exit ? exit->Position().y : StartingOffset.y;
    }
    s->Object().SetPosition(at);
    if (last) MeasureSeam(*last, *s);
    lastPlacedObject = s;
    // Switched on only once in place, because the segment's OnEnabled raises onLaid and its
    // listeners then find it where it was laid.
    if (!s->Object().ActiveSelf()) s->Object().SetActive(true);
    ++placedTotal;
    placedNow = PlacedCount();
    SetNextLevelType();
}

// Follows the type actually laid rather than the one wanted, so when GetAvailableObject fell back
// to another type the cycle goes on from there.
void ObjectPool::SetNextLevelType() {
    PoolObject* last = lastPlacedObject.Get();
    if (!last) return;
    switch (last->levelType) {
        case LevelType::Calm:
            nextLevelType = LevelType::Buildup;
            break;
        case LevelType::Buildup:
            nextLevelType = LevelType::Challenge;
            break;
        case LevelType::Challenge:
            nextLevelType = LevelType::Calm;
            break;
    }
}

void ObjectPool::SetObjectAvailable(PoolObject* obj) {
    if (!obj) return;
    obj->Object().SetActive(false);
    // Draws come from the current stage's list only, so a copy of an earlier stage would not be
    // laid again and is destroyed.
    if (obj->ActiveLevel == currentLevel) {
        if (!Holds(ActiveList, obj)) ActiveList.push_back(obj);
        Sync();
    } else {
        obj->Object().Destroy();
    }
}

void ObjectPool::RecycleObject(PoolObject* obj_ToRecycle) {
    PoolObject* s = obj_ToRecycle;
    // A segment is handed back once per laying: a second recycler, or a second meeting of the same one,
    // finds it already off (or waiting, or on its way out) and changes nothing.
    if (!s || s->Object().IsDestroying() || !s->Object().ActiveSelf() || Holds(ActiveList, s)) return;
    // Handing back comes before laying, so a copy of the current stage is in the list when the
    // next draw is made; if nothing else waits, that same copy is laid again further on.
    SetObjectAvailable(s);
    PlaceAvailableObject();
}

int ObjectPool::PlacedCount() const {
    int count = 0;
    for (const auto& child : Object().Children())
        if (child->ActiveSelf() && !child->IsDestroying() && child->GetComponent<PoolObject>()) ++count;
    return count;
}
