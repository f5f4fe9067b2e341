/*
 * Hides the sprite but leaves the object switched on, then reaches the flown pip through the
 * current run and gives its body an impulse; with no run or pip the press only hides.
 */
#include "flight/runner/DissapearOnClick.h"

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"

void DissapearOnClick::Describe(Type<DissapearOnClick>& type) { type.ACTION(Pressed); }

void DissapearOnClick::Pressed() {
    if (SpriteRenderer* sprite = GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run ? run->localCharacter() : nullptr;
    if (!pip) return;
    if (Rigidbody2D* body = pip->RB2d.Get()) body->AddForce({kFling, kFling}, ForceMode2D::Impulse);
}
