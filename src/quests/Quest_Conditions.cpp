/*
 * Hands the pip's carried quest items to a quest giver in one timed routine. StartDeliverRoutine
 * checks the run's backpack and starts DeliverQuestItems, which notes what is carried, protects
 * it, waits briefly, then takes the items out one at a time and passes them to DeliverOne for
 * counting. DeliveryFX then sends a paper scrap for the items that have a picture. The
 * _startedDelivery flag and the DeliverItems handle together mark a running hand-over, and both
 * the run reset and OnDisabled must clear them along with the pip's protection.
 */
#include "quests/Quest_Conditions.h"

#include <algorithm>

#include "core/audio/SFXAudioManager.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/fx/FX_Manager.h"
#include "flight/pickups/PickupBackpack.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/dialogue/DialogueListener.h"

namespace {
constexpr float kHandOver = 0.05f;    // seconds between counting the items and taking them
constexpr float kPaperFlight = 1.0f;  // seconds the paper scrap takes to reach the robot
constexpr float kPaperJump = 10;      // world units of the scrap's arc

// Null outside a run or while the run has no local character, so callers test the result at each
// use and keep no pointer across a wait.
FlightControlled* RunPip() {
    GameManager* run = GameManager::gameManager.Get();
    return run ? run->localCharacter() : nullptr;
}

PickupBackpack* RunBackpack() {
    FlightControlled* pip = RunPip();
    return pip ? pip->pickupBackpack.Get() : nullptr;
}
}  // namespace

void Quest_Conditions::Describe(Type<Quest_Conditions>& type) {
    type.FIELD(QuestItemTotal).FIELD(_Listener).FIELD(Init).FIELD(_startedDelivery).FIELD(QDCurrent);
    type.FIELD(QuestFinished).FIELD(ItemsDelivered).FIELD(rewards);
    type.ACTION(StartDeliverRoutine).ACTION(ResetQuestDialogue).ACTION(IsDelivering);
}

void Quest_Conditions::OnCreate() {
    if (!_Listener) _Listener = GetComponent<DialogueListener>();
    if (!_Listener) Log::Info("No Listener found by Quest_Conditions");
}

// Removing before adding keeps a single registration, so one run reset calls ResetQuestDialogue
// once.
void Quest_Conditions::OnEnabled() {
    if (Globals* globals = Globals::GameGlobals.Get()) {
        globals->OnResetEvent.Remove(this, &Quest_Conditions::ResetQuestDialogue);
        globals->OnResetEvent.Add(this, &Quest_Conditions::ResetQuestDialogue);
    }
}

void Quest_Conditions::OnDisabled() {
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Remove(this, &Quest_Conditions::ResetQuestDialogue);
    // Switching the robot off ends its routines; a hand-over cut short must not stay marked as running
    // nor keep the pip's items protected.
    if (_startedDelivery) {
        _startedDelivery = false;
        SetPipProtected(false);
    }
    DeliverItems = {};
}

// The empty test comes first, so an empty backpack answers false even while a hand-over runs. In
// that case the handle is kept, because ResetQuestDialogue needs it to stop the routine.
bool Quest_Conditions::StartDeliverRoutine() {
    PickupBackpack* backpack = RunBackpack();
    if (!backpack || backpack->questItems_Stored() == 0) {
        if (!_startedDelivery) DeliverItems = {};
        return false;
    }
    if (DeliverItems.IsRunning() || _startedDelivery) {
        Log::Info("{}: a hand-over is running, no second one starts", Object().Path());
        return true;
    }
    DeliverItems = StartRoutine(DeliverQuestItems());
    return true;
}

void Quest_Conditions::ResetQuestDialogue() {
    QDCurrent = 0;
    StopRoutine(DeliverItems);
    DeliverItems = {};
    // Lifts the protection only when this giver's own hand-over set it, which is why the flag is
    // read here before the next line clears it.
    if (_startedDelivery) SetPipProtected(false);
    _startedDelivery = false;
    QuestFinished = false;
    ItemsDelivered = 0;
}

