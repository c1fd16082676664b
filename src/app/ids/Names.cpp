#include "app/ids/Names.h"

#include <cctype>
#include <set>

#include "app/ids/IdContainer.h"
#include "engine/assets/Documents.h"

namespace app {
namespace {

/// The names of one kind that content has written, each with the first place that wrote it.
struct NotedKind {
  std::vector<std::string> (*known)() = nullptr;
  bool untilAllLoaded = false;
  std::map<std::string, std::string> places;
};

std::map<std::string, NotedKind>& Noted() {
  static std::map<std::string, NotedKind> noted;
  return noted;
}

/// The ids that content gives, by kind, each with the first place that gave it.
std::map<std::string, std::map<std::string, std::string>, std::less<>>& GivenPlaces() {
  static std::map<std::string, std::map<std::string, std::string>, std::less<>> given;
  return given;
}

/// The nearest ids, each with the place that gives it when content gives ids of the kind.
std::string NearestOf(std::string_view what, const std::string& name, const std::vector<std::string>& known) {
  const std::vector<std::string> nearest = Nearest(name, known);
  if (nearest.empty()) return {};
  const auto given = GivenPlaces().find(what);
  std::vector<std::string> described;
  for (const std::string& id : nearest) {
    const bool isGiven = given != GivenPlaces().end() && given->second.contains(id);
    described.push_back(isGiven ? fmt::format("{} ({})", id, given->second.at(id)) : id);
  }
  return fmt::format("; the nearest are: {}", fmt::join(described, ", "));
}

void CheckNames() {
  const std::vector<std::string> faults = Names::FindUnresolved();
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckNames);

std::vector<std::string> DebuffKind::Known() {
  using namespace IdContainer::DebuffType;
  return {IceDebuffConfig, PoisonDebuffConfig};
}

std::vector<std::string> FailReasonKind::Known() {
  using namespace IdContainer::Level::LevelFailReason;
  return {HeroDied, TownHouseDied, Abort};
}

std::vector<std::string> OfferColourKind::Known() {
  using namespace IdContainer::ShopUiOfferColors;
  return {Yellow, Red, Pink, Rainbow, Green, Blue};
}

std::vector<std::string> ButtonKind::Known() {
  // The code gives a level dot its id, the close button of a window the window's name and "Close", and a unit's card
  // the unit's id.
  std::vector<std::string> ids = Names::Given(What);
  ids.insert(ids.end(), {IdContainer::Buttons::Leveldot, IdContainer::Buttons::Close});
  std::ranges::copy(UnitKind::Known(), std::back_inserter(ids));
  return ids;
}

std::vector<std::string> HighlightTargetKind::Known() { return Names::Given(What); }

std::vector<std::string> ObjectivePointsKind::Known() { return Names::Given(What); }

std::vector<std::string> ShopCategoryKind::Known() {
  using namespace IdContainer::Shop::Category;
  return {Coins, Diamonds, StarterPack, ItemChests, Daily, Energie, SpecialOffer, Heroes};
}

std::vector<std::string> RequirementKind::Known() {
  using namespace IdContainer::Requirements;
  return {KillEnemies, BuildBuilding, WInLevel,    UpgradeItem,  UpgradeBuilding, PurchaseFromShopCategory,
          PayIAPPrice, WatchAd,       PlayLevel,   GainCurrency, SpendCurrency,   ProgressLevel,
          LogIn,       FuseItem,      GainItem,    MaxItemLevel, ItemTypeCount,   GainObjectivePoints,
          OpenChest,   BuyEnergie,    BuyDiamonds, BuyDailyOffer};
}

void Names::Note(const char* what, std::vector<std::string> (*known)(), const std::string& name, const Json& json,
                 const Reader& reader, bool untilAllLoaded) {
  NotedKind& kind = Noted()[what];
  kind.known = known;
  kind.untilAllLoaded = untilAllLoaded;
  if (!kind.places.contains(name)) kind.places.emplace(name, Assets::PlaceOf(json, reader));
}

void Names::Give(const char* what, const std::string& id, const Json& json, const Reader& reader) {
  // The file that wrote the id, which may be a template that the one being read uses.
  GivenPlaces()[what].try_emplace(id, Assets::PlaceOf(json, reader));
}

std::vector<std::string> Names::Given(const char* what) {
  std::vector<std::string> ids;
  const auto given = GivenPlaces().find(std::string_view(what));
  if (given != GivenPlaces().end()) {
    for (const auto& [id, place] : given->second) ids.push_back(id);
  }
  return ids;
}

std::vector<std::string> Names::FindUnresolved(bool allLoaded) {
  std::vector<std::string> faults;
  for (const auto& [what, kind] : Noted()) {
    if (kind.untilAllLoaded && !allLoaded) continue;
    const std::vector<std::string> known = kind.known();
    const auto given = GivenPlaces().find(what);
    for (const auto& [name, place] : kind.places) {
      if (std::ranges::find(known, name) != known.end()) continue;
      // An id that content gives and nothing asks for, nearest to the one asked for, is blamed where it is given:
      // whichever of the two is misspelt, what it gives can't be reached.
      const std::vector<std::string> nearest = Nearest(name, known);
      if (!kind.untilAllLoaded && !nearest.empty() && !kind.places.contains(nearest.front()) &&
          given != GivenPlaces().end() && given->second.contains(nearest.front())) {
        faults.push_back(fmt::format("{}: nothing asks for the {} \"{}\"; {} asks for \"{}\", which no {} has",
                                     given->second.at(nearest.front()), what, nearest.front(), place, name, what));
        continue;
      }
      faults.push_back(fmt::format("{}: no {} has the id \"{}\"{}", place, what, name, NearestOf(what, name, known)));
    }
  }
  return faults;
}

void Names::LogUnresolved() {
  static std::set<std::string> logged;
  for (const std::string& fault : FindUnresolved(false)) {
    if (logged.insert(fault).second) Log::Error("{}", fault);
  }
}

}  // namespace app
