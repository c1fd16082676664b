/*
 * Turns requests to gain a chest into the chest's contents. It listens from creation to
 * destruction, and at start indexes the service's chest configs by hashed id, so that a request
 * leads straight to its config's GainContents.
 */
#include "app/chests/ChestManager.h"

#include "app/gainables/Events.h"
#include "app/services/ServiceField.h"
#include "sdk/events/EventBus.h"

namespace app {

REGISTER_TYPE(ChestManager);
ASKS_WHEN_ENABLED(ChestManager, ChestService);
REQUIRE_IN_SCENE("scenes/metagame", "Shop Managers", ChestManager);

void ChestManager::OnCreate() { EventBus<GainChestRequestEvent>::Register({this, &ChestManager::OnGainChestRequest}); }

void ChestManager::OnStart() {
  for (const auto& config : MetaGameServiceField<ChestService>()->ChestConfigs()) {
    // On a duplicate id the first config stays. The map holds plain pointers, and the service's
    // list owns the configs.
    _chestConfigsDictionary.try_emplace(HashedKey(config->Id()), config.get());
  }
}

void ChestManager::OnDestroy() {
  EventBus<GainChestRequestEvent>::Deregister({this, &ChestManager::OnGainChestRequest});
}

void ChestManager::OnGainChestRequest(const GainChestRequestEvent& event) {
  const auto found = _chestConfigsDictionary.find(event.ChestId);
  // An id that is not in the map is ignored without a message.
  if (found != _chestConfigsDictionary.end()) found->second->GainContents();
}

void ChestManager::DebugGainChest() const { EventBus<GainChestRequestEvent>::Raise({HashedKey(chestId)}); }

void ChestManager::DebugGainFiveChests() const {
  for (int chest = 0; chest < 5; ++chest) DebugGainChest();
}

}  // namespace app
