#include "app/ids/ValueContainers.h"
#include "app/items/ItemIdHelper.h"
#include "app/items/ItemService.h"
#include "app/level/GameModeBase.h"
#include "app/units/BuildingConfigs.h"
#include "app/units/PetConfigs.h"
#include "app/units/UnitConfigService.h"
#include "engine/assets/Documents.h"
#include "sdk/extensions/Collections.h"

namespace app {
namespace {

/// The catalogue's rules look at the units' service by its path.
constexpr char UnitConfigServicePath[] = "config/services/app/unit-config";

template <class Config>
std::vector<std::string> IdsOf(const std::vector<const Config*>& configs, auto id) {
  std::vector<std::string> ids;
  for (const Config* config : configs) ids.push_back(std::invoke(id, config));
  return ids;
}

/// Whether an item type's name says a pet's: each word of its itemName is in the pet's name or its unit id.
bool NameSaysPet(const ItemTypeConfig& type, const BasePetConfig& pet) {
  const auto words = static_cast<int>(WordsOf(type.ItemName()).size());
  return words > 0 &&
         (WordsOfNameIn(type.ItemName(), pet.Name()) == words || WordsOfNameIn(type.ItemName(), pet.UnitId()) == words);
}

/// Refuses, at its petConfig, an item that spawns the pet of another item while a pet is no item's: the field was
/// copied from the other. The copy is the one whose name says a pet that no item spawns, else the one of the two whose
/// name does not say the pet that both spawn; where the names do not tell, nothing is refused.
void RefusePetOfTwoItems(const std::vector<const ItemTypeConfig*>& items) {
  struct Spawner {
    const ItemTypeConfig* type = nullptr;
    const BasePetConfig* const* field = nullptr;
  };
  std::vector<std::pair<const BasePetConfig*, std::vector<Spawner>>> spawners;
  for (const ItemTypeConfig* type : items) {
    if (!type) continue;
    for (const RarityItemConfig* rarity : type->RarityItemConfigs()) {
      if (!rarity) continue;
      for (const AspectContainer* patch : rarity->Patches()) {
        for (const auto& aspect : patch->levelAspects) {
          const auto* spawns = dynamic_cast<const ISpawnsPet*>(aspect.get());
          if (!spawns || !spawns->Pet()) continue;
          auto found = std::ranges::find(spawners, spawns->Pet(), &decltype(spawners)::value_type::first);
          if (found == spawners.end()) found = spawners.insert(spawners.end(), {spawns->Pet(), {}});
          if (std::ranges::find(found->second, type, &Spawner::type) == found->second.end()) {
            found->second.push_back({type, &spawns->Pet()});
          }
        }
      }
    }
  }
  if (std::ranges::none_of(spawners, [](const auto& pet) { return pet.second.size() > 1; })) return;
  std::vector<const BasePetConfig*> left;
  for (const BasePetConfig* pet : Assets::LoadAll<BasePetConfig>("config/units")) {
    if (std::ranges::find(spawners, pet, &decltype(spawners)::value_type::first) == spawners.end()) left.push_back(pet);
  }
  if (left.empty()) return;

  for (const auto& [pet, of] : spawners) {
    if (of.size() < 2) continue;
    const Spawner* blamed = nullptr;
    const BasePetConfig* own = nullptr;
    const auto only = [&](auto says) {
      const auto count = std::ranges::count_if(of, says);
      return count == 1 ? &*std::ranges::find_if(of, says) : nullptr;
    };
    for (const BasePetConfig* unowned : left) {
      if (const Spawner* named = only([&](const Spawner& spawner) { return NameSaysPet(*spawner.type, *unowned); })) {
        blamed = named;
        own = unowned;
      }
    }
    if (!blamed && of.size() == 2) {
      blamed = only([&](const Spawner& spawner) { return !NameSaysPet(*spawner.type, *pet); });
    }
    if (!blamed) continue;
    const Spawner& other = blamed == &of.front() ? of[1] : of.front();
    std::string names;
    for (const BasePetConfig* unowned : own ? std::vector{own} : left) {
      names += (names.empty() ? "" : ", ") + unowned->Path();
    }
    const JsonPlace* otherPlace = PlaceOfValue(other.field);
    Assets::RefuseValue(
        blamed->field, "petConfig",
        fmt::format("the item type \"{}\" spawns {}, which \"{}\" spawns too ({}), and no item spawns "
                    "{}; each pet is one item's",
                    blamed->type->ItemTypeId(), pet->Path(), other.type->ItemTypeId(),
                    otherPlace ? Documents::Describe(*otherPlace) : Assets::OriginOf(*other.type), names));
  }
}

/// Whether one of a rarity's patches brings a pet into the level.
bool SpawnsPet(const RarityItemConfig& rarity) {
  for (const AspectContainer* patch : rarity.Patches()) {
    for (const auto& aspect : patch->levelAspects) {
      const auto* spawns = dynamic_cast<const ISpawnsPet*>(aspect.get());
      if (spawns && spawns->Pet()) return true;
    }
  }
  return false;
}

/// A pet item is worn by no one and shows only as the pet that its patches spawn: one whose patches spawn none gives
/// the hero nothing to see, and is refused at its first rarity that spawns none, where its basePatch would.
void RefusePetItemsWithoutPet(const std::vector<const ItemTypeConfig*>& items) {
  for (const ItemTypeConfig* type : items) {
    if (!type || type->ItemClassId() != ItemClassId::Pet) continue;
    for (const RarityItemConfig* rarity : type->RarityItemConfigs()) {
      if (!rarity || SpawnsPet(*rarity)) continue;
      throw LocatedError(Assets::OriginOf(*rarity) + ": basePatch",
                         fmt::format("the pet item \"{}\" ({}) spawns no pet at {}: none of its patches has a "
                                     "level aspect that names a petConfig, such as a SpawnPet",
                                     type->ItemTypeId(), Assets::OriginOf(*type), rarity->RarityId()));
    }
  }
}

}  // namespace

OPENS_BY_PATH(UnitConfigServicePath, UnitConfigService);

void ItemService::Check() const {
  // An item type's class and element are ids of these lists, which CheckNames refuses where they are written.
  if (const auto shared = FindSharedId(allItems, &ItemTypeConfig::ItemTypeId, &ItemTypeConfig::ItemTypeIdField)) {
    Names::NoteMisgiven(ItemTypeKind::What, shared->culprit->Name(), shared->id);
    RefuseSharedId(*shared, "item type id");
  }

  // Rarities that all say another item type's id, which that type's rarities say too: the id is given twice, and the
  // item type that they were written for has none of its own.
  for (const ItemTypeConfig* type : allItems) {
    const std::vector<const RarityItemConfig*> rarities = type->RarityItemConfigs();
    if (rarities.empty()) continue;
    const std::string& theirs = rarities.front()->ItemTypeId();
    const ItemTypeConfig* other = theirs != type->ItemTypeId() ? TryGetItemConfigById(theirs) : nullptr;
    if (!other || other->RarityItemConfigs().empty() ||
        std::ranges::any_of(rarities, [&](auto* rarity) { return rarity->ItemTypeId() != theirs; }))
      continue;
    // The very rarities of the other, which its rarityItemConfigs name too: this type's field named the wrong ones.
    const std::vector<const RarityItemConfig*> others = other->RarityItemConfigs();
    const Json* field = Documents::Find(type->Path()).json->Find("rarityItemConfigs");
    if (const auto shared = std::ranges::find_first_of(rarities, others);
        shared != rarities.end() && field && field->Place()) {
      throw LocatedError(Documents::Describe(*field->Place()),
                         fmt::format("{} is a rarity of the item type \"{}\", which {} lists too; so \"{}\" has no "
                                     "rarities of its own",
                                     (*shared)->Path(), theirs, Assets::OriginOf(*other), type->ItemTypeId()));
    }
    const JsonPlace* otherPlace = PlaceOfValue(&other->RarityItemConfigs().front()->ItemTypeId());
    Assets::RefuseValue(
        &rarities.front()->ItemTypeId(),
        fmt::format("the item type id \"{}\" is also given at {}; so no rarity has the item type id \"{}\", which {} "
                    "asks for",
                    theirs, otherPlace ? Documents::Describe(*otherPlace) : other->RarityItemConfigs().front()->Path(),
                    type->ItemTypeId(), Assets::OriginOf(*type)));
  }

  // An element's id is its asset's name, told where the asset is written when another spelling of it is asked for.
  // It is found by that name, so a second element of one is a slip, and its path says which it is.
  for (const ElementConfig* element : allElements) {
    Names::Give(ElementKind::What, element->ElementId(), Assets::OriginOf(*element));
    const JsonPlace* named = Assets::PlaceOfName(*element);
    Names::GiveOnce(ElementKind::What, element->ElementId(),
                    named ? Documents::Describe(*named) : Assets::OriginOf(*element), element->Path());
  }

  // A class is found by its id, so a second class of one is a slip too, and its name says which.
  for (const ItemClassConfig* itemClass : allItemClasses) {
    Names::GiveOnce(ItemClassKind::What, itemClass->ItemClassId(), &itemClass->ItemClassId(),
                    Assets::OriginOf(*itemClass), itemClass->Path());
  }

  RefusePetOfTwoItems(allItems);
  RefusePetItemsWithoutPet(allItems);

  // Classes and buildings both name their upgrade currencies by their ids.
  const auto& units = Assets::Load<UnitConfigService>(UnitConfigServicePath);
  for (const BuildingConfig* building : units.GetAllUnitConfigsOfType<BuildingConfig>()) {
    if (TryGetItemClassConfig(building->UnitId())) {
      throw ContentError(fmt::format("\"{}\" names both an item class and a building", building->UnitId()));
    }
  }

  // A fused item keeps its level as its rarity rises, so no rarity may stop below the one under it.
  std::vector<const RarityStyleConfig*> rarities = allRarityConfig;
  std::ranges::stable_sort(rarities, {}, &RarityStyleConfig::RarityValue);
  for (std::size_t index = 1; index < rarities.size(); ++index) {
    const RarityStyleConfig& lower = *rarities[index - 1];
    const RarityStyleConfig& rarity = *rarities[index];
    if (rarity.MaxLevel() >= lower.MaxLevel()) continue;
    const JsonPlace* lowerPlace = PlaceOfValue(&lower.MaxLevelField());
    Assets::RefuseValue(
        &rarity.MaxLevelField(), "maxLevel",
        fmt::format("{} is below {}, the maxLevel of {} ({}); a fused item keeps its level, so a rarity's maxLevel is "
                    "no lower than that of the rarity below it",
                    rarity.MaxLevel(), lower.MaxLevel(), lower.RarityId(),
                    lowerPlace ? Documents::Describe(*lowerPlace) : lower.Path()));
  }

  // An item that a game mode forces on the hero is at a level that its rarity has.
  for (const Asset* asset : Assets::Loaded()) {
    const auto* mode = dynamic_cast<const GameModeBase*>(asset);
    if (!mode) continue;
    for (const OverrideItem& item : mode->OverrideItemsList()) {
      const RarityStyleConfig* rarity =
          item.itemConfig ? TryGetRarityStyleConfig(item.itemConfig->RarityValue()) : nullptr;
      if (!rarity || item.itemLevel <= rarity->MaxLevel()) continue;
      Assets::RefuseValue(
          &item.itemLevel, "itemLevel",
          fmt::format("{}, as {} is {}, whose maxLevel is {}", OutOfBounds(item.itemLevel, 1, rarity->MaxLevel()),
                      item.itemConfig->Path(), rarity->RarityId(), rarity->MaxLevel()));
    }
  }
}

std::vector<std::string> ItemService::ItemTypeIds() const { return IdsOf(allItems, &ItemTypeConfig::ItemTypeId); }

std::vector<std::string> ItemService::RarityIds() const { return IdsOf(allRarityConfig, &RarityStyleConfig::RarityId); }

std::vector<std::string> ItemService::GetAllItemClasses() const {
  return IdsOf(allItemClasses, &ItemClassConfig::ItemClassId);
}

const ItemTypeConfig* ItemService::TryGetItemConfigById(std::string_view itemTypeId) const {
  return FindBy(allItems, &ItemTypeConfig::ItemTypeId, itemTypeId);
}

std::optional<std::string> ItemService::TryGetItemClassID(std::string_view itemTypeId) const {
  const ItemTypeConfig* type = TryGetItemConfigById(itemTypeId);
  return type ? std::optional(type->ItemClassId()) : std::nullopt;
}

const ItemClassConfig* ItemService::TryGetItemClassConfig(std::string_view itemClassId) const {
  return FindBy(allItemClasses, &ItemClassConfig::ItemClassId, itemClassId);
}

const ElementConfig* ItemService::TryGetElementConfig(std::string_view elementId) const {
  return FindBy(allElements, &ElementConfig::ElementId, elementId);
}

const RarityStyleConfig* ItemService::TryGetRarityStyleConfig(int rarityValue) const {
  return FindBy(allRarityConfig, &RarityStyleConfig::RarityValue, rarityValue);
}

const RarityItemConfig* ItemService::TryGetRarityItemConfig(const ItemTypeConfig& itemType, int rarityValue) const {
  return FindBy(itemType.RarityItemConfigs(), &RarityItemConfig::RarityValue, rarityValue);
}

const RarityItemConfig* ItemService::TryGetRarityItemConfig(std::string_view rarityItemId) const {
  return TryGetRarityItemConfigByItemTypeId(ItemIdHelper::GetItemIdFromRarityItemId(rarityItemId),
                                            ItemIdHelper::GetRarityValueFromRarityItemId(rarityItemId));
}

const RarityItemConfig* ItemService::TryGetRarityItemConfigByItemTypeId(std::string_view itemTypeId,
                                                                        int rarityValue) const {
  const ItemTypeConfig* type = TryGetItemConfigById(itemTypeId);
  return type ? TryGetRarityItemConfig(*type, rarityValue) : nullptr;
}

}  // namespace app
