/*
 * Lays out the upgrade tab each time it opens. OnOpen asks the service for the unlocked towers and
 * the full list, fills one card per unlocked tower and then shows locked cards for the rest. Both
 * kinds of card are kept and reused between openings, under the same parent.
 */
#include "app/upgrades/UpgradeService.h"
#include "engine/scene/TreeLoader.h"
#include "metagame/upgrades/UnitCardConroller.h"
#include "metagame/windows/BaseWindow.h"

namespace metagame {

/// The upgrade tab: a card for each unlocked tower, and then locked ones for those still to come.
class UpgradeUnitsScreen final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::UpgradeUnitsScreen; }

 private:
  void OnOpen(const IWindowData&) override;
  void ShowCards(const std::vector<std::string>& unitIds);
  void ShowLockedCards(int count);

  Ref<UnitCardConroller> unitCardTemplate;
  Ref<GameObject> lockedCardObject;
  Ref<Transform> deckCardParent;

  /// Locked cards beyond the towers that there are.
  int extraTowerCount = 5;

  std::vector<Ref<UnitCardConroller>> _deckCardInstances;
  std::vector<Ref<GameObject>> _lockedCardInstances;
  AppServiceField<UpgradeService> _upgradeService;

  FIELDS_WITH(BaseWindow, Required(unitCardTemplate), Required(lockedCardObject), deckCardParent,
              Within(extraTowerCount, 0, 50))
};

REGISTER_TYPE(UpgradeUnitsScreen);
MAKES_FROM(UpgradeUnitsScreen, unitCardTemplate);
MAKES_FROM(UpgradeUnitsScreen, lockedCardObject);

void UpgradeUnitsScreen::OnOpen(const IWindowData&) {
  const std::vector<std::string> unlocked = _upgradeService->GetUpgradeableUnlockedTowersIds();
  // With 12 towers, 4 of them unlocked, and 5 extra, this gives 8 and the screen shows 13 locked
  // cards. The sizes are signed, so the subtraction cannot wrap around.
  const auto lockedCount = std::ssize(_upgradeService->MetaGameTowerUpgradeUnitIds()) - std::ssize(unlocked);
  ShowCards(unlocked);
  ShowLockedCards(extraTowerCount + static_cast<int>(lockedCount));
}

void UpgradeUnitsScreen::ShowCards(const std::vector<std::string>& unitIds) {
  for (int index = 0; index < std::ssize(unitIds); ++index) {
    // The list grows by at most one card per step, so the index can reach its size but never pass
    // it.
    if (index == std::ssize(_deckCardInstances)) {
      UnitCardConroller& card = Instantiate(*unitCardTemplate, deckCardParent);
      // Puts a card made on a later opening ahead of the locked cards already under the parent. A
      // fifth card goes to index 4, right after the four before it.
      card.GetTransform().SetSiblingIndex(index);
      _deckCardInstances.emplace_back(&card);
    }
    _deckCardInstances[index]->Init(unitIds[index]);
    _deckCardInstances[index]->SetActive(true);
  }
}

void UpgradeUnitsScreen::ShowLockedCards(int count) {
  while (std::ssize(_lockedCardInstances) < count) {
    _lockedCardInstances.emplace_back(&Instantiate(*lockedCardObject, deckCardParent));
  }
  int index = 0;
  // Locked cards are hidden, not destroyed. When the count falls from 13 to 12, the card at index
  // 12 is switched off and can return later.
  for (const auto& card : _lockedCardInstances) card->SetActive(index++ < count);
}

}  // namespace metagame
