#include "app/items/ItemConfigs.h"

#include <charconv>
#include <map>
#include <set>

#include "app/ids/CheckId.h"
#include "app/ids/IdContainer.h"
#include "app/items/ItemIdHelper.h"
#include "app/items/ItemService.h"
#include "app/upgrades/StatPanelConfigs.h"
#include "engine/assets/Documents.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace app {
namespace {

/// Where a base, rather than the config's own file, wrote one of its values; empty otherwise.
std::string WrittenInBase(const RarityItemConfig& config, const std::string& value) {
  const JsonPlace* place = PlaceOfValue(&value);
  if (!place) return {};
  std::string where = Documents::Describe(*place);
  const std::string origin = Assets::OriginOf(config);
  return where.starts_with(origin.substr(0, origin.find(':')) + ":") ? std::string() : where;
}

/// A config whose base is written for items of another class is the fault of the "extends" that chose that base,
/// unless every item that takes the class from that base is of another: then the base's class is.
void RefuseBaseOfOtherClass(const RarityItemConfig& config, const std::string& itemClassId) {
  const std::string& written = config.BaseItemClassId();
  if (written.empty() || written == itemClassId) return;
  const Json* extends = Documents::Find(config.Path()).json->Find("extends");
  if (WrittenInBase(config, written).empty() || !extends || !extends->IsString() || !extends->Place()) {
    Assets::RefuseValue(&written,
                        fmt::format("\"{}\", where its item type's class {} is expected", written, itemClassId));
  }
  const std::string base = WrittenInBase(config, written);
  std::set<std::string> heirsClasses;
  std::size_t heirs = 0;
  for (const Asset* asset : Assets::Loaded()) {
    const auto* type = dynamic_cast<const ItemTypeConfig*>(asset);
    if (!type) continue;
    for (const RarityItemConfig* rarity : type->RarityItemConfigs()) {
      if (WrittenInBase(*rarity, rarity->BaseItemClassId()) != base) continue;
      ++heirs;
      heirsClasses.insert(type->ItemClassId());
    }
  }
  if (heirs > 1 && !heirsClasses.contains(written)) {
    Assets::RefuseValue(&written, fmt::format("\"{}\", but each of the {} items that take their class from here is "
                                              "of the class {}",
                                              written, heirs, fmt::join(heirsClasses, " or ")));
  }
  throw LocatedError(fmt::format("{}: {} is for {} items, where a {} is expected",
                                 Documents::Describe(*extends->Place()), extends->AsString(), written, itemClassId));
}

bool AreAllOf(const std::vector<const RarityItemConfig*>& rarities, const std::string& itemTypeId) {
  return std::ranges::all_of(rarities, [&](auto* config) { return config->ItemTypeId() == itemTypeId; });
}

std::string CategoryOrHero(const std::string& categoryId) {
  return categoryId.empty() ? IdContainer::UnitCategory::Hero : categoryId;
}

/// The bundle that lists an item type's rarities when its "rarityItemConfigs" names them all with "FOLDER/*": one left
/// out of there is missing from that bundle's "assets", not from the field. Empty when the field lists them itself.
std::string BundleOfRarities(const ItemTypeConfig& type) {
  const Json* written = Documents::Find(type.Path()).json->Find("rarityItemConfigs");
  if (!written || !written->IsString() || !written->AsString().ends_with("/*")) return {};
  const std::string bundle = written->AsString().substr(0, written->AsString().size() - 2) + ".json";
  return Assets::FindFile(bundle) ? bundle : std::string();
}

}  // namespace

REGISTER_TYPE(ElementConfig, ItemClassConfig, RarityStyleConfig, ItemTypeConfig, RarityItemConfig);

std::vector<const RarityItemConfig*> ItemTypeConfig::RarityItemConfigs() const {
  std::vector<const RarityItemConfig*> sorted = rarityItemConfigs;
  std::ranges::stable_sort(sorted, {}, &RarityItemConfig::RarityId);
  return sorted;
}

