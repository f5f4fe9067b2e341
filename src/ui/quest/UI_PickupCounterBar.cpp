/*
 * Turns the carry states of quest items into colours, pictures and small scale tweens on a row of
 * markers. SetupCollectablesUI builds the row from the active quest's holder, and
 * RegisterSliderProgress fades it in. After that OnItemCarryState drives it: a state change finds
 * the item's marker through IndexOf, repaints it, and updates the _carried stack. _carryingItem
 * and _activeIndex follow the top of that stack, and the danger mark is worked out again after
 * each change to it.
 */
#include "ui/quest/UI_PickupCounterBar.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/QuestItem_Holder.h"
#include "ui/level/UI_InGame.h"

namespace {
// Added scale of a marker's punch. The markers show the items' own level pictures, baked at about the
// row's size, so a small swell keeps them sharp where a big one would show their pixels.
constexpr float kPunch = 0.3f;
constexpr float kPunchTime = 0.5f;    // seconds
constexpr float kSettleTime = 0.15f;  // seconds back to scale 1
}  // namespace

void UI_PickupCounterBar::Describe(Type<UI_PickupCounterBar>& type) {
    type.FIELD(_activeQuest).FIELD(UIImageHolder).FIELD(BaseUIImage).FIELD(_ScoreMarkers).FIELD(_canvasGroup);
    type.FIELD(_emptyColor).FIELD(_empty).FIELD(_failedColor).FIELD(_failed).FIELD(_deliveredColor);
    type.FIELD(_carryColor).FIELD(_holder).FIELD(_carryingItem).FIELD(_activeIndex);
    type.ACTION(SetupCollectablesUI).ACTION(RegisterSliderProgress);
    type.ACTION(ItemNone).ACTION(ItemLost).ACTION(GetIndex);
}

void UI_PickupCounterBar::OnCreate() {
    // Kept while the bar is hidden (photo mode, pause): what happens meanwhile still shows after.
    Pickup_QuestItem::OnCarryStateChanged.Remove(this, &UI_PickupCounterBar::OnItemCarryState);
    Pickup_QuestItem::OnCarryStateChanged.Add(this, &UI_PickupCounterBar::OnItemCarryState);
    if (auto* group = GetComponent<CanvasGroup>()) _canvasGroup = group;
    // The bar stays transparent until RegisterSliderProgress fades it in.
    if (CanvasGroup* group = _canvasGroup.Get()) group->alpha = 0;
    _carried.reserve(std::max<size_t>(_ScoreMarkers.size(), 8));  // no allocation at the first pickups
    for (const Ref<CanvasImage>& ref : _ScoreMarkers) {
        CanvasImage* marker = ref.Get();
        if (!marker) continue;
        marker->color = _emptyColor;
        marker->sprite = _empty;
        marker->Object().SetActive(false);
    }
}

// Clears what was carried in the last run before the row is laid out again. Without a controller,
// a quest or a holder the count is 0, so an existing row is removed.
void UI_PickupCounterBar::SetupCollectablesUI() {
    Pip_QuestController* quests = Pip_QuestController::Instance();
    PipQuest* quest = quests ? quests->ActiveQuest() : nullptr;
    _holder = quests && quest ? quests->GetQuestItemHolder(quest->type) : nullptr;
    _carried.clear();
    _carryingItem = nullptr;
    _activeIndex = 0;
    QuestItem_Holder* holder = _holder.Get();
    const int count = holder ? std::max(holder->_activatedCount, 0) : 0;

    // A row of the right length is reused and only repainted by SetupTypes. Otherwise the whole
    // row is replaced: with 3 markers and 5 switched-on items, all 3 are destroyed and 5 fresh
    // copies are made. Without a template the row stays empty.
    if (static_cast<int>(_ScoreMarkers.size()) != count) {
        for (const Ref<CanvasImage>& ref : _ScoreMarkers)
            if (CanvasImage* marker = ref.Get()) {
                // Gone from the row at once; the object itself goes at the end of the frame.
                marker->Object().SetActive(false);
                marker->Object().Destroy();
            }
        _ScoreMarkers.clear();
        CanvasImage* base = BaseUIImage.Get();
        SceneObject* parent = UIImageHolder.Get() ? &UIImageHolder->Object() : &Object();
        for (int i = 0; i < count && base; ++i) {
            SceneObject* copy = base->Object().Clone(parent);
            copy->SetName("Marker" + std::to_string(i));
            _ScoreMarkers.emplace_back(copy->GetComponent<CanvasImage>());
        }
    }
    SetupTypes();
}

