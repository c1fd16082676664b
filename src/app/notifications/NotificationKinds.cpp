/*
 * Decides which ids deserve each kind of badge at the moment. Each class returns its full list
 * from GetIds, and the base class compares it with the last one and announces the difference. The
 * kinds built on NotificationKind take their events only as a cue to look again, while the one for
 * new items handles each event itself. What they know lives in the services, so an event that can
 * change a kind's answer has to be among those it listens to, or its badge stays as it was until
 * another one arrives.
 */
#include "app/items/DiscoveredItemService.h"
#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "app/level/LevelService.h"
#include "app/level/MultiProgressGameMode.h"
#include "app/notifications/Events.h"
#include "app/notifications/IdNotificationEvent.h"
#include "app/notifications/NotificationService.h"
#include "app/objectives/AppObjectiveService.h"
#include "app/services/ServiceField.h"
#include "app/upgrades/Events.h"
#include "app/upgrades/UpgradeService.h"
#include "app/wallet/Events.h"
#include "app/wallet/WalletService.h"
#include "app/windows/Events.h"
#include "sdk/time/Events.h"

namespace app {

// Each kind first looks as the service starts, so what it asks for then is declared beside it.

/// The items of which there are three alike.
class CanFuseNotification final
    : public NotificationKind<NotificationFlags::CanFuse, FuseSuccessEvent, GainedItemEvent> {
  std::vector<std::string> GetIds() override { return _itemService->GetAllFuseableItemGuid(); }

  AppServiceField<ItemService> _itemService;
};
ASKS_AT_START(NotificationService, ItemService);

/// The equipped items whose next level is affordable.
class CanUpgradeItemNotification final
    : public NotificationKind<NotificationFlags::CanUpgradeItem, CurrencyChangedEvent, EquipedItemsChangedEvent,
                              MetaGameUpgradeSuccessEvent, UnequipItemEvent> {
  // The answer hangs on the wallet, on what is equipped and on the items' levels, hence the mix of
  // events that lead here.
  std::vector<std::string> GetIds() override { return _upgradeService->GetUpgradeableEquippedItemGuids(); }

  AppServiceField<UpgradeService> _upgradeService;
};
ASKS_AT_START(NotificationService, UpgradeService);

/// The unlocked buildings whose next level is affordable.
class CanUpgradeBuildingNotification final
    : public NotificationKind<NotificationFlags::CanUpgradeBuilding, CurrencyChangedEvent,
                              MetaGameUpgradeSuccessEvent> {
  std::vector<std::string> GetIds() override { return _upgradeService->GetCurrentlyUpgradeableUnlockedBuildingsIds(); }

  AppServiceField<UpgradeService> _upgradeService;
};
ASKS_AT_START(NotificationService, UpgradeService);

/// The wallet ids of the chest keys that the player holds.
class CanOpenChestNotification final : public NotificationKind<NotificationFlags::CanOpenChest, CurrencyChangedEvent> {
  std::vector<std::string> GetIds() override {
    std::vector<std::string> keys = _walletService->TryGetCurrencyIdsByType<ChestKeyCurrency>();
    // Keys with nothing left are dropped from the list, which is what takes a badge away: once the
    // last key is spent, the next look no longer finds its id and the base class hides it.
    std::erase_if(keys, [this](const std::string& key) { return _walletService->GetCurrencyAmount(key) <= 0; });
    return keys;
  }