void ItemTypeConfig::Check() const {
  CheckId(ItemTypeId());
  // The details window shows the name over the description: one text for both is a slip in one of them, most often
  // the title, whose line then runs over its ribbon.
  if (!title.IsEmpty() && title.Table() == description.Table() && title.Key() == description.Key()) {
    Assets::RefuseValue(&title, "title",
                        fmt::format("\"{}/{}\" is the item's description too; its title is its name, which the "
                                    "details window shows above the description",
                                    title.Table(), title.Key()));
  }

  const std::vector<const RarityItemConfig*> rarities = RarityItemConfigs();
  // Rarities that are all of one other id, which its name says better than its own: its own id is what was changed,
  // and what asks for the old one follows from that.
  if (!rarities.empty()) {
    const std::string& theirs = rarities.front()->ItemTypeId();
    if (AreAllOf(rarities, theirs) && theirs != ItemTypeId() &&
        HowWellNameSays(Name(), theirs) > HowWellNameSays(Name(), ItemTypeId())) {
      Names::NoteMisgiven(ItemTypeKind::What, Name(), ItemTypeId());
      Assets::RefuseValue(ItemTypeIdField(),
                          fmt::format("the item type id \"{}\" is not its rarities', \"{}\"", ItemTypeId(), theirs));
    }
  }
  // A base of another class gives a rarity of its own too: the "extends" that chose it is to blame first. A class
  // that names none is told as such, and its rarities' bases, written for the class meant, follow from it.
  const std::vector<std::string> classes = ItemClassKind::Known();
  if (std::ranges::find(classes, itemClassId) != classes.end()) {
    for (const RarityItemConfig* config : rarities) RefuseBaseOfOtherClass(*config, itemClassId);
  }
  // A rarityId that names no rarity is told where it is written, by the names' check, and the rarities that it leaves
  // are not counted on top of that.
  if (std::ranges::any_of(rarities, &RarityItemConfig::NamesNoRarity)) return;
  // Two rarities that bases gave alike are the fault of those bases, once for every item type that extends them.
  for (std::size_t i = 1; i < rarities.size(); ++i) {
    if (rarities[i - 1]->RarityValue() != rarities[i]->RarityValue()) continue;
    // Each with the rarityId as it is written there, which is how the author knows it.
    std::array places = {std::pair(WrittenInBase(*rarities[i - 1], rarities[i - 1]->RarityId()), rarities[i - 1]),
                         std::pair(WrittenInBase(*rarities[i], rarities[i]->RarityId()), rarities[i])};
    if (places[0].first.empty() || places[1].first.empty() || places[0].first == places[1].first) continue;
    std::ranges::sort(places, {}, &std::pair<std::string, const RarityItemConfig*>::first);
    const std::string& id = places[0].second->RarityId();
    const std::string& otherId = places[1].second->RarityId();
    throw LocatedError(fmt::format("{}: the rarity \"{}\" is also given at {}{}", places[0].first, id, places[1].first,
                                   otherId == id ? "" : fmt::format(", as \"{}\"", otherId)));
  }
  // Of two alike, the one whose name does not say it was changed, where its rarityId or its "extends" is written.
  const auto rarityIdOf = [](const RarityItemConfig* config) { return &config->RarityId(); };
  if (const auto shared = FindSharedId(rarities, &RarityItemConfig::RarityId, rarityIdOf)) {
    RefuseSharedId(*shared, "rarity");
  }
  for (int rarity = 0; rarity <= HighestRarity; ++rarity) {
    if (rarity >= std::ssize(rarities) || rarities[rarity]->RarityValue() != rarity) {
      // Too few for every rarity: an entry was left out of the bundle, where they are named by their keys.
      if (const std::string bundle = BundleOfRarities(*this);
          std::ssize(rarities) <= HighestRarity && !bundle.empty()) {
        std::vector<std::string_view> names;
        for (const RarityItemConfig* config : rarities) {
          names.push_back(std::string_view(config->Path()).substr(config->Path().rfind('/') + 1));
        }
        throw LocatedError(bundle + ": assets", fmt::format("there must be one entry for rarity {}, and there are [{}]",
                                                            rarity, fmt::join(names, ", ")));
      }
      std::vector<std::string> paths;
      for (const RarityItemConfig* config : rarities) paths.push_back(config->Path());
      throw ContentError(fmt::format("rarityItemConfigs: there must be one config for rarity {}, and there are [{}]",
                                     rarity, fmt::join(paths, ", ")));
    }
    // Rarities that all say one other id are told once, by the item service or as a name that names nothing. One that
    // says another is told where that id is written, in its own file or the base that it extends.
    if (rarities[rarity]->ItemTypeId() != ItemTypeId() && !AreAllOf(rarities, rarities.front()->ItemTypeId())) {
      Assets::RefuseValue(
          &rarities[rarity]->ItemTypeId(), "rarityItemConfigs",
          fmt::format("\"{}\", but {} lists {} among the rarities of \"{}\"", rarities[rarity]->ItemTypeId(),
                      Assets::OriginOf(*this), rarities[rarity]->Path(), ItemTypeId()));
    }
  }
  // A worn item patches the units of one category, whatever its rarity: a rarity whose patch names another category
  // than every other rarity's does strengthens the wrong units at that rarity alone, as a common hammer the hero. One
  // that names no category of the player's side is told as such, by the names' check.
  const std::vector<std::string> categories = PlayerCategoryKind::Known();
  for (std::size_t field = 0; field < RarityItemConfig::PatchCategoryFieldCount; ++field) {
    std::map<std::string, std::vector<const RarityItemConfig*>> byCategory;
    for (const RarityItemConfig* config : rarities) {
      byCategory[CategoryOrHero(*config->PatchCategoryFields()[field].first)].push_back(config);
    }
    if (byCategory.size() != 2) continue;
    auto odd = byCategory.begin();
    auto others = std::next(odd);
    if (odd->second.size() > others->second.size()) std::swap(odd, others);
    if (odd->second.size() != 1 || others->second.size() < 2 || !Contains(categories, odd->first)) continue;
    const auto [value, name] = odd->second.front()->PatchCategoryFields()[field];
    const JsonPlace* sibling = PlaceOfValue(others->second.front()->PatchCategoryFields()[field].first);
    Assets::RefuseValue(
        value, name,
        fmt::format("\"{}\", but every other rarity of its item type patches the units of the category \"{}\" ({}); "
                    "the rarities of one item type patch one unit category",
                    odd->first, others->first,
                    sibling ? fmt::format("as {} says", Documents::Describe(*sibling))
                            : fmt::format("as {} does", others->second.front()->Path())));
  }
}