// Puts each marker back to rest: empty colour, shown, scale 1, with its item's picture, which also
// replaces the failed picture left by a loss in the last run.
void UI_PickupCounterBar::SetupTypes() {
    QuestItem_Holder* holder = _holder.Get();
    for (size_t i = 0; i < _ScoreMarkers.size(); ++i) {
        CanvasImage* marker = _ScoreMarkers[i].Get();
        if (!marker) continue;
        Tweens::Kill(*marker, true);
        marker->color = _emptyColor;
        marker->Object().SetActive(true);
        // Marker i is paired with entry i of the holder's list, the same pairing IndexOf relies
        // on; reordering the list after set-up would make events repaint the wrong marker.
        Pip_QuestItem* item =
            holder && i < holder->questItemsList.size() ? holder->questItemsList[i].Get() : nullptr;
        SpriteRenderer* sp = item ? item->_sp.Get() : nullptr;
        marker->sprite = sp ? sp->sprite : _empty;
        // Tweens end before the scale is written, so a punch still running cannot move the marker
        // off scale 1 afterwards.
        Tweens::Kill(marker->Object(), true);
        marker->Object().SetLocalScale(Vec3(1));
    }
}

void UI_PickupCounterBar::RegisterSliderProgress() {
    if (CanvasGroup* group = _canvasGroup.Get()) {
        // Ends an earlier fade first, so that two tweens never drive the same alpha.
        Tweens::Kill(*group, false);
        Tween(*group).Fade(1, 0.5f);
    }
    Pip_QuestController* quests = Pip_QuestController::Instance();
    _activeQuest = quests ? quests->ActiveQuest() : nullptr;
}

// The holder's list is searched first. A null or unlisted item gets the delivered count instead,
// which is the next marker in line: with 2 delivered it is index 2, the third marker. The result
// can lie past the row's end, for example 3 with three markers, so pass it through Marker, which
// returns null there.
int UI_PickupCounterBar::IndexOf(const Pickup_QuestItem* item) const {
    if (const QuestItem_Holder* holder = _holder.Get(); holder && item) {
        const auto& items = holder->questItemsList;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].Get() == item) return static_cast<int>(i);
    }
    const PipQuest* quest = _activeQuest;
    if (!quest)
        if (Pip_QuestController* quests = Pip_QuestController::Instance()) quest = quests->ActiveQuest();
    return quest ? quest->Delivered : 0;
}

int UI_PickupCounterBar::GetIndex() const { return IndexOf(_carryingItem.Get()); }

CanvasImage* UI_PickupCounterBar::Marker(int index) const {
    if (index < 0 || index >= static_cast<int>(_ScoreMarkers.size())) return nullptr;
    return _ScoreMarkers[static_cast<size_t>(index)].Get();
}

// Ends what still runs on the marker and its object first, so that quick events in a row do not
// stack punches on one scale.
void UI_PickupCounterBar::Punch(CanvasImage& marker) {
    Tweens::Kill(marker, true);
    Tweens::Kill(marker.Object(), true);
    Tween(marker.Object()).PunchScale(Vec3(kPunch), kPunchTime, 1, 1);
}

// Brings the marker back to scale 1 from whatever scale an ended punch left it at.
void UI_PickupCounterBar::Settle(CanvasImage& marker) {
    Tweens::Kill(marker, true);
    Tweens::Kill(marker.Object(), true);
    Tween(marker.Object()).Scale(1.0f, kSettleTime);
}

// An item already in the stack is taken out before it is appended, so it is held once and sits on
// top: with A and B carried, picking up A again gives B, A. _carryingItem must be set before
// GetIndex, which reads it.
void UI_PickupCounterBar::ItemPickupup(Pickup_QuestItem* item) {
    if (!item) return;
    // The backpack is a stack: the newest item is the one a hard hit knocks out next.
    std::erase_if(_carried, [item](const Ref<Pickup_QuestItem>& r) { return r.Get() == item || !r.Get(); });
    _carried.emplace_back(item);
    _carryingItem = item;
    _activeIndex = GetIndex();
    if (CanvasImage* marker = Marker(_activeIndex)) {
        marker->color = _carryColor;
        Punch(*marker);
    }
    UpdateExclamation();
}

