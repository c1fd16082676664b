/*
 * Turns a stat index and an id into a panel that shows one stat and its gain at the next level.
 * Init asks the subclass for the upgradable, the level and a base unit config, then ShowStatText
 * simulates that unit at the current and the next level. While the panel is enabled, a successful
 * upgrade arrives over the event bus, moves the level on and counts the number up from its former
 * value. The subclasses differ in where they find the level, the configs and the patches.
 */
#include "metagame/upgrades/StatPanels.h"

#include "app/items/ItemService.h"
#include "app/units/UnitConfigService.h"
#include "app/upgrades/Events.h"
#include "app/upgrades/StatPanelConfigs.h"
#include "app/upgrades/UpgradeService.h"
#include "metagame/upgrades/SavedLevels.h"
#include "sdk/events/EventBus.h"
#include "sdk/extensions/Collections.h"

namespace metagame {
namespace {

constexpr float CountUpSeconds = 0.3f;

}  // namespace

REGISTER_TYPE(ItemStatPanelUpgrade, UnitStatPanel);
TEXT_SHOWN_WITH(BaseStatPanel, statValueText, 1);

void BaseStatPanel::OnEnable() {
  EventBus<MetaGameUpgradeSuccessEvent>::Register({this, &BaseStatPanel::OnLevelChanged});
}

void BaseStatPanel::OnDisable() {
  EventBus<MetaGameUpgradeSuccessEvent>::Deregister({this, &BaseStatPanel::OnLevelChanged});
}

void BaseStatPanel::Init(int statIndex, const std::string& id) {
  _id = id;
  // Cleared before any lookup, because OnLevelChanged takes a null config as the sign that Init
  // did not finish. A panel reused for an unknown id then ignores upgrades.
  _statPanelConfig = nullptr;
  _upgradable = TryGetUpgradeable();
  if (!_upgradable) return;

  _level = GetLevel();
  _baseUnitConfig = TryGetBaseUnitConfig();
  const auto& stats = _upgradable->StatPanelConfigs();
  // Without a base unit the config stays null too, so the code that runs later can dereference
  // both. An index past the end, such as 3 among 3 stats, ends the same way.
  if (_baseUnitConfig && statIndex < std::ssize(stats)) _statPanelConfig = stats[statIndex];
  if (!_statPanelConfig) return;

  StatPanelSetup();
  ShowStatText();
}

void BaseStatPanel::StatPanelSetup() {
  if (statValueText) statValueText->Show(_statPanelConfig->NumberFormat());
  if (statNameText) statNameText->Show(_statPanelConfig->StatTitle());
  if (statIcon) statIcon->Show(_statPanelConfig->StatIcon());
}

std::optional<int> BaseStatPanel::SimulateValueAt(int level) const {
  const std::optional<Patches> patches = TryGetPatchesAtLevel(level);
  if (!patches) return std::nullopt;
  return _statPanelConfig->GetStatValue(*_baseUnitConfig->SimulatePatch(*patches));
}

void BaseStatPanel::ShowStatText() {
  const std::optional<int> value = SimulateValueAt(_level);
  // Both values must exist before a text changes. At level 4 with values of 120 now and 135 at
  // level 5, the panel shows 120 and a gain of 15, or a gain of 0 if 4 is the highest level.
  const std::optional<int> nextValue = value ? SimulateValueAt(_level + 1) : std::nullopt;
  if (!nextValue) return;

  _statValue = *value;
  if (statValueText) statValueText->Show(_statValue);
  if (!statDelta) return;

  // The patch tables go on past the highest level, which has nothing more to gain.
  const int delta = _level < _upgradable->MaxLevel() ? *nextValue - *value : 0;
  const auto& format = _statPanelConfig->NumberFormat();
  statDelta->SetText("+ " + (format.IsEmpty() ? std::to_string(delta) : format.With(delta).Resolve()));
}

void BaseStatPanel::OnLevelChanged(const MetaGameUpgradeSuccessEvent& event) {
  if (event.id != _id || !_statPanelConfig) return;

  const int formerLevel = std::exchange(_level, event.newLevel);
  // Read before ShowStatText overwrites it, since the count-up has to start from the old value.
  const int formerValue = _statValue;
  ShowStatText();
  // An event that brings no higher level refreshes the texts but plays nothing.
  if (formerLevel < _level) AnimateLevelUp(formerValue);
}

void BaseStatPanel::AnimateLevelUp(int preUpgradeValue) {
  for (const auto& animation : animations) {
    animation->SetActive(true);
    animation->Restart();
  }
  if (statValueText) statValueText->AnimateFrom(preUpgradeValue, CountUpSeconds, Ease::Linear);
}

int ItemStatPanelUpgrade::GetLevel() const { return SavedLevels::OfItem(_id); }

const IUpgradable* ItemStatPanelUpgrade::TryGetUpgradeable() const {
  return _itemService->TryGetRarityItemConfigByGuid(_id);
}

const UnitConfig* ItemStatPanelUpgrade::TryGetBaseUnitConfig() const {
  const ItemTypeConfig* itemType = _itemService->TryGetItemTypeConfigByGuid(_id);
  // The first unit config of the item type's category serves as the sample on which the item's
  // patches are simulated.
  return itemType ? First(_unitConfigService->TryGetUnitConfigsByCategoryId(itemType->UnitCategoryId())) : nullptr;
}

std::optional<BaseStatPanel::Patches> ItemStatPanelUpgrade::TryGetPatchesAtLevel(int level) const {
  const RarityItemConfig* item = _itemService->TryGetRarityItemConfigByGuid(_id);
  if (!item) return std::nullopt;

  Patches patches = _itemService->TryLoadItemPatchesForTypeFromInventory(item->ItemTypeId(), item->RarityValue(), level,
                                                                         item->ItemTypeConfig()->UnitCategoryId());
  // An empty list counts as not found, so ShowStatText leaves the texts alone instead of showing
  // an unpatched value.
  if (patches.empty()) return std::nullopt;
  return patches;
}

int UnitStatPanel::GetLevel() const { return SavedLevels::OfUnit(_id); }

const IUpgradable* UnitStatPanel::TryGetUpgradeable() const { return _upgradeService->TryGetUpgradeable(_id); }

const UnitConfig* UnitStatPanel::TryGetBaseUnitConfig() const { return _unitConfigService->TryGetUnitConfigById(_id); }

std::optional<BaseStatPanel::Patches> UnitStatPanel::TryGetPatchesAtLevel(int level) const {
  return _upgradeService->TryGetAllPatchesAtLevel(*_upgradable, level, _baseUnitConfig->UnitCategoryId());
}

void ShowStatPanels(const std::vector<Ref<UnitStatPanel>>& panels, const MetaGameBuildingUpgradeable& building) {
  const auto statCount = std::ssize(building.StatPanelConfigs());
  for (int index = 0; index < std::ssize(panels); ++index) {
    // With 3 stats and 5 panels, panels 0 to 2 are filled and shown and 3 and 4 are hidden. Stats
    // beyond the last panel get none.
    if (index < statCount) panels[index]->Init(index, building.UnitId());
    panels[index]->SetActive(index < statCount);
  }
}

}  // namespace metagame
