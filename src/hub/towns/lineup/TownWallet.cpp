#include "hub/towns/lineup/TownWallet.h"

#include "core/game/Globals.h"
#include "hub/wallet/Currency.h"
#include "platform/Scene.h"

Currency* TownWallet::Find() {
    if (Globals* globals = Globals::GameGlobals.Get())
        if (Currency* wallet = globals->softCurrency.Get()) return wallet;
    return FindAnyOfType<Currency>(true);
}
