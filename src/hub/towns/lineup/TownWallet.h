#pragma once
// The flower wallet a town scene pays with: the main scene's when it is open, else the first wallet of
// the open scenes (a town opened on its own carries its own).
class Currency;

namespace TownWallet {
Currency* Find();
}

#include "platform/SceneComponent.h"

/// The wallet of a town scene opened on its own: beside its Currency, it shows the saved flowers at
/// start, as the main scene does when the hub opens.
class TownWalletDisplay : public SceneComponent {
public:
    static void Describe(Type<TownWalletDisplay>&) {}

private:
    void OnStart() override;
};
