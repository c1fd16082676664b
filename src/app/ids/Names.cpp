#include "app/ids/Names.h"

#include <cctype>
#include <set>

#include "app/ids/IdContainer.h"

namespace app {
namespace {

/// The names of one kind that content has written, each with the first place that wrote it.
struct NotedKind {
  std::vector<std::string> (*known)() = nullptr;
  std::map<std::string, std::string> places;
};

std::map<std::string, NotedKind>& Noted() {
  static std::map<std::string, NotedKind> noted;
  return noted;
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

void Names::Note(const char* what, std::vector<std::string> (*known)(), const std::string& name, const Reader& reader) {
  NotedKind& kind = Noted()[what];
  kind.known = known;
  if (kind.places.contains(name)) return;
  const std::string file = Assets::Reading();
  kind.places.emplace(name, fmt::format("{}{}{}", file, file.empty() ? "" : ": ", fmt::join(reader.path, ".")));
}

std::vector<std::string> Names::FindUnresolved() {
  std::vector<std::string> faults;
  for (const auto& [what, kind] : Noted()) {
    const std::vector<std::string> known = kind.known();
    for (const auto& [name, place] : kind.places) {
      if (std::ranges::find(known, name) != known.end()) continue;
      const std::vector<std::string> nearest = Nearest(name, known);
      faults.push_back(fmt::format("{}: no {} has the id \"{}\"{}{}", place, what, name,
                                   nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", ")));
    }
  }
  return faults;
}

void Names::LogUnresolved() {
  static std::set<std::string> logged;
  for (const std::string& fault : FindUnresolved()) {
    if (logged.insert(fault).second) Log::Error("{}", fault);
  }
}

}  // namespace app
