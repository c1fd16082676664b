#include "metagame/tutorial/PointingHand.h"

#include "app/buttons/ButtonService.h"
#include "app/ids/IdContainer.h"
#include "app/items/ItemService.h"
#include "engine/scene/TreeLoader.h"
#include "metagame/items/ItemSlots.h"
#include "metagame/tutorial/TargetGuide.h"
#include "metagame/tutorial/TutorialService.h"
#include "metagame/tutorial/UpgradeableNewItems.h"
#include "metagame/upgrades/UnitCardConroller.h"
#include "metagame/windows/MetaGameWindowsService.h"

namespace metagame {
namespace {

using ButtonId = std::optional<std::string>;

AppServiceField<ItemService> itemService;
AppServiceField<UpgradeService> upgradeService;

ButtonId Pick(const std::string& prefix, const std::vector<std::string>& ids, int index) {
  if (index < 0 || index >= std::ssize(ids)) return std::nullopt;
  return prefix + ids[index];
}

ButtonId PickWrapping(const std::string& prefix, const std::vector<std::string>& ids, int index) {
  return ids.empty() ? std::nullopt : Pick(prefix, ids, index % static_cast<int>(ids.size()));
}

}  // namespace

/// Locks every button but one, and after a moment points at that one. When it is not there, the tutorial is given up
/// rather than the player shut in.
class ShowClickButtonHandBase : public ILogic, public IMetaGameContext {
  /// Nothing when the player has nothing to point at.
  virtual ButtonId FindClickButtonId() const = 0;

  void RunLogic() final {
    _clickButton = FindClickButtonId();
    if (!allowOtherButtonsToBeClicked && !(_clickButton && _buttonService->TryLockAllButtonsExcept(*_clickButton))) {
      return _tutorialService->ForceCompleteActiveTutorial();
    }
    _timer =
        CountdownTimer::Create("ShowClickButtonHand", delay)->OnComplete({this, &ShowClickButtonHandBase::ShowHand});
    _timer->Start();
  }

  void ShowHand() {
    if (_clickButton) _handObject = _tutorialService->ShowHand(handDirection, HashedKey(*_clickButton), handOffset);
    if (allowOtherButtonsToBeClicked) return;
    // Without a hand nothing would show what the lock leaves to press.
    TargetGuide* guide = _handObject ? _handObject->GetComponent<TargetGuide>() : nullptr;
    if (guide) return guide->KeepOthersLocked(HashedKey(*_clickButton));
    _buttonService->UnlockAllButtons();
  }

  void StopLogic() final {
    if (_timer) _timer->Stop();
    if (GameObject* hand = std::exchange(_handObject, nullptr)) TutorialService::DestroyHand(*hand);
    if (!allowOtherButtonsToBeClicked && _buttonService.IsInitialized()) _buttonService->UnlockAllButtons();
  }

  bool allowOtherButtonsToBeClicked = false;
  HandDirection handDirection = HandDirection::LeftUp;
  Vec2 handOffset{0.f};
  float delay = 1.f;  ///< Scaled; at most a minute, as a step's startDelay.

  ButtonId _clickButton;
  CountdownTimer::Ptr _timer;
  Ref<GameObject> _handObject;
  MetaGameServiceField<TutorialService> _tutorialService;
  AppServiceField<ButtonService> _buttonService;

  FIELDS(allowOtherButtonsToBeClicked, handDirection, handOffset, Within(delay, 0, 60))
};

/// "Close" means the close button of the window on top.
class ShowClickButtonHand final : public ShowClickButtonHandBase {
  ButtonId FindClickButtonId() const override {
    if (clickButtonId != IdContainer::Buttons::Close) return clickButtonId;
    return EnumName(MetaGameServiceField<MetaGameWindowsService>()->ActiveWindowId()) + clickButtonId;
  }

  app::ButtonName clickButtonId;

  FIELDS_WITH(ShowClickButtonHandBase, clickButtonId)
};

/// Points at an item's tile, whose button the tile names by its prefix and the item's GUID.
class ShowClickButtonHandOnTile : public ShowClickButtonHandBase, public IPointsAtShownButton {
 protected:
  explicit ShowClickButtonHandOnTile(std::string prefix) : buttonPrefix(std::move(prefix)) {}