void Quest_Conditions::SetPipProtected(bool on) {
    if (FlightControlled* pip = RunPip()) pip->ProtectedPickups = on;
}

ResumableRoutine Quest_Conditions::DeliverQuestItems() {
    PickupBackpack* backpack = RunBackpack();
    if (!backpack) co_return;
    // Exactly the items carried now are handed over; one taken during the hand-over stays carried.
    // Each is counted when it leaves the backpack, so a hand-over cut short counts nothing twice.
    const std::vector<Ref<Pip_QuestItem>> handed = backpack->CarriedTopFirst();
    Pip_QuestController* quests = Pip_QuestController::Instance();
    const PipQuest* quest = quests ? quests->ActiveQuest() : nullptr;
    const int handing = static_cast<int>(handed.size());
    // Worked out before the items are counted, so those in hand are subtracted here: Target 5,
    // Delivered 1 and 2 in hand leave 2 owed. Carrying more than is owed gives 0, not a negative
    // number.
    QuestItemTotal = quest ? std::max(0, quest->Target - quest->Delivered - handing) : 0;

    _startedDelivery = true;
    SetPipProtected(true);
    if (SFXAudioManager* sfx = SFXAudioManager::Instance()) sfx->Play_SFX(SFXenums::Voice_Robot_Chatter);
    // Without an active quest the total is 0 as well, so the quest pointer is tested too;
    // otherwise a hand-over with no quest would count as finishing one.
    if (quest && QuestItemTotal == 0) QuestFinished = true;
    co_await Seconds(kHandOver);

    // The pip may have gone during the wait, so the backpack is looked up again. Without one the
    // items are still counted, just not removed from anything.
    backpack = RunBackpack();
    for (const Ref<Pip_QuestItem>& ref : handed) {
        Pip_QuestItem* item = ref.Get();
        if (!item) continue;
        if (backpack) backpack->RemoveCollectable(*item);
        // The cast gives null for an item that is no Pickup_QuestItem; DeliverOne still counts it
        // and only leaves out the carry state.
        DeliverOne(dynamic_cast<Pickup_QuestItem*>(item), *item);
    }
    if (backpack) backpack->PlayCollectEffect();
    SetPipProtected(false);
    // Cleared before the scraps fly, so a new hand-over need not wait for the paper to land.
    _startedDelivery = false;
    DeliverItems = {};
    for (const Ref<Pip_QuestItem>& ref : handed) {
        const Pip_QuestItem* item = ref.Get();
        const SpriteRenderer* picture = item ? item->_sp.Get() : nullptr;
        if (picture) DeliveryFX(picture->sprite);
    }
}

// Counts exactly one item per call, so the caller must pass each item once. Without a quest
// controller, score and progress are skipped but ItemsDelivered still rises.
void Quest_Conditions::DeliverOne(Pickup_QuestItem* pickup, Pip_QuestItem& item) {
    if (Pip_QuestController* quests = Pip_QuestController::Instance()) {
        quests->AddScore(1);
        quests->AddQuestProgress(1);
    }
    ++ItemsDelivered;
    if (item.onCollect.HasListeners()) item.onCollect.Raise();
    if (pickup) pickup->SetCarryState(Pickup_QuestItem::CarryState::Delivered);
}

void Quest_Conditions::DeliveryFX(Sprite* sprite) {
    FX_Manager* fx = FX_Manager::Current();
    FlightControlled* pip = RunPip();
    if (!fx || !pip) return;
    Ref<SceneObject> paper = fx->FX_Placement(FX_Manager::kToPaper, pip->Object().Position());
    SceneObject* scrap = paper.Get();
    if (!scrap) return;
    if (auto* picture = scrap->GetComponentInChildren<SpriteRenderer>(false)) picture->sprite = sprite;
    // Ends tweens already on the scrap, so the punch and the jump below, which run side by side
    // for the same second, do not compete with older ones.
    Tweens::Kill(*scrap, true);
    Tween(*scrap).PunchScale(Vec3(2), kPaperFlight, 1, 1);
    Tween(*scrap).Jump(Object().Position(), kPaperJump, 1, kPaperFlight);
}
