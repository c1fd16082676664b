/*
 * Runs a table of objective requirement types through one booted game, checking for each row that
 * one action moves the count and another leaves it at zero. For a row the test builds an objective
 * group from JSON, runs the ignored action, repeats the counted one up to the goal, claims the
 * reward and disposes of the group. The rows share that single game, so wallet, inventory and
 * level state left by one row is what the next one starts from, and their order matters. A last
 * comparison with the type registry makes a registered requirement without a row fail the test.
 */
#include "app/cheats/Cheats.h"
#include "app/energy/Events.h"
#include "app/gainables/Events.h"
#include "app/ids/IdContainer.h"
#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "app/level/Events.h"
#include "app/level/LevelExtensions.h"
#include "app/objectives/Events.h"
#include "app/objectives/ObjectiveGroups.h"
#include "app/shop/Events.h"
#include "app/upgrades/Events.h"
#include "app/wallet/WalletExtensions.h"
#include "ingame/units/Events.h"
#include "sdk/ads/AdsService.h"
#include "sdk/ads/Events.h"
#include "sdk/ads/LocalAdNetwork.h"
#include "sdk/events/EventListener.h"
#include "sdk/iap/Events.h"
#include "support/Battlefield.h"
#include "support/Harness.h"
#include "support/LevelCommands.h"
#include "support/SdkStandIns.h"
#include "support/Testing.h"