// The marker is looked up before the stack changes, because TakeTopAsCarried may move
// _activeIndex. With items 0 and 2 carried and 2 on top, delivering 0 paints marker 0 and leaves 2
// as the carried one.
void UI_PickupCounterBar::ItemDelivered(Pickup_QuestItem* item) {
    // Each delivered item marks its own marker; without one, the carried item's.
    const int index = item ? IndexOf(item) : _activeIndex;
    if (CanvasImage* marker = Marker(index)) {
        Punch(*marker);
        marker->color = _deliveredColor;
    }
    Pickup_QuestItem* gone = item ? item : _carryingItem.Get();
    std::erase_if(_carried, [gone](const Ref<Pickup_QuestItem>& r) { return r.Get() == gone || !r.Get(); });
    TakeTopAsCarried();
}

// Only the colour goes back; the marker keeps its item's picture, since the item can be picked up
// again.
void UI_PickupCounterBar::ItemNone() {
    if (CanvasImage* marker = Marker(_activeIndex)) {
        marker->color = _emptyColor;
        Settle(*marker);
    }
    DropCarried();
}

void UI_PickupCounterBar::ItemLost(int /*index*/) {
    if (CanvasImage* marker = Marker(_activeIndex)) {
        marker->sprite = _failed;
        marker->color = _failedColor;
        Settle(*marker);
    }
    DropCarried();
}

void UI_PickupCounterBar::OnItemCarryState(Pickup_QuestItem& item) {
    using State = Pickup_QuestItem::CarryState;
    switch (item.carryState) {
        case State::Carried:
            ItemPickupup(&item);
            break;
        case State::Delivered:
            ItemDelivered(&item);
            break;
        case State::Dropped:
        case State::Lost:
            // The event names the item: its own marker changes, carried on top or not.
            _carryingItem = &item;
            // Points the shared index at the named item, since ItemNone and ItemLost paint the
            // marker at _activeIndex. DropCarried then takes that item out and restores the top:
            // with items 0 and 2 carried and 0 dropped, the index goes to 0, marker 0 is emptied,
            // and the index returns to 2.
            _activeIndex = GetIndex();
            if (item.carryState == State::Dropped)
                ItemNone();
            else
                ItemLost(_activeQuest ? _activeQuest->Delivered : 0);
            break;
        case State::InLevel:
            break;  // a restart; the set-up puts every marker back
    }
}

void UI_PickupCounterBar::DropCarried() {
    Pickup_QuestItem* gone = _carryingItem.Get();
    std::erase_if(_carried, [gone](const Ref<Pickup_QuestItem>& r) { return r.Get() == gone || !r.Get(); });
    TakeTopAsCarried();
}

// Entries whose item no longer exists are dropped first, so the back of the stack is a living
// item. When nothing is left, _activeIndex keeps its last value; test _carryingItem to learn
// whether something is carried.
void UI_PickupCounterBar::TakeTopAsCarried() {
    std::erase_if(_carried, [](const Ref<Pickup_QuestItem>& r) { return !r.Get(); });
    _carryingItem = _carried.empty() ? nullptr : _carried.back().Get();
    if (_carryingItem.Get()) _activeIndex = GetIndex();
    UpdateExclamation();
}

// Looks at the whole stack, not just its top, so the mark stays on while an older item is on its
// last hit.
void UI_PickupCounterBar::UpdateExclamation() {
    bool onLastHit = false;
    for (const Ref<Pickup_QuestItem>& ref : _carried)
        if (const Pickup_QuestItem* item = ref.Get(); item && item->GetHitsLeft() <= 0) onLastHit = true;
    ShowExclamation(onLastHit);
}

// Does nothing while the run, the local character or its HUD is absent.
void UI_PickupCounterBar::ShowExclamation(bool on) {
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run ? run->localCharacter() : nullptr;
    if (UI_InGame* hud = pip ? pip->ui_ingame.Get() : nullptr) hud->SetDangerExclamation(on);
}
