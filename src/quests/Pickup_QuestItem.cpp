/*
 * Moves a quest item between three physical states: at rest as a kinematic trigger, knocked loose
 * as a solid falling body, and hovering as a trigger that can be taken. ReturnItemToLevel counts a
 * hit and either resolves the item as lost or drops it and starts a delay, whose end makes it
 * takeable again. The hit limit it compares with comes from SetupItem, so that has to run first.
 * Reset stops the delay and puts the counter, body and colour back.
 */
#include "quests/Pickup_QuestItem.h"

#include "core/audio/SFXAudioManager.h"
#include "core/game/GameManager.h"
#include "flight/fx/FX_Manager.h"
#include "flight/run/Level_Tunnel.h"
#include "flight/run/SpawnPoint.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/ParticleSystem.h"
#include "platform/Project.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"

namespace {
constexpr int kSturdyHits = 9999;
constexpr float kDropNear = 10, kDropFar = 75;  // world units of the drop sound's roll-off
}  // namespace

void Pickup_QuestItem::Describe(Type<Pickup_QuestItem>& type) {
    type.Base<Pip_QuestItem>();
    type.FIELD(OnCarryStateChanged).FIELD(fragility).FIELD(SFXdrop).FIELD(CustomSprite).FIELD(spriteAsset);
    type.FIELD(_rb2d).FIELD(_hitCounter).FIELD(_maxHits).FIELD(_glow).FIELD(_setupGlow);
    type.FIELD(_coll_character).FIELD(_coll_environment).FIELD(audioSource).FIELD(carryState);
    type.ACTION(ReturnItemToLevel).ACTION(ShowHitEffect).ACTION(SetPhysics).ACTION(SetWarning);
    type.ACTION(GetHitsLeft).ACTION(SetCarryState);
}

void Pickup_QuestItem::OnCreate() {
    // The project may keep both kinds on its one pickup layer.
    const int pickups = ProjectSettings::Layer("Pickup");
    _coll_character = ProjectSettings::Layer("Coll_Character_NotObstacle");
    _coll_environment = ProjectSettings::Layer("Coll_FloatingPickup");
    // A negative index stands for a layer the project does not have. If the pickup layer is
    // missing too, the field stays negative and the later layer changes are skipped.
    if (_coll_character < 0) _coll_character = pickups;
    if (_coll_environment < 0) _coll_environment = pickups;
    _rb2d = GetComponent<Rigidbody2D>();
    if (Rigidbody2D* body = _rb2d.Get()) {
        body->SetBodyType(BodyType2D::Kinematic);
        body->gravityScale = 0;
    }
    _hitCounter = 0;
    if (_coll_character >= 0) Object().SetLayer(_coll_character);
    AudioSource& source = AudioSource::OnObject(Object());
    SFXAudioManager* sfx = SFXAudioManager::Instance();
    source.MakePositional(kDropNear, kDropFar, sfx ? sfx->SFXMixer : nullptr);
    source.loop = false;
    source.volume = 1;
    audioSource = &source;
}

void Pickup_QuestItem::SetCarryState(CarryState state) {
    // Stored before the event is raised, so a listener that reads the item already sees the new
    // state.
    carryState = state;
    OnCarryStateChanged.Raise(*this);
}

