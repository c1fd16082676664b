/*
 * Turns game events into the counts that objectives advance by. Each requirement follows one event
 * type from Initialize to Dispose: an event first passes the kind's filter, is then turned into a
 * number, and goes to the report callback along with a flag that tells a level reached from an
 * amount to add. Progress is not kept here, so a requirement knows nothing of targets or earlier
 * counts. A content check over the loaded assets also refuses kill objectives whose category no
 * monster belongs to.
 */
#include "app/energy/Events.h"
#include "app/gainables/Events.h"
#include "app/ids/IdContainer.h"
#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "app/level/Events.h"
#include "app/level/LevelExtensions.h"
#include "app/objectives/Events.h"
#include "app/objectives/ObjectiveGroups.h"
#include "app/objectives/Requirement.h"
#include "app/shop/Events.h"
#include "app/units/UnitConfig.h"
#include "app/upgrades/Events.h"
#include "app/wallet/Events.h"
#include "engine/assets/Documents.h"
#include "ingame/units/Events.h"
#include "ingame/units/UnitController.h"
#include "sdk/ads/Events.h"
#include "sdk/events/EventListener.h"
#include "sdk/extensions/Collections.h"
#include "sdk/iap/Events.h"

namespace app {

namespace Ids = IdContainer::Requirements;

/// Follows one event and turns it into a count. Unless a kind says otherwise, every event adds one.
template <class Event, const char* KindId>
class BaseRequirement : public IRequirement {
 public:
  void Initialize(Report onFulfilled) final {
    // Stops the listener of an earlier Initialize, so that a repeated call leaves one listener and
    // one event is not counted twice.
    Dispose();
    // The callback has to be in place before listening starts, because OnEvent calls it without
    // testing it.
    _onFulfilled = std::move(onFulfilled);
    _listener = MakeShared<EventListener<Event>>();
    _listener->Listen({this, &BaseRequirement::OnEvent});
  }

  // Leaves _onFulfilled alone, since a report may itself call Dispose and the callback would then
  // be destroyed while it runs. The listener field is emptied before Stop is called, so a nested
  // or repeated Dispose finds null and does nothing.
  void Dispose() final {
    if (_listener) std::exchange(_listener, nullptr)->Stop();
  }

  std::string Id() const final { return KindId; }

 private:
  // The filter runs before Count, and an event it turns down makes no report at all, not even one
  // of zero.
  virtual bool Counts(const Event&) const { return true; }
  // Must not return a negative number: OnEvent casts the result to unsigned, where -1 would become
  // 18446744073709551615. Kinds whose event amount can have either sign rule out the wrong one in
  // Counts.
  virtual std::int64_t Count(const Event&) const { return 1; }
  // True marks the number as a level reached, so reports of 3, 5 and 2 stand for a best of 5 and
  // not for a sum of 10.
  virtual bool ReplaceCountIfBigger() const { return false; }

  void OnEvent(const Event& event) {
    if (Counts(event)) _onFulfilled(static_cast<std::uint64_t>(Count(event)), ReplaceCountIfBigger());
  }

  Report _onFulfilled;
  std::shared_ptr<EventListener<Event>> _listener;
};

// Adds one for each purchase in the category, whatever the offer costs or holds.
template <const char* KindId, const char* ShopCategoryId>
class ShopCategoryPurchaseRequirement : public BaseRequirement<GainedShopItemEvent, KindId> {
  bool Counts(const GainedShopItemEvent& event) const final {
    return event.PurchaseRequest.Offer.CategoryKey.StringValue() == ShopCategoryId;
  }
};

// Adds up what comes into one wallet and ignores what leaves it: changes of +50, -20 and +30
// report 50 and 30, which makes 80 rather than the balance of 60.
class GainCurrencyRequirement final : public BaseRequirement<CurrencyChangedEvent, Ids::GainCurrency> {
  bool Counts(const CurrencyChangedEvent& event) const override {
    return event.amount >= 0 && event.walletID == walletId;
  }
  std::int64_t Count(const CurrencyChangedEvent& event) const override { return event.amount; }

  CurrencyName walletId;

  FIELDS(walletId)
};

class SpendCurrencyRequirement final : public BaseRequirement<CurrencyChangedEvent, Ids::SpendCurrency> {
  bool Counts(const CurrencyChangedEvent& event) const override {
    return event.amount <= 0 && event.walletID == walletId;
  }
  // Spending arrives as a negative amount and is reported as a positive one, so -20 counts 20.
  // Widening to 64 bits comes before the minus sign, because the lowest 32-bit value has no
  // positive counterpart in 32 bits.
  std::int64_t Count(const CurrencyChangedEvent& event) const override { return -std::int64_t{event.amount}; }

