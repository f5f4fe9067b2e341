#include "flight/pads/EnergyTrigger.h"

#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/pip/FlightControlled.h"
#include "flight/pip/PipTouch.h"

void EnergyTrigger::Switch(Collider2D& other) {
    if (!PipTouch::IsPlayer(other)) return;
    // A restart takes the pip from inside a zone back to the pipe: that leaving belongs to the old
    // run, and must not hand the new one free thrust.
    GameManager* run = GameManager::gameManager.Get();
    if (run && run->getGameState() == GameManager::GameStates::PreGame) return;
    if (FlightControlled* pip = Globals::FlownPip()) pip->disableEnergy = !_switchOn;
}
