/*
 * Shows the state of the forge from the service's list of selected items. Each
 * FuseTargetChangedEvent makes the panel read that list afresh, so it keeps no selection of its
 * own. The first selected item is the one that the fusion keeps: it fills the result slot, the
 * previews and the comparison, while the target slots show the selection in order. The comparison
 * sets two neighbouring rarities side by side at the item's present level.
 */
#include "metagame/items/ForgePanel.h"

#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "app/units/HeroConfig.h"
#include "app/units/UnitConfigService.h"
#include "app/upgrades/StatPanelConfigs.h"
#include "sdk/events/EventBus.h"
#include "sdk/extensions/Collections.h"

namespace metagame {
namespace {

constexpr int MaxLevelWithoutStyle = 10;

// A null guid only hides the slot, without calling Init.
void ShowOrHide(ItemSlotController& slot, const std::string* guid) {
  if (guid) slot.Init(*guid);
  slot.SetActive(guid != nullptr);
}

}  // namespace

REGISTER_TYPE(FuseStatComparePanel, ForgePanel);
// The forge shows what the fuse keeps in the previews that it lists. Its target slots are not held so: the fused item's
// slot, below it too, is named by a field of its own.
LISTS_EACH(FuseItemPreviewSlotController, ForgePanel, fuseTargetPreview, "preview");
TEXT_SHOWN_WITH(FuseStatComparePanel, maxLevelText, 1);
TEXT_SHOWN_WITH(FuseStatComparePanel, fusedMaxLevelText, 1);
TEXT_SHOWN_WITH(FuseStatComparePanel, itemStat, 1);
TEXT_SHOWN_WITH(FuseStatComparePanel, fusedItemStat, 1);

void FuseStatComparePanel::ShowComparison(bool fuseBaseSet, const std::string& itemGuid) {
  SetActive(fuseBaseSet);
  // Without a base item the guid is not looked up, so callers may pass an empty one.
  const RarityItemConfig* item = fuseBaseSet ? _itemService->TryGetRarityItemConfigByGuid(itemGuid) : nullptr;
  if (!item) return;

  // Gives the lower of the two rarities. An item at 2 with a delta of 0 compares 2 with 3; once
  // fused to 3, a delta of -1 compares 2 with 3 again.
  const int rarity = item->RarityValue() + rarityDelta;
  SetMaxLevel(rarity);
  if (const auto record = _itemService->TryLoadItemData(itemGuid)) SetMainAttribute(*item, rarity, record->level);
}

void FuseStatComparePanel::SetMaxLevel(int rarity) {
  const RarityStyleConfig* style = _itemService->TryGetRarityStyleConfig(rarity);
  const RarityStyleConfig* fusedStyle = _itemService->TryGetRarityStyleConfig(rarity + 1);
  const int maxLevel = style ? style->MaxLevel() : MaxLevelWithoutStyle;

  maxLevelText->SetActive(true);
  maxLevelText->Show(maxLevel);
  fusedMaxLevelText->SetActive(true);
  // The highest rarity has no next style, so its own limit shows on both sides: 40 beside 40, for
  // example.
  fusedMaxLevelText->Show(fusedStyle ? fusedStyle->MaxLevel() : maxLevel);
}

void FuseStatComparePanel::SetMainAttribute(const RarityItemConfig& item, int rarity, int level) {
  // The first stat counts as the main one, and at() throws for an item type that has none.
  const BaseStatPanelConfig& stat = *item.StatPanelConfigs().at(0);
  mainAttributeTitle->Show(stat.StatTitle());

  const auto showAt = [&](int shownRarity, TextController& text) {
    // Asks for the patches of this item type at the given rarity, which need not be the item's
    // own; the level is the same for both sides.
    const auto patches = _itemService->TryLoadItemPatchesForTypeFromInventory(item.ItemTypeId(), shownRarity, level,
                                                                              item.ItemTypeConfig()->UnitCategoryId());
    if (patches.empty()) return;
    text.SetLocalizedString(stat.NumberFormat());
    // Shows the hero's whole stat with these patches applied, not the amount that the item adds.
    text.Show(stat.GetStatValue(*_unitConfigService->HeroConfig()->SimulatePatch(patches)));
  };
  showAt(rarity, *itemStat);
  showAt(rarity + 1, *fusedItemStat);
}

// Enabling only starts listening; the slots are filled by the next event or by a direct call to
// Init.
void ForgePanel::OnEnable() { EventBus<FuseTargetChangedEvent>::Register({this, &ForgePanel::Init}); }

void ForgePanel::OnDisable() { EventBus<FuseTargetChangedEvent>::Deregister({this, &ForgePanel::Init}); }

void ForgePanel::Init() {
  const std::vector<std::string> selection = _itemService->SelectedItems();
  // Points into the local list, or is null when nothing is selected, so the list must stay alive
  // until the end of this method.
  const std::string* kept = TryGet(selection, 0);

  ShowOrHide(*fusedItem, kept);
  fuseStatComparePanel->ShowComparison(kept != nullptr, First(selection));

  int index = 0;
  // With two items selected, the slots at places 0 and 1 are filled and any later one is hidden.
  for (const auto& slot : fuseTargetItemSlotControllers) ShowOrHide(*slot, TryGet(selection, index++));
  for (const auto& preview : fuseTargetPreview) ShowOrHide(*preview, kept);
  for (const auto& object : enableOnFuse) object->SetActive(std::ssize(selection) >= FuseItemCount);
  if (emptyHint) emptyHint->SetActive(!kept);
}

}  // namespace metagame