  CurrencyName walletId;

  FIELDS(walletId)
};

class GainObjectivePointsRequirement final
    : public BaseRequirement<GainObjectivePointsEvent, Ids::GainObjectivePoints> {
  bool Counts(const GainObjectivePointsEvent& event) const override {
    return event.ObjectivePointsId == objectivePointsId;
  }
  std::int64_t Count(const GainObjectivePointsEvent& event) const override { return event.Amount; }

  friend const std::string* CountedObjectivePoints(const IRequirement& requirement);

  ObjectivePointsName objectivePointsId;

  FIELDS(objectivePointsId)
};

// The pointer leads to the field inside the requirement, so it must not be kept longer than the
// requirement lives.
const std::string* CountedObjectivePoints(const IRequirement& requirement) {
  const auto* points = dynamic_cast<const GainObjectivePointsRequirement*>(&requirement);
  return points ? &points->objectivePointsId : nullptr;
}

/// New items of one rarity. The event of a fusion, which names no item, is not one.
class GainItemRequirement final : public BaseRequirement<GainedItemEvent, Ids::GainItem> {
  bool Counts(const GainedItemEvent& event) const override {
    return !event.itemGuid.empty() && event.rarityValue == rarityValue;
  }

  // Matched exactly, not as a minimum: with 1 here, an item of rarity 2 does not count.
  int rarityValue = 0;

  FIELDS(Within(rarityValue, 0, HighestRarity))
};

/// The most item types that were ever owned together.
class ItemTypeCountRequirement final : public BaseRequirement<GainedItemEvent, Ids::ItemTypeCount> {
  // The event is only the cue, and the number is read from the inventory at that moment. With no
  // filter, a fusion's event prompts a report too; a total that has dropped by then is still sent
  // as a level reached, not as an addition.
  std::int64_t Count(const GainedItemEvent&) const override {
    return AppServiceField<ItemService>()->GetInventoryItemTypeCount();
  }
  bool ReplaceCountIfBigger() const override { return true; }
};

// Looks at the new level of whichever item was upgraded, so levels of different items are never
// added together.
class MaxItemLevelRequirement final : public BaseRequirement<MetaGameUpgradeSuccessEvent, Ids::MaxItemLevel> {
  bool Counts(const MetaGameUpgradeSuccessEvent& event) const override {
    return event.upgradableType == UpgradeableType::Item;
  }
  std::int64_t Count(const MetaGameUpgradeSuccessEvent& event) const override { return event.newLevel; }
  bool ReplaceCountIfBigger() const override { return true; }
};

// Follows the same event as MaxItemLevelRequirement but counts the upgrades themselves: going from
// level 1 to 2 adds one, and so does going from 9 to 10.
class UpgradeItemRequirement final : public BaseRequirement<MetaGameUpgradeSuccessEvent, Ids::UpgradeItem> {
  bool Counts(const MetaGameUpgradeSuccessEvent& event) const override {
    return event.upgradableType == UpgradeableType::Item;
  }
};

class UpgradeBuildingRequirement final : public BaseRequirement<MetaGameUpgradeSuccessEvent, Ids::UpgradeBuilding> {
  bool Counts(const MetaGameUpgradeSuccessEvent& event) const override {
    return event.upgradableType == UpgradeableType::Building;
  }
};

/// The highest index, from zero, of a level won.
class ProgressLevelRequirement final : public BaseRequirement<ProgressLevelEvent, Ids::ProgressLevel> {
  bool Counts(const ProgressLevelEvent& event) const override { return event.GameModeId == gameModeId; }
  // Being an index, this is one less than the number of the level: winning the third level reports
  // 2.
  std::int64_t Count(const ProgressLevelEvent& event) const override { return event.Progress; }
  bool ReplaceCountIfBigger() const override { return true; }

  GameModeId gameModeId = GameModeId::Main;

  FIELDS(gameModeId)
};

/// A win in a level of one game mode. One announced before any level has started belongs to no mode.
class LevelWinRequirement final : public BaseRequirement<LevelStateChangedEvent, Ids::WInLevel> {
  friend const GameModeId* CountedWinsOf(const IRequirement& requirement);

  bool Counts(const LevelStateChangedEvent& event) const override {
    // The mode is taken from the level started last, and is null until there is one, hence the
    // test before it is used.
    const IGameMode* mode = LevelExtensions::LastStartedGameMode();
    return event.LevelState == LevelState::LevelWon && mode && mode->GetGameModeId() == gameMode;
  }

  GameModeId gameMode = GameModeId::Main;