  std::string buttonPrefix;

 private:
  bool IsNamedBy(const Component& component) const override {
    const auto* tile = dynamic_cast<const ItemSlotController*>(&component);
    return tile && tile->TileButton() && tile->ButtonPrefix() == buttonPrefix;
  }
  std::string Target() const override { return fmt::format("an item's tile \"{}\"", buttonPrefix); }
  const std::string* Prefix() const override { return &buttonPrefix; }
};

/// Points at one of the items of the best fuse, counting round from the first.
class ShowClickButtonHandOnFuseableItem final : public ShowClickButtonHandOnTile, public IPicksForFuse {
 public:
  ShowClickButtonHandOnFuseableItem() : ShowClickButtonHandOnTile(IdContainer::Buttons::FuseItemTile) {}

 private:
  const int& FuseIndex() const override { return index; }
  ButtonId FindClickButtonId() const override {
    return PickWrapping(buttonPrefix, itemService->GetHighestViableFuse(), index);
  }

  int index = 0;

  FIELDS_WITH(ShowClickButtonHandBase, index, buttonPrefix)
};

/// Points at one of the items that can be upgraded, counting round from the first.
class ShowClickButtonHandOnUpgradeableItem final : public ShowClickButtonHandOnTile {
 public:
  ShowClickButtonHandOnUpgradeableItem() : ShowClickButtonHandOnTile(IdContainer::Buttons::ItemTile) {}

 private:
  ButtonId FindClickButtonId() const override {
    return PickWrapping(buttonPrefix, upgradeService->GetUpgradeableItemGuids(), index);
  }

  int index = 0;

  FIELDS_WITH(ShowClickButtonHandBase, index, buttonPrefix)
};

/// Points at one owned item of that type.
class ShowClickButtonHandOnItem final : public ShowClickButtonHandOnTile {
 public:
  ShowClickButtonHandOnItem() : ShowClickButtonHandOnTile(IdContainer::Buttons::ItemTile) {}

 private:
  ButtonId FindClickButtonId() const override {
    return Pick(buttonPrefix, itemService->TryGetGuidsByItemType(itemTypeId), index);
  }

  int index = 0;
  app::ItemTypeName itemTypeId;

  FIELDS_WITH(ShowClickButtonHandBase, index, buttonPrefix, itemTypeId)
};

/// Points at the first building that can be upgraded.
class ShowClickButtonHandOnUpgradeableTower final : public ShowClickButtonHandBase, public IPointsAtShownButton {
  bool IsNamedBy(const Component& component) const override {
    return dynamic_cast<const UnitCardConroller*>(&component) != nullptr;
  }
  std::string Target() const override { return "a building's card"; }
  std::optional<WindowID> Opens() const override { return WindowID::UpgradeDetailsWindow; }
  ButtonId FindClickButtonId() const override {
    return Pick("", upgradeService->GetCurrentlyUpgradeableUnlockedBuildingsIds(), 0);
  }
};

/// Points at the first new item that can be upgraded.
class ShowClickButtonHandOnUpgradeableNewItem final : public ShowClickButtonHandOnTile {
 public:
  ShowClickButtonHandOnUpgradeableNewItem() : ShowClickButtonHandOnTile(IdContainer::Buttons::ItemTile) {}

 private:
  ButtonId FindClickButtonId() const override { return Pick(buttonPrefix, UpgradeableNewItemGuids(), 0); }

  FIELDS_WITH(ShowClickButtonHandBase, buttonPrefix)
};

REGISTER_TYPE(TargetGuide);
MAKES_FROM(TargetGuide, arrowTemplate);
REGISTER_TYPE(WayArrow);
REGISTER_TYPE(ShowClickButtonHand, ShowClickButtonHandOnFuseableItem, ShowClickButtonHandOnUpgradeableItem);
REGISTER_TYPE(ShowClickButtonHandOnItem, ShowClickButtonHandOnUpgradeableTower,
              ShowClickButtonHandOnUpgradeableNewItem);

}  // namespace metagame
