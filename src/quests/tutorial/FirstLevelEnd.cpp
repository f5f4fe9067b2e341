/*
 * Times the player's stay in the exit zone and ends the flight once it is long enough. Entering
 * and leaving both zero the clock, so short visits do not add up. _exitTriggered is not cleared
 * here, so stays after the exit do nothing.
 */
#include "quests/tutorial/FirstLevelEnd.h"

#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/save/SaveLoad.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Collider2D.h"
#include "platform/ParticleSystem.h"
#include "platform/SaveStore.h"
#include "platform/Time.h"

void FirstLevelEnd::Describe(Type<FirstLevelEnd>& type) {
    type.FIELD(TimeBeforeTriggered).FIELD(_t).FIELD(_playerIsInTrigger).FIELD(_exitTriggered).FIELD(_ps);
    type.FIELD(_psEmission);
    type.ACTION(SaveFirstRun);
}

void FirstLevelEnd::OnCreate() {
    TimeBeforeTriggered = kStayTime;
    if (ParticleSystem* ps = _ps.Get()) _psEmission = ps->emissionEnabled;
}

void FirstLevelEnd::OnOverlapBegin(Collider2D& other) {
    if (!other.HasTag("Player")) return;
    _t = 0;
    _playerIsInTrigger = true;
}

void FirstLevelEnd::OnOverlapStay(Collider2D& other) {
    if (!other.HasTag("Player") || !_playerIsInTrigger || _exitTriggered) return;
    _t += Time::deltaTime;
    // At 0.1 s a call _t goes 0.1, 0.2, 0.3, and the third call passes the 0.25 s limit.
    if (_t < TimeBeforeTriggered) return;
    if (GameManager* run = GameManager::gameManager.Get())
        if (FlightControlled* pip = run->localCharacter())
            pip->SetFlightState(FlightControlled::Flight_States::flightFinished);
    _exitTriggered = true;
}

void FirstLevelEnd::OnOverlapEnd(Collider2D& other) {
    if (!other.HasTag("Player")) return;
    _t = 0;
    _playerIsInTrigger = false;
}

void FirstLevelEnd::SaveFirstRun() {
    // The flag in memory and the saved value change together, so the running game and the save
    // agree.
    PersistantData::isFirstPlay = false;
    SaveStore::Save(SaveLoad::Key("FirstTimeRun"), false);
}