void Pickup_QuestItem::ReturnItemToLevel(Vec2 force, float timeBeforeActive) {
    // The pip has put the item where it is; its body follows there, not from where it was taken.
    if (Rigidbody2D* body = _rb2d.Get()) body->SetBodyPosition(Vec2(Object().Position()));
    ++_hitCounter;
    ShowHitEffect(_hitCounter);
    if (auto* sfx = SFXAudioManager::Instance())
        if (AudioSource* source = audioSource.Get())
            source->PlayOnce(sfx->ReturnAudioClip(SFXdrop), sfx->ReturnAudioClipVolume(SFXdrop));
    if (SpriteRenderer* glow = _glow.Get()) Tween(*glow).Fade(0, 0.05f);

    // The hit is already counted here. With `_maxHits` 0 the first hit loses the item (1 > 0);
    // with 1 the first leaves it (1 > 1 is false) and the second loses it (2 > 1).
    if (_hitCounter > _maxHits) {
        // Lost: it counts as resolved, without score, and stays out of play.
        Pip_QuestController* quests = Pip_QuestController::Instance();
        // Announced before the controller is checked, so listeners hear of the loss even when
        // there is no quest to advance.
        SetCarryState(CarryState::Lost);
        if (!quests) return;
        quests->AddQuestProgress(1);
        PipQuest* quest = quests->ActiveQuest();
        // Equality, not "at least": the end game is started from here by the loss that brings the
        // count to the target, not by one that goes past it.
        if (quest && quest->Target == quest->Delivered) {
            GameManager* run = GameManager::gameManager.Get();
            if (SpawnPoint* spawn = run ? run->spawnPoint.Get() : nullptr) {
                spawn->StartEndGame();
                if (Level_Tunnel* tunnel = spawn->tunnel.Get()) tunnel->_PlayerIsDone = true;
            }
        }
        return;
    }
    SetPhysics(false);
    Restart(_delayBeforeActive, DelayBeforeActive(timeBeforeActive));
    // Needs the dynamic body that SetPhysics(false) has just set up, as a kinematic one does not
    // respond to forces. A hit velocity of (2, 4) pushes with (50, 100).
    if (Rigidbody2D* body = _rb2d.Get()) body->AddForce(force * 25.0f);
    // Comes last, so listeners find the item already loose and its delay started.
    SetCarryState(CarryState::Dropped);
}

void Pickup_QuestItem::ShowHitEffect(int hit) {
    FX_Manager* fx = FX_Manager::Current();
    if (!fx) return;
    ParticleSystem* burst = nullptr;
    int count = 0;
    if (fragility == ItemFragility::Breakable) {
        burst = fx->FX_BreakingWater.Get();
        count = 100;
    } else if (fragility == ItemFragility::HitOnce) {
        burst = fx->FX_BreakingGlass.Get();
        // Glass sheds a few particles on the hit it survives and ten times as many on the one that
        // loses it.
        count = hit <= 1 ? 25 : 250;
    }
    if (!burst) return;
    // The effect belongs to the manager and is not the item's own, so it is moved here before
    // emitting; otherwise the burst would appear wherever the effect last was.
    burst->Object().SetPosition(Object().Position());
    burst->Emit(count);
}

void Pickup_QuestItem::SetPhysics(bool active) {
    Collider2D* coll = _coll.Get();
    Rigidbody2D* body = _rb2d.Get();
    SpriteRenderer* sp = _sp.Get();
    if (!active) {
        if (_coll_environment >= 0) Object().SetLayer(_coll_environment);
        if (sp) {
            sp->Object().SetActive(true);
            // The blink below loops without end, so earlier tweens are removed first; two of them
            // would fight over the sprite's alpha.
            Tweens::Kill(*sp);
            Tween(*sp).Fade(0.75f, 0.15f).Loop(Loop::Yoyo);
        }
        if (coll) {
            // Solid, so that the item lands on the level; a trigger would fall through it.
            coll->isTrigger = false;
            coll->SetEnabled(true);
        }
        if (body) {
            body->SetBodyType(BodyType2D::Dynamic);
            body->gravityScale = 1;
        }
        return;
    }
    if (_coll_character >= 0) Object().SetLayer(_coll_character);
    if (coll) {
        coll->isTrigger = true;
        coll->SetEnabled(true);
    }
    if (body) {
        // The body stays dynamic here, unlike at rest; with no gravity and its motion cleared it
        // hovers where it came down.
        body->SetBodyType(BodyType2D::Dynamic);
        body->gravityScale = 0;
        body->SetVelocity({0, 0});
        body->angularVelocity = 0;
    }
    _isActive = true;
    if (sp) {
        // The blink started by the drop never ends by itself and would go on after the item can be
        // taken.
        Tweens::Kill(*sp, true);
        Tween(*sp).Color(Colors::White, 0.1f);
    }
}