  AppServiceField<WalletService> _walletService;
};
ASKS_AT_START(NotificationService, WalletService);

/// The groups of objectives in which a reward waits.
class CanCollectObjectiveReward final
    : public NotificationKind<NotificationFlags::CanCollectObjectiveReward, ObjectiveUpdatedEvent> {
  std::vector<std::string> GetIds() override {
    std::vector<std::string> groupIds;
    for (const IObjectiveGroup* group : _objectiveService->ObjectiveGroupConfigs()) {
      // A group is listed once, however many of its rewards wait, and its badge goes only when
      // none is left to collect.
      if (group->CanCollectRewards()) groupIds.push_back(group->Id());
    }
    return groupIds;
  }

  AppServiceField<AppObjectiveService> _objectiveService;
};
ASKS_AT_START(NotificationService, AppObjectiveService);

/// "Events", until the player has looked at the day's events.
class NewDailyEventNotification final
    : public NotificationKind<NotificationFlags::GameModeTimerExpired, NewDayEvent, WindowClosedEvent> {
  std::vector<std::string> GetIds() override {
    auto* events = _levelService->TryGetGameMode<MultiProgressGameMode>(GameModeId::Events);
    // The null test has to come first, as the other two read the mode. An empty list hides a badge
    // that was showing, so once the events count as seen, the next closing of a window removes it.
    if (!events || !events->IsUnlocked() || events->NotificationSeen()) return {};
    return {"Events"};
  }

  AppServiceField<LevelService> _levelService;
};
ASKS_AT_START(NotificationService, LevelService);

/// The items whose type the player has not yet looked at in that rarity. Fusing or equipping one counts as looking.
class IsNewItemTypeAtRarityNotification final : public IdNotificationEvent {
  using Self = IsNewItemTypeAtRarityNotification;

  // This kind needs what its events carry, so it derives from IdNotificationEvent directly and
  // supplies the flag and the registration that NotificationKind would have given it.
  NotificationFlags Flag() const override { return NotificationFlags::IsNew; }
  std::vector<std::string> GetIds() override { return _discoveredItemService->GetAllNewItemGuids(); }

  // These pairs of event and handler must match those in DeregisterWithEventBus; a change to one
  // list belongs in the other too.
  void RegisterWithEventBus() override {
    EventBus<GainedItemEvent>::Register({this, &Self::OnItemGained});
    EventBus<FuseSuccessEvent>::Register({this, &Self::OnFused});
    EventBus<EquipeItemRequestEvent>::Register({this, &Self::OnEquipRequested});
    EventBus<ItemSeenEvent>::Register({this, &Self::OnItemSeen});
  }

  void DeregisterWithEventBus() override {
    EventBus<GainedItemEvent>::Deregister({this, &Self::OnItemGained});
    EventBus<FuseSuccessEvent>::Deregister({this, &Self::OnFused});
    EventBus<EquipeItemRequestEvent>::Deregister({this, &Self::OnEquipRequested});
    EventBus<ItemSeenEvent>::Deregister({this, &Self::OnItemSeen});
  }

  void OnItemGained(const GainedItemEvent& event) {
    if (event.itemGuid.empty()) return;
    // A gain of a type already known in that rarity brings no new badge, so the look is skipped.
    if (_discoveredItemService->IsNewItem(event.itemTypeId, event.rarityValue)) RaiseNotificationEvent();
  }

  void OnFused(const FuseSuccessEvent& event) { SetAsSeen(event.fusedItem); }
  // The request alone counts; whether the item ends up equipped is not asked.
  void OnEquipRequested(const EquipeItemRequestEvent& event) { SetAsSeen(event.itemGuid); }
  void OnItemSeen(const ItemSeenEvent& event) { SetAsSeen(event.GUID); }

  void SetAsSeen(const std::string& guid) {
    // Marking comes before the look, because GetIds reads the service: the other way round, the
    // item would still be listed and its badge would stay until a later event. The look covers the
    // whole list, so other items that stop being new with this one are hidden in the same call.
    _discoveredItemService->SetAsSeen(guid);
    RaiseNotificationEvent();
  }

  AppServiceField<DiscoveredItemService> _discoveredItemService;
};
ASKS_AT_START(NotificationService, DiscoveredItemService);

REGISTER_TYPE(CanFuseNotification, CanUpgradeItemNotification, CanUpgradeBuildingNotification, CanOpenChestNotification,
              CanCollectObjectiveReward, NewDailyEventNotification, IsNewItemTypeAtRarityNotification);

}  // namespace app
