/*
 * Hands out ids for generated offers so that none repeats until its pool runs dry. The container
 * turns its seed text into one random source that its pools share, and fills every pool up front.
 * Each draw removes the id it returns, and a draw from an empty pool refills it from the current
 * candidates first.
 */
#include "app/shop/IdPools.h"

#include "app/ids/ValueContainers.h"
#include "app/items/DiscoveredItemService.h"
#include "app/shop/ShopService.h"
#include "app/units/UnitConfigService.h"
#include "sdk/extensions/Collections.h"
#include "sdk/id/HashedKey.h"

namespace app {

// An open shop draws the day's offers from these pools as it starts.
ASKS_AT_START(ShopService, DiscoveredItemService, UnitConfigService);

namespace {

std::vector<std::string> ToUpgradeWalletIds(std::vector<std::string> ids) {
  for (std::string& id : ids) id = fmt::format("{} {}", CurrencyTypes::UpgradeCurrency, id);
  return ids;
}

}  // namespace

void IIdPool::FillPool() {
  // Candidates may repeat an id; keeping one of each gives every id the same weight in a draw.
  for (std::string& id : Candidates()) {
    if (!Contains(_ids, id)) _ids.push_back(std::move(id));
  }
}

std::optional<std::string> IIdPool::TakeRandom(int randomIndex) {
  if (_ids.empty()) FillPool();
  // The index was chosen before a refill, so it is checked against the pool as it stands now. A
  // pool without candidates ends here.
  if (!TryGet(_ids, randomIndex)) return std::nullopt;

  std::string id = std::move(_ids[randomIndex]);
  _ids.erase(_ids.begin() + randomIndex);
  return id;
}

std::vector<std::string> IdPools::ItemId::Candidates() const {
  return AppServiceField<DiscoveredItemService>()->AllDiscoveredItemTypes();
}

std::vector<std::string> IdPools::ItemUpgradeCurrency::Candidates() const {
  return ToUpgradeWalletIds(AppServiceField<DiscoveredItemService>()->AllDiscoveredItemClassIds());
}

std::vector<std::string> IdPools::BuildingUpgradeCurrency::Candidates() const {
  return ToUpgradeWalletIds(AppServiceField<UnitConfigService>()->TryGetUnlockedBuildingId());
}

IdPoolsContainer::IdPoolsContainer(std::string_view randomSeed)
    : _seededRandom(static_cast<std::uint32_t>(ComputeFNV1aHash(randomSeed))) {
  std::apply([](auto&... pools) { (pools.FillPool(), ...); }, _idPools);
}

}  // namespace app
