#pragma once
// "Is this the flying pip?", asked by everything in a level that reacts to the pip's touch.
class Collider2D;
class FlightControlled;

namespace PipTouch {
/// Whether the collider is one of the player's (tagged "Player", never the pip's dust).
bool IsPlayer(const Collider2D& other);
/// The run's pip when `other` is the player's and that pip is in free flight; null otherwise.
FlightControlled* FlyingPip(const Collider2D& other);
}  // namespace PipTouch