// Unlike SetPhysics(true), this makes the body kinematic and moves it back to the start position
// and angle, leaving `_isActive` and the tweens alone.
void Pickup_QuestItem::SetPhysicsAtRest() {
    // A restart must not leave a dropped item falling from its start place as a solid thing.
    if (_coll_character >= 0) Object().SetLayer(_coll_character);
    if (Collider2D* coll = _coll.Get()) coll->isTrigger = true;
    if (Rigidbody2D* body = _rb2d.Get()) {
        body->SetBodyType(BodyType2D::Kinematic);
        body->SetGravityScale(0);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        // An object switched off keeps its last step's state and hands it to the body made when it is
        // switched on again, so the state is cleared here too.
        body->velocity = Vec2(0);
        body->angularVelocity = 0;
        body->SetBodyPosition(Vec2(_startPos));
        body->SetBodyRotation(_startRot.z);
    }
}

// Flashes until the sprite's tweens are killed, which both SetPhysics and Reset do.
void Pickup_QuestItem::SetWarning() {
    SpriteRenderer* sp = _sp.Get();
    if (!sp) return;
    Tween(*sp).Color(Colors::Hex("#ff3d6e"), 0.25f).Loop(Loop::Yoyo);
}

ResumableRoutine Pickup_QuestItem::DelayBeforeActive(float timeBeforeActive) {
    _isCollected = false;
    co_await Seconds(timeBeforeActive);
    SetPhysics(true);
    if (SpriteRenderer* glow = _glow.Get()) {
        glow->Object().SetActive(true);
        Tweens::Kill(*glow, true);
        Tween(*glow).Fade(1, 0.15f);
    }
    // Has to follow SetPhysics(true), which kills the sprite's tweens and would end the flashing.
    // After a first hit glass has 1 + 1 >= 1 and flashes; a sturdy item has 2 >= 9999 and does
    // not.
    if (_hitCounter + 1 >= _maxHits) SetWarning();
}

void Pickup_QuestItem::SetupItem(QuestItem_Holder* holder) {
    if (_isSetup) return;
    Pip_QuestItem::SetupItem(holder);
    if (SpriteRenderer* sp = _sp.Get()) {
        sp->sortingLayer = "GameAssets";
        CustomSprite = sp->sprite;
    }
    // Fragility and limit are set as a pair and must agree: ShowHitEffect reads the first,
    // ReturnItemToLevel the second. A sturdy item hit three times still has 9999 - 3 = 9996 hits
    // left.
    switch (SFXdrop) {
        case SFXenums::G_Water_Drop:
            fragility = ItemFragility::Breakable;
            _maxHits = 0;
            break;
        case SFXenums::Breakable_Glass:
            fragility = ItemFragility::HitOnce;
            _maxHits = 1;
            break;
        default:
            fragility = ItemFragility::Indistructable;
            _maxHits = kSturdyHits;
            break;
    }
}

void Pickup_QuestItem::Reset() {
    Pip_QuestItem::Reset();
    _hitCounter = 0;
    // Stopped before the body is put to rest; a delay running on would call SetPhysics(true) and
    // make the resting body dynamic again.
    StopRoutine(_delayBeforeActive);
    SetPhysicsAtRest();
    if (SpriteRenderer* sp = _sp.Get()) {
        // A blink or red flash still running would overwrite the white set next.
        Tweens::Kill(*sp);
        sp->color = Colors::White;
    }
    SetCarryState(CarryState::InLevel);
}

void Pickup_QuestItem::SetActiveState(bool active) {
    Pip_QuestItem::SetActiveState(active);
    SpriteRenderer* glow = _glow.Get();
    if (!glow) return;
    glow->Object().SetActive(true);
    Tweens::Kill(*glow, true);
    Tween(*glow).Fade(active ? 1.0f : 0.0f, active ? 0.15f : 0.05f);
}

void Pickup_QuestItem::TriggeredFeedback(float targetScore) {
    Pip_QuestItem::TriggeredFeedback(targetScore);
    if (auto* sfx = SFXAudioManager::Instance()) sfx->Play_SFX(SFXenums::G_Bit_Pickup);
    SpriteRenderer* glow = _glow.Get();
    if (!glow) return;
    Tweens::Kill(*glow, true);
    // The callback holds a Ref and looks the glow up again, because the glow may be gone by the
    // time the quarter-second fade ends.
    Ref<SpriteRenderer> fading = glow;
    Tween(*glow).Fade(0, 0.25f).OnComplete([fading] {
        if (SpriteRenderer* g = fading.Get()) g->Object().SetActive(false);
    });
}