  FIELDS(gameMode)
};

const GameModeId* CountedWinsOf(const IRequirement& requirement) {
  const auto* wins = dynamic_cast<const LevelWinRequirement*>(&requirement);
  return wins ? &wins->gameMode : nullptr;
}

// Counts a death by category alone, without asking which side the unit fought on.
// CheckKillsCountEnemies therefore has to make sure that the category has monsters in it.
class UnitDiedRequirement final : public BaseRequirement<ingame::UnitDiedEvent, Ids::KillEnemies> {
 public:
  const UnitCategoryName& Category() const { return unitCategoryId; }

 private:
  bool Counts(const ingame::UnitDiedEvent& event) const override {
    return event.Unit && event.Unit->CategoryId() == unitCategoryId;
  }

  UnitCategoryName unitCategoryId;

  FIELDS(unitCategoryId)
};

class FuseItemRequirement final : public BaseRequirement<FuseSuccessEvent, Ids::FuseItem> {};
class LogInRequirement final : public BaseRequirement<LogInEvent, Ids::LogIn> {};
class PlayLevelRequirement final : public BaseRequirement<PlayLevelEvent, Ids::PlayLevel> {};
class BuildingBuildRequirement final : public BaseRequirement<ingame::BuildingBuildEvent, Ids::BuildBuilding> {};
/// A video that the player closed before its end was not watched.
class WatchAdRequirement final : public BaseRequirement<AdWatchedEvent, Ids::WatchAd> {};
// Counts successful purchases, one each; the price paid is not read.
class IAPPriceRequirement final : public BaseRequirement<IapPurchaseSuccessEvent, Ids::PayIAPPrice> {};
class BuyEnergie final : public BaseRequirement<PurchaseEnergyEvent, Ids::BuyEnergie> {};

class BuyDailyOffer final
    : public ShopCategoryPurchaseRequirement<Ids::BuyDailyOffer, IdContainer::Shop::Category::Daily> {};
class BuyDiamonds final
    : public ShopCategoryPurchaseRequirement<Ids::BuyDiamonds, IdContainer::Shop::Category::Diamonds> {};
class OpenChest final
    : public ShopCategoryPurchaseRequirement<Ids::OpenChest, IdContainer::Shop::Category::ItemChests> {};

namespace {

/// A kill's line in the Quests window is its kind's own text, the same for any category, as the code fills in only the
/// count: it speaks of the player's enemies, so a kill of a category none of whose units fights on the monsters' side
/// would count what the line does not say, and in a won level nothing.
void CheckKillsCountEnemies() {
  // Categories are gathered in a pass of their own, so the result does not depend on whether units
  // or groups come first among the loaded assets. One monster unit is enough to admit a category,
  // and duplicates do no harm because only membership is asked.
  std::vector<std::string_view> enemies;
  for (const Asset* asset : Assets::Loaded()) {
    const auto* unit = dynamic_cast<const UnitConfig*>(asset);
    if (unit && unit->Faction() == Faction::Monsters) enemies.push_back(unit->UnitCategoryId());
  }
  for (const Asset* asset : Assets::Loaded()) {
    const auto* group = dynamic_cast<const BaseObjectiveGroupConfig*>(asset);
    if (!group) continue;
    for (const auto& objective : group->Objectives()) {
      // An empty objective slot or an objective without a requirement gives null here, as does any
      // other kind of requirement, and is passed over.
      const auto* kill = dynamic_cast<const UnitDiedRequirement*>(objective ? objective->Requirement() : nullptr);
      if (!kill || Contains(enemies, std::string_view(kill->Category()))) continue;
      // Category returns a reference, so this is the address of the field within the requirement
      // and not of a copy.
      Assets::RefuseValue(&kill->Category(), *kill, "unitCategoryId",
                          fmt::format("no unit of the category {} fights on the monsters' side, but a {}'s line in "
                                      "the Quests window, the {} text, tells of enemies killed whatever the category",
                                      kill->Category(), TypeName(typeid(*kill)), kill->Id()));
    }
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckKillsCountEnemies);
REGISTER_TYPE(GainCurrencyRequirement, SpendCurrencyRequirement, GainObjectivePointsRequirement, GainItemRequirement,
              ItemTypeCountRequirement, MaxItemLevelRequirement, UpgradeItemRequirement, UpgradeBuildingRequirement,
              ProgressLevelRequirement, LevelWinRequirement, UnitDiedRequirement, FuseItemRequirement, LogInRequirement,
              PlayLevelRequirement, BuildingBuildRequirement, WatchAdRequirement, IAPPriceRequirement, BuyEnergie,
              BuyDailyOffer, BuyDiamonds, OpenChest);

}  // namespace app
