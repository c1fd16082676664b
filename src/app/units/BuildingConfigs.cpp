#include "app/units/BuildingConfigs.h"

#include "engine/assets/Assets.h"

namespace app {
namespace {

using Link = const BuildingConfig* (BuildingConfig::*)() const;
using LinkField = const BuildingConfig* BuildingConfig::*;

/// More levels than this is a slip.
constexpr int MaxChainLength = 100;

int CountLevels(const BuildingConfig& start, Link link) {
  int count = 0;
  for (const BuildingConfig* level = (start.*link)(); level && count < MaxChainLength; level = (level->*link)())
    ++count;
  return count;
}

/// Refuses a chain of `link`s that comes back to a level it has passed. The link to blame is the one that the level it
/// points at does not point back along (A's previousUpgrade is B, and B's nextUpgrade is not A), when only one is so;
/// else the link that closed the circle.
void RefuseCircle(const BuildingConfig& start, LinkField link, std::string_view linkName, LinkField back,
                  std::string_view backName) {
  std::vector<const BuildingConfig*> passed{&start};
  for (const BuildingConfig* level = start.*link; level; level = level->*link) {
    const auto again = std::ranges::find(passed, level);
    if (again == passed.end()) {
      passed.push_back(level);
      continue;
    }
    const std::vector<const BuildingConfig*> circle(again, passed.end());
    std::vector<const BuildingConfig*> unanswered;
    for (const BuildingConfig* from : circle) {
      if ((from->*link)->*back != &from->Original()) unanswered.push_back(from);
    }
    const BuildingConfig& culprit =
        static_cast<const BuildingConfig&>((unanswered.size() == 1 ? unanswered.front() : passed.back())->Original());
    // Told from the culprit on.
    std::vector<std::string> names;
    const auto from = std::ranges::find(circle, &culprit);
    const std::size_t first = from == circle.end() ? 0 : static_cast<std::size_t>(from - circle.begin());
    for (std::size_t i = 0; i <= circle.size(); ++i) names.push_back(circle[(first + i) % circle.size()]->Name());
    const BuildingConfig* target = culprit.*link;
    const BuildingConfig* answer = target->*back;
    const std::string why = unanswered.size() != 1 ? std::string()
                                                   : fmt::format(", and {}'s {} is {}", target->Name(), backName,
                                                                 answer ? answer->Name() : std::string("none"));
    Assets::RefuseValue(&(culprit.*link), linkName,
                        fmt::format("the upgrades run in a circle, {}{}", fmt::join(names, " -> "), why));
  }
}

}  // namespace

void BuildingConfig::OnLoaded() {
  UnitConfig::OnLoaded();
  RefuseCircle(*this, &BuildingConfig::previousUpgrade, "previousUpgrade", &BuildingConfig::nextUpgrade, "nextUpgrade");
  RefuseCircle(*this, &BuildingConfig::nextUpgrade, "nextUpgrade", &BuildingConfig::previousUpgrade, "previousUpgrade");
  if (GetTotalLevelCount() > MaxChainLength) {
    throw ContentError(fmt::format("its upgrades run to more than {} levels", MaxChainLength));
  }
}

// The levels of one building are of one class and link both ways: a link that leads into another building's chain, or
// to another kind of building, would upgrade a tower into something else.
void BuildingConfig::Check() const {
  UnitConfig::Check();
  struct Side {
    const BuildingConfig* const* field;
    const char* name;
    Link back;
    const char* backName;
  };
  const Side sides[] = {{&nextUpgrade, "nextUpgrade", &BuildingConfig::PreviousUpgrade, "previousUpgrade"},
                        {&previousUpgrade, "previousUpgrade", &BuildingConfig::NextUpgrade, "nextUpgrade"}};
  for (const Side& side : sides) {
    const BuildingConfig* other = *side.field;
    if (!other) continue;
    if (typeid(*other) != typeid(*this)) {
      Assets::RefuseValue(side.field, side.name,
                          fmt::format("{} is a {}; each level of a {} is one", other->Path(), TypeName(typeid(*other)),
                                      TypeName(typeid(*this))));
    }
    if (const BuildingConfig* linked = (other->*side.back)(); linked != this) {
      Assets::RefuseValue(side.field, side.name,
                          fmt::format("{}'s {} is {}, not this", other->Path(), side.backName,
                                      linked ? linked->Path() : std::string("empty")));
    }
  }
}

const BuildingConfig& BuildingConfig::GetFirstLevelConfig() const {
  return previousUpgrade ? previousUpgrade->GetFirstLevelConfig() : static_cast<const BuildingConfig&>(Original());
}

int BuildingConfig::PreviousLevels() const { return CountLevels(*this, &BuildingConfig::PreviousUpgrade); }

int BuildingConfig::NextLevels() const { return CountLevels(*this, &BuildingConfig::NextUpgrade); }

}  // namespace app
