#pragma once

#include "app/chests/ChestService.h"
#include "app/gainables/Gainables.h"
#include "sdk/save/SaveService.h"

namespace app {

/// An item that a chest has drawn.
struct GeneratedItem {
  std::string ItemTypeId;
  int Amount = 1;
  int Rarity = 0;

  bool operator==(const GeneratedItem&) const = default;
};

/// A stretch of a chest's cycle of openings.
class IItemChestContent : public Object {
 public:
  /// Nothing when it would draw a type, and none has been discovered.
  virtual std::optional<GeneratedItem> GetGeneratedItem(int itemIndex, int chestLoops) const = 0;
  /// How many openings it covers.
  virtual int GetCount() const = 0;
};

/// Random discovered types, at a designed order of rarities.
class DefinedRarityChestContent final : public IItemChestContent {
 public:
  std::optional<GeneratedItem> GetGeneratedItem(int itemIndex, int chestLoops) const override;
  int GetCount() const override { return static_cast<int>(RandomRarities().size()); }
  /// Throws ContentError when the order is malformed.
  std::vector<int> RandomRarities() const;

 private:
  /// "1,1,2,1,3".
  std::string rarityOrder;

  FIELDS(rarityOrder)
};

/// One particular item in the first cycle. Later cycles give a random one, unless that item still counts as new.
class FixedItemChestContent final : public IItemChestContent {
 public:
  std::optional<GeneratedItem> GetGeneratedItem(int itemIndex, int chestLoops) const override;
  int GetCount() const override { return 1; }
  const Item& ItemGainable() const { return itemGainable; }

 private:
  bool IsNewItemType() const;

  Item itemGainable;
  int fallbackRarity = 0;
  bool dropIfNew = true;

  FIELDS(itemGainable, Within(fallbackRarity, 0, HighestRarity), dropIfNew)
};

/// How many times the chest has been opened, which says where it stands in its cycle.
struct ChestSaveData : IEncryptedSaveData {
  std::uint64_t count = 0;

  FIELDS(count)
};

/// Holds one item. Its openings go round and round a designed sequence, and their number is saved.
class SemiRandomItemChest final : public ChestConfig {
 public:
  void GainContents() const override;
  /// Counts the opening, unless there is nothing to give.
  std::optional<GeneratedItem> GenerateContents() const;
  int TotalItemCount() const;

 private:
  std::optional<GeneratedItem> ItemAt(int openedChestCountIndex, int chestLoops) const;
  void SendOpenedChestEvent(const std::string& gainedItemGuid) const;

  std::vector<std::shared_ptr<IItemChestContent>> itemContents;
  FlourishName gainedWindowFlourish;

  FIELDS_WITH(ChestConfig, itemContents, gainedWindowFlourish)
};

}  // namespace app