namespace app {
namespace {

using playtest::Harness;

/// One kind of requirement: what it is authored with, an action that it counts, one that it must not count, and how
/// much the counted one adds. A kind that keeps the highest count reached is counted once; the others twice, to reach
/// their goal.
struct Kind {
  std::string type;
  std::string fields;
  std::function<void(Harness&)> counted;
  std::function<void(Harness&)> ignored;
  // A function rather than a number, because some amounts depend on the state of the game when the
  // row's turn comes, not when the table is built.
  std::function<int()> amount = [] { return 1; };
  // When set, the goal equals one amount, since repeating the same action would not raise a
  // highest value any further.
  bool keepsHighest = false;
};

std::function<int()> Is(int amount) {
  return [amount] { return amount; };
}

template <class Event>
std::function<void(Harness&)> Raise(Event event) {
  // The event is captured by value, so the finished row owns it and can raise it again for the
  // second count.
  return [event](Harness&) { EventBus<Event>::Raise(event); };
}

std::function<void(Harness&)> GainItem(std::string itemTypeId, int rarity) {
  return Raise(GainItemEventRequest{{std::move(itemTypeId), rarity, 1}});
}

std::function<void(Harness&)> Wallet(bool (*request)(std::string_view, int), std::string walletId, int amount) {
  // The request's result is dropped. A refused payment therefore shows up as a count that did not
  // move.
  return [=](Harness&) { request(walletId, amount); };
}

// Runs the two actions in the given order. The spending row relies on it: its 50 Diamonds are
// gained before 50 Diamonds are spent.
std::function<void(Harness&)> Both(std::function<void(Harness&)> first, std::function<void(Harness&)> second) {
  return [=](Harness& game) {
    first(game);
    second(game);
  };
}

/// Shows a video, which the player watches to its end or closes early.
std::function<void(Harness&)> Video(sdk::LocalAdNetwork::Outcome outcome) {
  return [outcome](Harness& game) {
    // Set before the request, because the outcome belongs to the shared ad network and would
    // otherwise still be the one the previous video used.
    playtest::TestVideos().outcome = outcome;
    // A failed assertion leaves just this lambda. The test goes on and then also reports the wrong
    // count.
    ASSERT_TRUE(game.WaitFor([] { return playtest::TestVideos().IsRewardedAdReady(""); }));
    game.ForgetEvents();
    sdk::AdsService::RequestRewardedAd("Quest", {}, {});
    game.UntilEvent("AdShowEndedEvent");
  };
}

// The offer id is fixed and the rest is left empty, so rows built with this differ in the category
// alone.
GainedShopItemEvent PurchaseFrom(std::string_view category) { return {{{category, "Offer"}, {}}}; }

// Plays one level from start to finish and waits to be back in the meta game, so the next action
// does not begin inside a level that is closing.
void EndLevel(Harness& game, void (*end)()) {
  playtest::StartLevel(game, GameModeId::Main, 0);
  end();
  playtest::AwaitMetaGame(game);
}

// The two upgrades differ in level as well as type. The highest item level is expected to be 6, so
// counting the building by mistake would show as 9.
const MetaGameUpgradeSuccessEvent itemUpgrade{UpgradeableType::Item, 6, "Hunter_Bow"};
const MetaGameUpgradeSuccessEvent buildingUpgrade{UpgradeableType::Building, 9, "Tower"};

std::vector<Kind> Kinds() {
  namespace Category = IdContainer::Shop::Category;
  bool (*const gain)(std::string_view, int) = &WalletExtensions::GainCurrencyRequest;
  bool (*const spend)(std::string_view, int) = &WalletExtensions::SpendCurrencyRequest;
  // Many ignored actions are near misses: the right event with another id, rarity or mode, or the
  // counted action of a neighbouring row. The ignored action of the spending row also gains 100
  // Coins, which covers its two counted payments of 20. The item type row expects one more type
  // than the inventory holds beforehand, so its pet must not be owned yet.
  return {
      {"GainCurrencyRequirement", R"("walletId": "Coins")", Wallet(gain, "Coins", 30),
       Both(Wallet(gain, "Diamonds", 30), Wallet(spend, "Coins", 5)), Is(30)},
      {"SpendCurrencyRequirement", R"("walletId": "Coins")", Wallet(spend, "Coins", 20),
       Both(Wallet(gain, "Coins", 100), Both(Wallet(gain, "Diamonds", 50), Wallet(spend, "Diamonds", 50))), Is(20)},
      {"GainObjectivePointsRequirement", R"("objectivePointsId": "Trial")",
       Raise(GainObjectivePointsEvent{"Trial", 12}), Raise(GainObjectivePointsEvent{"Other", 12}), Is(12)},
      {"GainItemRequirement", R"("rarityValue": 0)", GainItem("Hunter_Bow", 0),
       Both(GainItem("Hunter_Bow", 1), Raise(GainedItemEvent{}))},
      {"ItemTypeCountRequirement", "", GainItem("Crow_Pet", 0), Raise(itemUpgrade),
       [] { return AppServiceField<ItemService>()->GetInventoryItemTypeCount() + 1; }, true},
      {"MaxItemLevelRequirement", "", Raise(itemUpgrade), Raise(buildingUpgrade), Is(6), true},
      {"UpgradeItemRequirement", "", Raise(itemUpgrade), Raise(buildingUpgrade)},
      {"UpgradeBuildingRequirement", "", Raise(buildingUpgrade), Raise(itemUpgrade)},
      {"ProgressLevelRequirement", R"("gameModeId": "Main")", Raise(ProgressLevelEvent{GameModeId::Main, 4}),
       Raise(ProgressLevelEvent{GameModeId::Events, 7}), Is(4), true},
      // A win announced before any level has started is no level's.
      {"LevelWinRequirement", R"("gameMode": "Main")", [](Harness& game) { EndLevel(game, &Cheats::Win); },
       [](Harness& game) {
         // Holds because no earlier row starts a level and the ignored action runs before the
         // counted one. A row that starts a level has to come after this one.
         ASSERT_FALSE(LevelExtensions::LastStartedGameMode());
         EventBus<LevelStateChangedEvent>::Raise({LevelState::LevelWon});
         // A lost level of the right mode must not count either.
         EndLevel(game, [] { Cheats::Lose(IdContainer::Level::LevelFailReason::HeroDied, 0); });
       }},
      // The hero falls first, in a level that stays for the monsters that fall after him.
      {"UnitDiedRequirement", R"("unitCategoryId": "Monster")",
       [](Harness& game) {
         playtest::SpawnMonster(playtest::UnitConfigOf("Goblin Melee"), {0.f, 8.f});
         // Exactly one monster may be alive on both runs of this action, so the level must bring
         // none of its own.
         ASSERT_EQ(playtest::KillAll("Monster"), 1);
         game.Wait(1.f);
       },
       [](Harness& game) {
         playtest::StartLevel(game, GameModeId::Main, 0);
         ASSERT_EQ(playtest::KillAll("Hero"), 1);
         game.Wait(1.f);
       }},
      {"FuseItemRequirement", "", Raise(FuseSuccessEvent{}), Raise(GainedItemEvent{})},
      {"LogInRequirement", "", Raise(LogInEvent{}), Raise(PlayLevelEvent{GameModeId::Main, 0})},
      {"PlayLevelRequirement", "", Raise(PlayLevelEvent{GameModeId::Main, 0}), Raise(LogInEvent{})},
      {"BuildingBuildRequirement", "", Raise(ingame::BuildingBuildEvent{}), Raise(buildingUpgrade)},
      {"WatchAdRequirement", "", Video(sdk::LocalAdNetwork::Outcome::Watch),
       Video(sdk::LocalAdNetwork::Outcome::CloseEarly)},
      {"IAPPriceRequirement", "", Raise(sdk::IapPurchaseSuccessEvent{"diamonds_1200"}), Raise(sdk::AdShowEndedEvent{})},
      {"BuyEnergie", "", Raise(PurchaseEnergyEvent{}), Wallet(gain, "Energy", 5)},
      {"BuyDailyOffer", "", Raise(PurchaseFrom(Category::Daily)), Raise(PurchaseFrom(Category::Diamonds))},
      {"BuyDiamonds", "", Raise(PurchaseFrom(Category::Diamonds)), Raise(PurchaseFrom(Category::ItemChests))},
      {"OpenChest", "", Raise(PurchaseFrom(Category::ItemChests)), Raise(PurchaseFrom(Category::Daily))},
  };
}

/// The names of every registered kind of requirement.
std::set<std::string> RegisteredKinds() {
  std::set<std::string> names;
  for (const TypeInfo* type : Types::All()) {
    // Whether a type is a requirement can be asked only of an object, so one of each registered
    // type is created for the cast and then released.
    const std::shared_ptr<Object> object(type->create(), FreeAtFrameEnd);
    // Keeps what follows the last colon, so "a::B" becomes "B". A name without a colon stays
    // whole, because npos + 1 wraps to 0.
    if (dynamic_cast<IRequirement*>(object.get())) names.insert(type->name.substr(type->name.rfind(':') + 1));
  }
  return names;
}

TEST(RequirementKinds, EveryKindCountsWhatItFollowsAndPaysAtItsGoal) {
  Harness game;
  game.Boot({.content = {"tests/fixtures/battle"}});
  playtest::SkipFirstSession(game);
  std::vector<int> prizes;
  const auto prizeListener = MakeShared<EventListener<GainObjectivePointsEvent>>();
  prizeListener->Listen(Callback<const GainObjectivePointsEvent&>::Unowned([&prizes](const auto& event) {
    // The row for objective points raises the same event with the ids "Trial" and "Other"; the
    // filter keeps those out of the prizes.
    if (event.ObjectivePointsId == "Prize") prizes.push_back(event.Amount);
  }));

  std::set<std::string> tested;
  for (const Kind& kind : Kinds()) {
    SCOPED_TRACE(kind.type);
    tested.insert(kind.type);
    // Read before either action runs, as the item type row measures the inventory as it is before
    // the gain.
    const int amount = kind.amount();
    // A gain of 30 Coins gives a goal of 60 and two runs, while a highest level of 6 gives a goal
    // of 6 and one run.
    const int goal = kind.keepsHighest ? amount : 2 * amount;
    // Doubled braces are literal braces to the formatter. The comma in slot 1 is written only if
    // there are extra fields, which keeps the JSON valid.
    auto& group = test::MakeAsset<ObjectiveGroup>(fmt::format(
        R"({{"type": "ObjectiveGroup", "id": "Kind {0}", "objectives": [{{"type": "Objective",
            "requirement": {{"type": "{0}"{1}{2}}}, "currentRequirementData": {{"count": {3},
            "rewards": [{{"type": "ObjectivePoints", "idName": "Prize", "amount": 7}}]}}}}]}})",
        kind.type, kind.fields.empty() ? "" : ", ", kind.fields, goal));
    group.Initialize(nullptr, nullptr);
    // Fetches the data anew at each call, so the checks below do not look at an old count.
    const auto data = [&group] { return group.GetObjectiveData().front(); };

    kind.ignored(game);
    game.Step();
    EXPECT_EQ(data().CurrentCount, 0);
    // With an amount of 30 the count must read 30 while the objective is still active, then 60
    // when the reward can be collected.
    for (int count = amount; count <= goal; count += amount) {
      kind.counted(game);
      game.Step();
      EXPECT_EQ(data().CurrentCount, count);
      EXPECT_EQ(data().State, count < goal ? ObjectiveState::Active : ObjectiveState::CanCollectRewards);
    }

    // Cleared so that the single 7 found afterwards can come only from this claim.
    prizes.clear();
    data().ClaimRewards();
    EXPECT_EQ(data().State, ObjectiveState::Completed);
    EXPECT_EQ(prizes, std::vector{7});
    group.Dispose();
  }
  // Comparing whole sets works both ways: it also catches a row whose type is not registered.
  EXPECT_EQ(tested, RegisteredKinds());
}

}  // namespace
}  // namespace app
