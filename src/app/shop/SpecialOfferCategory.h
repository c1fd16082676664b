#pragma once

#include "app/level/GameModeBase.h"
#include "app/shop/ShopCategory.h"

namespace app {

struct WindowOpenedEvent;

enum class SpecialOfferRarity { Green, Blue, Purple, Gold };

/// Decides when a special offer appears. It fires at most once after each Initialize.
class BaseSpecialOfferActivationTrigger : public Object {
 public:
  virtual void Initialize(Callback<> callback) { _callback = std::move(callback); }
  virtual void Dispose() { _callback = nullptr; }

 protected:
  void Trigger() { std::exchange(_callback, nullptr)(); }

 private:
  Callback<> _callback;
};

using ISpecialOfferActivationTrigger = BaseSpecialOfferActivationTrigger;

/// Fires when the map opens and the main game mode has come this far, a level's index counting from 0.
class LevelReached final : public BaseSpecialOfferActivationTrigger, public IReachedInMode {
 public:
  void Initialize(Callback<> callback) override;
  void Dispose() override;

 private:
  GameModeId ReachedModeId() const override { return GameModeId::Main; }
  void CheckReach(const GameModeBase& mode) const override;
  void HandleWindowOpened(const WindowOpenedEvent& event);

  int levelIndex = 0;

  FIELDS(Within(levelIndex, 0, 1000))
};

/// The texts of a special offer's window and badge.
struct SpecialOfferLocaSettings {
  LocalizedString title;
  LocalizedString description;
  LocalizedString badgeText;

  FIELDS(Required(title), description, badgeText)
};

/// An offer that appears once and stays for a time. It is a category of its own, named by its asset, and shows its
/// first offer.
class SpecialOfferCategory final : public DirectPurchaseCategory {
 public:
  const std::string& Id() const override { return Name(); }
  int MinLevel() const override { return 0; }
  std::string SaveDataKey() const;

  SpecialOfferRarity Rarity() const { return rarity; }
  ISpecialOfferActivationTrigger& ActivationTrigger() const { return *activationTrigger; }
  int LifeTimeSeconds() const { return lifeTimeSeconds; }
  const SpecialOfferLocaSettings& LocaSettings() const { return locaSettings; }

  void OnLoaded() override;
  void Check() const override;

 private:
  /// Its window shows the title of its locaSettings over its offer.
  bool ShowsOfferTitles() const override { return false; }

  SpecialOfferRarity rarity = SpecialOfferRarity::Green;
  std::shared_ptr<ISpecialOfferActivationTrigger> activationTrigger;
  int lifeTimeSeconds = 0;
  SpecialOfferLocaSettings locaSettings;

  FIELDS_WITH(DirectPurchaseCategory, rarity, Required(activationTrigger), Within(lifeTimeSeconds, 1, 31536000),
              locaSettings)
};

}  // namespace app
