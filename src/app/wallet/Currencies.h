#pragma once

#include "app/ids/Names.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "sdk/Prelude.h"

namespace app {

/// The most of a currency that content gives at once, as a player's starting amount, a price, a cost or a reward: far
/// above what any of them needs, so that a slip of a few digits is refused.
inline constexpr double MaxAmount = 1000000.;

/// Something that the wallet counts.
class ICurrency {
 public:
  virtual ~ICurrency() = default;

  /// The name of its balance in the wallet.
  virtual std::string WalletID() const = 0;
  virtual bool IsRandomGainable() const = 0;
};

/// A currency that the shop may sell.
class IRedirectToShop {
 public:
  virtual ~IRedirectToShop() = default;

  /// Whether a shortage may lead the player to the shop.
  virtual bool CanBePurchased() const = 0;
};

/// How a currency looks, and under which id the wallet keeps it.
class BaseCurrency : public Asset, public ICurrency, public IRedirectToShop {
 public:
  const Sprite* CardImage() const { return cardImage; }
  const Sprite* Icon() const { return icon; }
  const Sprite* ForeGround() const { return icon; }
  const Sprite* Background() const { return background; }
  const LocalizedString& CurrencyName() const { return currencyName; }

  /// The markup that puts its icon into a label.
  const std::string& GetCurrencySymbol() const { return currencyIconText; }

  bool CanBePurchased() const override { return canBePurchased; }
  bool IsRandomGainable() const override { return true; }
  std::string WalletID() const override { return CurrencyType(); }
  virtual std::string CurrencyType() const = 0;
  /// The authored field that makes its wallet id its own, or null: the one to blame for an id that two share.
  virtual const std::string* WalletIdField() const { return nullptr; }

 private:
  const Sprite* cardImage = nullptr;
  const Sprite* icon = nullptr;
  const Sprite* background = nullptr;
  LocalizedString currencyName;
  MarkupText currencyIconText;
  bool canBePurchased = false;

  FIELDS(cardImage, icon, background, Required(currencyName), currencyIconText, canBePurchased)
};

/// Coins, diamonds or energy: the only kind that a new player starts with.
class ResourceBarCurrency final : public BaseCurrency {
 public:
  std::string CurrencyType() const override { return currencyType; }
  const std::string* WalletIdField() const override { return &currencyType; }
  const int& StartingAmount() const { return startingAmount; }

 private:
  std::string currencyType;
  int startingAmount = 0;

  FIELDS_WITH(BaseCurrency, currencyType, Within(startingAmount, 0, MaxAmount))
};

/// A key that opens one kind of chest.
class ChestKeyCurrency final : public BaseCurrency {
 public:
  std::string CurrencyType() const override;
  std::string WalletID() const override { return CurrencyType() + " " + currencyTitle; }
  const std::string* WalletIdField() const override { return &currencyTitle; }

 private:
  std::string currencyTitle;

  FIELDS_WITH(BaseCurrency, currencyTitle)
};

/// Cards that unlock and upgrade one hero.
class HeroCardCurrency final : public BaseCurrency {
 public:
  std::string CurrencyType() const override;
  std::string WalletID() const override { return CurrencyType() + " " + heroSelectionId; }
  const std::string* WalletIdField() const override { return &heroSelectionId; }
  const std::string& HeroSelectionId() const { return heroSelectionId; }

 private:
  HeroName heroSelectionId;

  FIELDS_WITH(BaseCurrency, heroSelectionId)
};

/// Pays for level-ups. Random rewards hand it out only once the player owns something that needs it. In a cost table
/// it stands for the currency of whatever is being upgraded.
class UpgradeCurrency : public BaseCurrency {
 public:
  std::string CurrencyType() const override;
  bool IsRandomGainable() const override { return isAlwaysUnlocked || IsUnlocked(); }

  bool IsUnlocked() const;
  void Unlock() const;

 private:
  bool isAlwaysUnlocked = false;

  FIELDS_WITH(BaseCurrency, isAlwaysUnlocked)
};

/// Pays for the level-ups of one class of items.
class ItemUpgradeCurrency final : public UpgradeCurrency {
 public:
  std::string WalletID() const override { return CurrencyType() + " " + itemClassId; }
  const std::string* WalletIdField() const override { return &itemClassId; }
  const std::string& ItemClassId() const { return itemClassId; }

 private:
  ItemClassName itemClassId;

  FIELDS_WITH(UpgradeCurrency, itemClassId)
};

/// The upgrade currency of one building.
class UnitCardCurrency final : public UpgradeCurrency {
 public:
  std::string WalletID() const override { return CurrencyType() + " " + unitId; }
  const std::string* WalletIdField() const override { return &unitId; }
  const std::string& UnitId() const { return unitId; }

 private:
  BuildingName unitId;

  FIELDS_WITH(UpgradeCurrency, unitId)
};

/// One entry of a cost or a reward: {"currency": "config/currencies/coins", "amount": 100}.
class CurrencyAmountData {
 public:
  CurrencyAmountData() = default;
  CurrencyAmountData(const BaseCurrency* costCurrency, int costAmount) : currency(costCurrency), amount(costAmount) {}

  /// Stays empty, with an amount of 0, when no currency has that id.
  CurrencyAmountData(std::string_view walletId, int costAmount);

  const BaseCurrency* Currency() const { return currency; }
  void SetCurrency(const BaseCurrency* value) { currency = value; }
  int Amount() const { return amount; }
  void SetAmount(int value) { amount = value; }
  /// The authored amount itself, for a rule that blames it where it was written.
  const int& AmountField() const { return amount; }
  const BaseCurrency* const& CurrencyField() const { return currency; }
  std::string WalletId() const { return currency ? currency->WalletID() : ""; }

  bool operator==(const CurrencyAmountData&) const = default;

 private:
  const BaseCurrency* currency = nullptr;
  int amount = 0;

  FIELDS(currency, Within(amount, 0, MaxAmount))
};

using CurrencyAmounts = std::vector<CurrencyAmountData>;

/// The sum of two amounts, or the largest amount there is.
int SaturatingAdd(int amount, int addition);

/// Refuses a price paid in a currency that its purchase gives (energy bought with energy), which takes back what it
/// gives: `paidIn` is the price's wallet id, written at `at` (or `field` of what is checked), and `given` the wallet
/// ids of what the purchase gives, which `givenAt` says where to find.
void RefusePaidInWhatItGives(std::string_view paidIn, const void* at, std::string_view field,
                             const std::vector<std::string>& given, std::string_view givenAt);

}  // namespace app
