#pragma once

#include "app/gainables/Events.h"
#include "app/gainables/IGainable.h"
#include "app/ids/Names.h"
#include "app/items/ItemConfigs.h"

namespace app {

/// The kinds that come in an authored number.
class CountedGainable : public IGainable {
 public:
  explicit CountedGainable(int count = 1, HashedKey id = {}) : IGainable(std::move(id)), amount(count) {}

  int Amount() const override { return amount; }

 private:
  int amount;

  FIELDS(Within(amount, 0, MaxAmount))
};

/// New items of one type and rarity, at level 1.
class Item final : public CountedGainable {
 public:
  Item() = default;
  Item(std::string typeId, int count, int rarityValue, HashedKey id = {})
      : CountedGainable(count, std::move(id)), itemTypeId(std::move(typeId)), rarity(rarityValue) {}

  void Gain() const override;
  LocalizedString LocalizedName() const override;
  const std::string& ItemTypeId() const { return itemTypeId; }
  int Rarity() const { return rarity; }
  std::string GainableKeyName() const;

 private:
  ItemTypeName itemTypeId;
  int rarity = 0;

  FIELDS_WITH(CountedGainable, Required(itemTypeId), Within(rarity, 0, HighestRarity))
};

/// An amount of one currency.
class Currency final : public CountedGainable {
 public:
  Currency() = default;
  Currency(std::string currencyId, int count, HashedKey id = {})
      : CountedGainable(count, std::move(id)), walletId(std::move(currencyId)) {}

  void Gain() const override;
  LocalizedString LocalizedName() const override;
  const std::string& WalletId() const { return walletId; }

 private:
  CurrencyName walletId;

  FIELDS_WITH(CountedGainable, Required(walletId))
};

/// One of the unlocked upgrade currencies, drawn when it is granted. Nothing is granted while none is unlocked.
class RandomUpgradeCurrency : public CountedGainable {
 public:
  using CountedGainable::CountedGainable;

  void Gain() const override;

  /// Draws afresh on each call; empty when there is nothing to draw.
  virtual std::string GetRandomWalletId() const = 0;
};

/// Item upgrade currency of a class that the player can use.
class RandomItemUpgradeCurrency final : public RandomUpgradeCurrency {
 public:
  using RandomUpgradeCurrency::RandomUpgradeCurrency;

  std::string GetRandomWalletId() const override;
};

/// Building upgrade cards of a building that the player can use.
class RandomBuildingUpgradeCurrency final : public RandomUpgradeCurrency {
 public:
  using RandomUpgradeCurrency::RandomUpgradeCurrency;

  std::string GetRandomWalletId() const override;
};

/// Chests, which open at once and show their own contents.
class Chest final : public CountedGainable {
 public:
  Chest() = default;
  Chest(std::string chest, int count, HashedKey id = {})
      : CountedGainable(count, std::move(id)), chestId(std::move(chest)) {}

  void Gain() const override;
  LocalizedString LocalizedName() const override;
  const std::string& ChestId() const { return chestId; }

 private:
  ChestName chestId;

  FIELDS_WITH(CountedGainable, Required(chestId))
};

/// Objective points, daily or weekly.
class ObjectivePoints final : public CountedGainable {
 public:
  ObjectivePoints() = default;
  ObjectivePoints(std::string pointsId, int count, HashedKey id = {})
      : CountedGainable(count, std::move(id)), idName(std::move(pointsId)) {}

  void Gain() const override;
  const std::string& IdName() const { return idName; }

 private:
  GivenObjectivePointsId idName;

  FIELDS_WITH(CountedGainable, Required(idName))
};

}  // namespace app
