#include "app/ids/ValueContainers.h"
#include "app/items/DiscoveredItemService.h"
#include "metagame/items/ItemSlots.h"
#include "metagame/panels/RewardDropPanel.h"

/// Panels that list the last level's drops of one tag, and their slots. Only content names them.
namespace metagame::RewardDropPanels {

/// The wave coins.
class CoinRewardDropPanel final : public RewardDropPanel {
  std::string RewardTag() const override { return app::RewardTag::WaveCoins; }
};

/// The item upgrade currencies.
class ItemCurrencyPanel final : public RewardDropPanel {
  std::string RewardTag() const override { return app::RewardTag::ItemCurrency; }
};

/// The items.
class ItemRewardDropPanel final : public RewardDropPanel {
  std::string RewardTag() const override { return app::RewardTag::Item; }
};

/// The tower cards.
class TowerCardRewardDropPanel final : public RewardDropPanel {
  std::string RewardTag() const override { return app::RewardTag::TowerCurrency; }
};

/// Coins, whose template brings its own pictures.
class CoinReward final : public RewardDropCurrencyEntityController<BaseCurrency> {
  void VisualizeSlot(const BaseCurrency&) override {}
};

/// An item upgrade currency, by its icon over its background.
class ItemCurrencyReward final : public RewardDropCurrencyEntityController<ItemUpgradeCurrency> {
  void VisualizeSlot(const ItemUpgradeCurrency& currency) override {
    backgroundController->Show(currency.Background());
    iconController->Show(currency.Icon());
  }
};

/// A tower card, by its card picture.
class TowerCard final : public RewardDropCurrencyEntityController<UnitCardCurrency> {
  void VisualizeSlot(const UnitCardCurrency& currency) override {
    backgroundController->Show(currency.CardImage());
    iconController->Show(currency.CardImage());
  }
};

/// Shows the rarity of the first drop of its type, and marks one that the player has not seen yet.
class ItemReward final : public ItemTypeSlotController {
  int GetRarityValue() override {
    const RewardDrops drops = LevelExtensions::GetGainedRewards(ItemTypeId(), RewardTag::Item);
    const auto drop = std::ranges::find_if(drops, &RewardDropData::IsItem);
    if (drop == drops.end()) return 0;
    if (AppServiceField<DiscoveredItemService>()->IsNewItem(ItemTypeId(), drop->RarityValue))
      newNotification->SetActive(true);
    return drop->RarityValue;
  }

  Ref<GameObject> newNotification;

  FIELDS_WITH(ItemTypeSlotController, Required(newNotification))
};

REGISTER_TYPE(CoinRewardDropPanel, ItemCurrencyPanel, ItemRewardDropPanel, TowerCardRewardDropPanel, CoinReward,
              ItemCurrencyReward, TowerCard, ItemReward);

}  // namespace metagame::RewardDropPanels
