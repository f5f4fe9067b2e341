#pragma once
// The flower wallet a town scene pays with: the main scene's when it is open, else the first wallet of
// the open scenes (a town opened on its own carries its own).
class Currency;

namespace TownWallet {
Currency* Find();
}
