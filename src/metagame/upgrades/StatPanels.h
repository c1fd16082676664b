#pragma once

#include "app/services/ServiceField.h"
#include "app/ui/ImageController.h"
#include "app/ui/TextController.h"
#include "app/units/Aspects.h"
#include "engine/text/Text.h"
#include "engine/tween/TweenAnimation.h"

namespace app {
class BaseStatPanelConfig;
class IUpgradable;
class ItemService;
class MetaGameBuildingUpgradeable;
class UnitConfig;
class UnitConfigService;
class UpgradeService;
struct MetaGameUpgradeSuccessEvent;
}  // namespace app

namespace metagame {

/// Shows one stat of an item or a building, and what its next level adds. Both are read from simulated copies of the
/// unit that it strengthens. When something cannot be found, the texts stay as they are.
class BaseStatPanel : public Component {
 public:
  /// The index counts among the stats that the thing lists.
  void Init(int statIndex, const std::string& id);

 protected:
  using Patches = std::vector<UnitAspectModification>;

  virtual int GetLevel() const = 0;
  virtual const IUpgradable* TryGetUpgradeable() const = 0;
  virtual const UnitConfig* TryGetBaseUnitConfig() const = 0;
  virtual std::optional<Patches> TryGetPatchesAtLevel(int level) const = 0;

  std::string _id;
  const IUpgradable* _upgradable = nullptr;
  const UnitConfig* _baseUnitConfig = nullptr;
  AppServiceField<UnitConfigService> _unitConfigService;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void StatPanelSetup();
  std::optional<int> SimulateValueAt(int level) const;
  void ShowStatText();
  void OnLevelChanged(const MetaGameUpgradeSuccessEvent& event);
  void AnimateLevelUp(int preUpgradeValue);

  /// All four are optional.
  Ref<Text> statDelta;
  Ref<TextController> statValueText;
  Ref<TextController> statNameText;
  Ref<ImageController> statIcon;

  /// The highlight of a level-up.
  std::vector<Ref<TweenAnimation>> animations;

  const BaseStatPanelConfig* _statPanelConfig = nullptr;
  int _level = 1;
  int _statValue = 0;

  FIELDS(statDelta, statValueText, statNameText, statIcon, Distinct(animations))
};

/// For an item, by its GUID.
class ItemStatPanelUpgrade final : public BaseStatPanel {
  int GetLevel() const override;
  const IUpgradable* TryGetUpgradeable() const override;
  const UnitConfig* TryGetBaseUnitConfig() const override;
  std::optional<Patches> TryGetPatchesAtLevel(int level) const override;

  AppServiceField<ItemService> _itemService;
};

/// For a building, by its unit id.
class UnitStatPanel final : public BaseStatPanel {
  int GetLevel() const override;
  const IUpgradable* TryGetUpgradeable() const override;
  const UnitConfig* TryGetBaseUnitConfig() const override;
  std::optional<Patches> TryGetPatchesAtLevel(int level) const override;

  AppServiceField<UpgradeService> _upgradeService;
};

/// Gives each of a building's stats a panel, and hides the panels left over.
void ShowStatPanels(const std::vector<Ref<UnitStatPanel>>& panels, const MetaGameBuildingUpgradeable& building);

}  // namespace metagame
