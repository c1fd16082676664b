/*
 * Exercises the wallet through its request functions and through the rewards and buttons built on
 * them. Start defines four currencies, starts the services and then records the amounts of the
 * change events, so a test can compare both the balances and the events that led to them. The last
 * test needs no wallet: it checks where a released currency starts its flight.
 */
#include <gtest/gtest.h>

#include "app/gainables/Gainables.h"
#include "app/ui/ButtonController.h"
#include "app/wallet/Events.h"
#include "app/wallet/SpendCurrencyButton.h"
#include "app/wallet/WalletExtensions.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "sdk/save/SaveService.h"
#include "support/Services.h"
#include "support/Testing.h"

namespace app {
namespace {

using namespace WalletExtensions;

// Object is a base so that the event listener can name the fixture as its owner.
class WalletTest : public testing::Test, public Object {
 protected:
  // Called from the test bodies and not from SetUp, because a test may need to write a save before
  // the wallet service reads it.
  void Start() {
    Assets::Define("config/test-currencies", R"({"defaults": {"currencyName": "Currencies/COINS"}, "assets": {
      "coins": {"type": "ResourceBarCurrency", "currencyType": "Coins", "startingAmount": 100},
      "diamonds": {"type": "ResourceBarCurrency", "currencyType": "Diamonds", "startingAmount": 4},
      "bow": {"type": "ItemUpgradeCurrency", "itemClassId": "Bow"},
      "cape": {"type": "ItemUpgradeCurrency", "itemClassId": "Cape"}}})");
    test::StartServices(
        {.app = {test::DefineAsset(R"({"type": "WalletService", "allCurrencies": "config/test-currencies/*"})"),
                 "config/services/app/button"}});
    EventBus<CurrencyChangedEvent>::Register(
        {this, [this](const CurrencyChangedEvent& event) { _changes.push_back(event.amount); }});
  }

  // Signed amounts in the order of their events; spending adds negative ones.
  std::vector<int> _changes;
};

TEST_F(WalletTest, AnInterruptedFirstStartIsMadeUpFor) {
  struct Balance : IEncryptedSaveData {
    int total = 30;
    void ListFields(FieldList& list) { list.Add("total", total); }
  };
  // Only the coins have a save, as if the first start had stopped halfway. They keep 30 and are
  // not raised to 100, while the diamonds still get their starting 4.
  SaveService::Save("Wallet", "Coins", Balance{});
  Start();

  EXPECT_EQ(GetCurrencyAmount("Coins"), 30);
  EXPECT_EQ(GetCurrencyAmount("Diamonds"), 4);
  EXPECT_EQ(Localization::Globals().Find<IntVariable>("wallet.diamonds")->Value(), 4);
}

TEST_F(WalletTest, APaymentIsAllOrNothing) {
  Start();
  const int most = std::numeric_limits<int>::max();
  // Refused in turn: 5 diamonds of 4; two coin entries that fit singly but sum to 120 of 100; a
  // sum that would overflow int; a negative amount; and an amount of 0 in the bow's currency.
  for (const Payment& refused : std::vector<Payment>{{{"Coins", 30}, {"Diamonds", 5}},
                                                     {{"Coins", 60}, {"Coins", 60}},
                                                     {{"Coins", 1}, {"Coins", most}},
                                                     {{"Coins", -1}},
                                                     {{"UpgradeCurrency Bow", 0}}}) {
    EXPECT_FALSE(SpendCurrencyRequest(refused));
  }
  EXPECT_TRUE(SpendCurrencyRequest({{"Coins", 30}, {"Diamonds", 4}, {"Coins", 70}}));

  // Entries of one currency are checked as a sum (30 + 70 = 100) but reported one by one. The
  // refused payments must have left no event here.
  EXPECT_EQ(_changes, (std::vector{-30, -4, -70}));
  EXPECT_EQ(GetCurrencyAmount("Coins"), 0);
}

TEST_F(WalletTest, AGainIsNeverNegativeAndNeverOverflows) {
  Start();
  const int most = std::numeric_limits<int>::max();
  EXPECT_FALSE(GainCurrencyRequest("Coins", -5));
  EXPECT_TRUE(GainCurrencyRequest("UpgradeCurrency Bow", most));
  // The second gain is accepted although the balance is already full; it stays at the largest int
  // and does not wrap.
  EXPECT_TRUE(GainCurrencyRequest("UpgradeCurrency Bow", most));

  EXPECT_EQ(GetCurrencyAmount("Coins"), 100);
  EXPECT_EQ(Localization::Globals().Find<IntVariable>("wallet.upgradecurrency_bow")->Value(), most);
}

TEST_F(WalletTest, ARandomCurrencyIsAnUnlockedOneOrNothing) {
  Start();
  const auto reward = RandomItemUpgradeCurrency(3).Create(HashedKey("offer"));
  // No item currency is unlocked yet, so the gain does nothing. The same reward pays out after the
  // unlocking below, which means that the currency is picked at the gain and not at Create.
  reward->Gain();
  EXPECT_TRUE(_changes.empty());

  TryGetCurrency<UpgradeCurrency>("UpgradeCurrency Cape")->Unlock();
  for (int draw = 0; draw < 10; ++draw) reward->Gain();
  // Ten draws of 3 all went to the cape, since the bow is still locked.
  EXPECT_EQ(GetCurrencyAmount("UpgradeCurrency Cape"), 30);
}

TEST_F(WalletTest, ASpendButtonPaysOnlyUpToItsLimit) {
  Start();
  GameObject& object = test::Spawn(R"({
    "SpendCurrencyButton": {"button": "Buy", "textMeshField": "Price", "visualParent": "Buy", "walletId": "Coins",
                            "amount": 10, "useCountLimit": 1},
    "children": {"Buy": "templates/ui/button/price"}})");
  auto& button = *object.GetComponent<SpendCurrencyButton>();
  button.TrySpend();
  button.TrySpend();
  // With its one use spent, the button's view can no longer be found below the object.
  EXPECT_EQ(object.GetComponentInChildren<ButtonController>(), nullptr);

  button.ResetUseCountLimit();
  button.TrySpend();
  // Of three attempts the first and the last paid 10 each; the second hit the limit.
  EXPECT_EQ(GetCurrencyAmount("Coins"), 80);
}

TEST(ReleaseCurrencyVisually, WithoutAPositionFliesFromTheScreensMiddlePixel) {
  EXPECT_EQ(ReleaseCurrencyVisuallyEvent("Coins", "").Pos, Vec2(0.f));

  const Camera& camera =
      *test::Spawn(R"({"position": [2, 3], "Camera": {"orthographicSize": 10}})").GetComponent<Camera>();
  // The odd size shows the rounding: 541 / 2 and 961 / 2 go down to 270 and 480, a whole pixel and
  // not 270.5 and 480.5.
  for (const auto& [width, height, middle] : {std::tuple{540, 960, Vec2(270, 480)}, {541, 961, Vec2(270, 480)}}) {
    Screen::SetWindowSize(width, height);
    const ReleaseCurrencyVisuallyEvent event("Coins", "");
    EXPECT_LT(Distance(event.Pos, camera.ScreenToWorldPoint(middle)), 1e-4f) << width << "x" << height;
    EXPECT_EQ(event.WalletId, "Coins");
  }
  // The window size is static and outlives this test, so it is put back from 541x961.
  Screen::SetWindowSize(540, 960);
}

}  // namespace
}  // namespace app
