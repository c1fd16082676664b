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

/// Edits that turn one text into the other, where a change of case costs nothing.
std::size_t Distance(std::string_view from, std::string_view to) {
  std::vector<std::size_t> row(to.size() + 1);
  for (std::size_t j = 0; j < row.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= from.size(); ++i) {
    std::size_t diagonal = std::exchange(row[0], i);
    for (std::size_t j = 1; j <= to.size(); ++j) {
      const bool isSame =
          std::tolower(static_cast<unsigned char>(from[i - 1])) == std::tolower(static_cast<unsigned char>(to[j - 1]));
      diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (isSame ? 0 : 1)}));
    }
  }
  return row.back();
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

std::vector<std::string> Names::Nearest(std::string_view name, const std::vector<std::string>& known) {
  std::vector<std::pair<std::size_t, std::string>> ranked;
  const std::size_t farthest = std::max<std::size_t>(2, name.size() / 3);
  for (const std::string& id : known) {
    if (const std::size_t distance = Distance(name, id); distance <= farthest) ranked.emplace_back(distance, id);
  }
  std::ranges::stable_sort(ranked, {}, &std::pair<std::size_t, std::string>::first);
  std::vector<std::string> nearest;
  for (const auto& [distance, id] : ranked | std::views::take(3)) nearest.push_back(id);
  return nearest;
}

}  // namespace app
