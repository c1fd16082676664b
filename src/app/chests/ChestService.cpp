/*
 * Answers which kinds of chest exist and finds one by its id. The ids come either from the service
 * assets, for Known, or from the running meta game service, for the lookups in ChestExtension.
 */
#include "app/chests/ChestService.h"

#include "app/ids/Names.h"
#include "app/services/ServiceField.h"

namespace app {

REGISTER_TYPE(ChestService);

std::vector<std::string> ChestKind::Known() {
  std::vector<std::string> ids;
  // Reads the assets and not a running service, so the ids can be listed outside the meta game.
  for (const ChestService* chests : Assets::LoadAll<ChestService>("config/services/metagame")) {
    std::ranges::copy(chests->AllChestIds(), std::back_inserter(ids));
  }
  return ids;
}

std::vector<std::string> ChestService::AllChestIds() const {
  std::vector<std::string> ids;
  for (const auto& config : chestConfigs) ids.push_back(config->Id());
  return ids;
}

void ChestService::Check() const {
  // The chest manager keeps the first of one id; its name says which it is.
  for (std::size_t index = 0; index < chestConfigs.size(); ++index) {
    // Empty entries are skipped but still counted, so the index in the message matches the entry's
    // place in the asset.
    if (!chestConfigs[index]) continue;
    const IChestConfig& chest = *chestConfigs[index];
    Names::GiveOnce(ChestKind::What, chest.Id(), chest.IdField(),
                    fmt::format("{}: chestConfigs.{}", Assets::OriginOf(*this), index), chest.LocalizedName().Key());
  }
}

const IChestConfig* ChestExtension::GetChestConfig(std::string_view chestId) {
  const auto& configs = MetaGameServiceField<ChestService>()->ChestConfigs();
  // Searches in list order, so a duplicate id finds the same config that the chest manager keeps.
  const auto found = std::ranges::find(configs, chestId, &IChestConfig::Id);
  return found != configs.end() ? found->get() : nullptr;
}

const LocalizedString& ChestExtension::GetFallBack() {
  return MetaGameServiceField<ChestService>()->FallBackChestName();
}

}  // namespace app
