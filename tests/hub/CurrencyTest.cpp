// The flower wallet: what the display shows, what a payment banks, and what is saved.
#include "core/save/SaveLoad.h"
#include "hub/HubFixture.h"
#include "hub/wallet/Currency.h"
#include "platform/CanvasText.h"
#include "platform/SaveStore.h"

namespace {

// Each test saves a flower count, opens a wallet on it and compares three amounts that can differ:
// the label, the saved value and the copy in SaveLoad. Collected flowers reach only the label
// until a payment banks them.
class CurrencyTest : public HubFixture {
protected:
    Currency* OpenWallet(int saved) {
        // The save has to be written before Init runs, because the first label is built from it.
        SaveStore::Save(SaveLoad::Key("SoftCurrency"), saved);
        wallet = OpenWith<Currency>(R"(objects:
  - name: Canvas
    Canvas: {}
    children:
      - name: Wallet
        LayoutRect: {}
        Currency: {softCurrency_display: Amount}
        children:
          - {name: Amount, LayoutRect: {}, CanvasText: {}}
)",
                                    "Canvas/Wallet");
        wallet->Init();
        return wallet;
    }
    std::string Label() const { return wallet->softCurrency_display->text; }
    static int Saved() { return SaveStore::Load<int>(SaveLoad::Key("SoftCurrency")); }
    Currency* wallet = nullptr;
};

TEST_F(CurrencyTest, PaymentsBankTheDisplayMinusThePrice) {
    struct Row {
        int saved, added, price;
        bool paid;
        int savedAfter;
    };
    const Row rows[] = {
        {10, 0, 10, true, 0},    // exactly what is shown leaves nothing
        {10, 5, 12, true, 3},    // flowers shown but not banked join the bank at the payment
        {10, 0, 11, false, 10},  // refused: nothing changes
        {0, 0, 0, true, 0},
    };
    for (const Row& r : rows) {
        OpenWallet(r.saved);
        wallet->AddSoftCurrency(r.added);
        // Both questions come before the payment, since paying changes the answer: in the second
        // row 15 flowers cover a price of 12, but only 3 are left afterwards. The second argument
        // must not alter the result.
        EXPECT_EQ(wallet->CanPaySoftcurrency(r.price, true), r.paid);
        EXPECT_EQ(wallet->CanPaySoftcurrency(r.price, false), r.paid);
        EXPECT_EQ(wallet->PaySoftCurrency(r.price), r.paid) << r.saved << " " << r.added << " " << r.price;
        EXPECT_EQ(Saved(), r.savedAfter);
        EXPECT_EQ(SaveLoad::SoftCurrency, r.savedAfter);
        EXPECT_EQ(Label(), std::to_string(r.paid ? r.savedAfter : r.saved + r.added));
    }
}

TEST_F(CurrencyTest, CollectedFlowersShowUntilTheNextInitWithoutBeingSaved) {
    OpenWallet(10);
    EXPECT_EQ(Label(), "10");
    wallet->AddSoftCurrency(5);
    EXPECT_EQ(Label(), "15");
    EXPECT_EQ(wallet->Softcurreny_Amount(), 10) << "the saved amount, not the display";
    EXPECT_EQ(Saved(), 10);
    wallet->Init();
    EXPECT_EQ(Label(), "10");
}

TEST_F(CurrencyTest, HardCurrencyIsSavedWithTheSoftAndNeverShown) {
    OpenWallet(7);
    wallet->AddSoftCurrency(3);
    wallet->AddHardCurrency(100);
    EXPECT_EQ(SaveStore::Load<int>(SaveLoad::Key("HardCurrency")), 100);
    // Saving hard currency must not bank the 3 flowers that are only shown, so the store stays at
    // 7 while the label reads 10.
    EXPECT_EQ(Saved(), 7);
    EXPECT_EQ(Label(), "10");
    EXPECT_TRUE(wallet->CanPayHardcurrency(100));
    EXPECT_FALSE(wallet->CanPayHardcurrency(101));
}

TEST_F(CurrencyTest, TwoFlowersInOneFrameGiveOneShakeThatEndsAtRest) {
    OpenWallet(0);
    wallet->AddSoftCurrency(1);
    Frames(3);
    // This flower comes three frames after the first. Whatever scale the earlier shake has reached
    // by then, the thirty frames that follow must end at exactly 1.
    wallet->AddSoftCurrency(1);
    Frames(30);
    EXPECT_EQ(wallet->softCurrency_display->Object().LocalScale(), Vec3(1));
    EXPECT_EQ(Label(), "2");
}

}  // namespace