void RarityItemConfig::Check() const {
  // The element bonus is what the item adds for each worn item of its element, as the details promise: a number
  // below 0 in it takes that away instead.
  for (const std::shared_ptr<IConfigPatch>& patch : elementalEffectPatch.patches) {
    const FieldList fields = Types::Of(*patch).fields(*patch);
    for (const std::string& name : fields.Names()) {
      const std::optional<FieldList::Found> found = fields.Find(name);
      const std::optional<Json> number = found ? found->AsJson() : std::nullopt;
      if (!number || !number->IsNumber() || number->AsDouble() >= 0) continue;
      Assets::RefuseValue(found->value, "elementalEffectPatch.patches." + name,
                          fmt::format("{} takes away, where an element bonus adds for each item of its element worn; "
                                      "it must be 0 or more",
                                      number->Dump()));
    }
  }
}

bool RarityItemConfig::NamesNoRarity() const {
  const std::vector<std::string> known = RarityKind::Known();
  return !rarityId.empty() && !known.empty() && !Contains(known, rarityId);
}

int RarityItemConfig::RarityValue() const {
  const char* begin = rarityId.c_str();
  const char* end = begin + std::min(rarityId.find('_'), rarityId.size());
  int value = 0;
  return std::from_chars(begin, end, value).ptr == end ? value : 0;
}

std::string RarityItemConfig::RarityItemId() const { return ItemIdHelper::GetRarityItemId(itemTypeId, RarityValue()); }

const ItemTypeConfig* RarityItemConfig::ItemTypeConfig() const {
  if (!_itemTypeConfig) _itemTypeConfig = _itemService->TryGetItemConfigById(itemTypeId);
  return _itemTypeConfig;
}

std::string RarityItemConfig::ItemClassId() const { return ItemTypeConfig() ? ItemTypeConfig()->ItemClassId() : ""; }

const Sprite* RarityItemConfig::Background() const {
  const RarityStyleConfig* style = _itemService->TryGetRarityStyleConfig(RarityValue());
  return style ? style->SlotIcon() : nullptr;
}

const Sprite* RarityItemConfig::ForeGround() const { return ItemTypeConfig() ? ItemTypeConfig()->Icon() : nullptr; }

std::string RarityItemConfig::BasePatchUnitCategoryId() const {
  if (basePatchUnitCategoryId.empty()) Logger::LogWarning(this, "BasePatchUnitCategoryId is empty, returning Hero");
  return CategoryOrHero(basePatchUnitCategoryId);
}

std::string RarityItemConfig::AddPatchUnitCategoryId() const {
  if (addPatchUnitCategoryId.empty()) Logger::LogWarning(this, "AddPatchUnitCategoryId is empty, returning Hero");
  return CategoryOrHero(addPatchUnitCategoryId);
}

std::string RarityItemConfig::ElementalEffectPatchUnitCategoryId() const {
  return CategoryOrHero(elementalEffectPatchUnitCategoryId);
}

std::optional<UnitAspectModification> RarityItemConfig::TryGetBasePatch(std::string_view unitCategoryId) const {
  if (unitCategoryId != BasePatchUnitCategoryId()) return std::nullopt;
  return basePatch.TryCreateAspectModification(RarityItemId() + "_BasePatch");
}

std::optional<UnitAspectModification> RarityItemConfig::TryGetAddativeUpgradePatch(
    std::string_view unitCategoryId) const {
  if (unitCategoryId != AddPatchUnitCategoryId()) return std::nullopt;
  return additiveEffectPatch.TryCreateAspectModification(RarityItemId() + "_ Rarity Addetive Patch");
}

std::optional<UnitAspectModification> RarityItemConfig::TryGetElementalUpgradePatch(
    std::string_view unitCategoryId) const {
  if (unitCategoryId != ElementalEffectPatchUnitCategoryId()) return std::nullopt;
  return elementalEffectPatch.TryCreateAspectModificationCopy(RarityItemId() + "_Element Patch");
}

int RarityItemConfig::MaxLevel() const {
  const RarityStyleConfig* style = _itemService->TryGetRarityStyleConfig(RarityValue());
  return style ? style->MaxLevel() : 0;
}

std::string RarityItemConfig::UpgradeCurrencyWalletId() const {
  const ItemClassConfig* itemClass = _itemService->TryGetItemClassConfig(ItemClassId());
  return itemClass ? itemClass->UpgradeCurrencyWalletId() : "";
}

std::vector<const BaseStatPanelConfig*> RarityItemConfig::StatPanelConfigs() const {
  const ItemClassConfig* itemClass = _itemService->TryGetItemClassConfig(ItemClassId());
  if (!itemClass) return {};
  return itemClass->StatPanelConfigs();
}

}  // namespace app
