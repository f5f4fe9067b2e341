/*
 * Finds the wallet to pay with, and copies the saved flower count into a separately opened town's
 * wallet before refreshing its text.
 */
#include "hub/towns/lineup/TownWallet.h"

#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "hub/wallet/Currency.h"
#include "platform/Scene.h"

Currency* TownWallet::Find() {
    if (Globals* globals = Globals::GameGlobals.Get())
        if (Currency* wallet = globals->softCurrency.Get()) return wallet;
    return FindAnyOfType<Currency>(true);
}

void TownWalletDisplay::OnStart() {
    if (Currency* wallet = GetComponent<Currency>()) {
        wallet->_tempSoftCurrency = SaveLoad::SoftCurrency;
        wallet->UpdateText();
    }
}
