#include "app/units/BuildingConfigs.h"

#include <numeric>

#include "engine/assets/Assets.h"
#include "engine/assets/Types.h"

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

// The medal shown is the one whose span holds the house's percent of health, so each percent needs one span, and only
// one. A span is blamed at its minPercent where it begins inside the span below it, or above a gap; the last at its
// maxPercent where it ends below 100.
void TownHouseConfig::Check() const {
  BuildingConfig::Check();
  std::vector<std::size_t> order(hpBonusList.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::stable_sort(order, {}, [&](std::size_t i) { return hpBonusList[i].minPercent; });
  const auto span = [&](std::size_t i) {
    const TownHouseHpBonus& bonus = hpBonusList[i];
    return fmt::format("the {} span, {} to {}", EnumName(bonus.townHouseHpBonusState), bonus.minPercent,
                       bonus.maxPercent);
  };
  constexpr std::string_view rule = "each percent of health from 0 to 100 needs one medal, and only one";
  if (hpBonusList.empty()) Assets::RefuseValue(&hpBonusList, "hpBonusList", fmt::format("there is no span; {}", rule));
  int next = 0;  // the lowest percent that no span below holds
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t i = order[k];
    const int begin = hpBonusList[i].minPercent;
    if (begin != next) {
      const std::string why = k == 0 ? fmt::format("{}, begins above 0", span(i))
                              : begin < next
                                  ? fmt::format("{}, begins inside {}", span(i), span(order[k - 1]))
                                  : fmt::format("{}, begins above the end of {}", span(i), span(order[k - 1]));
      Assets::RefuseValue(&hpBonusList[i].minPercent, fmt::format("hpBonusList.{}.minPercent", i),
                          fmt::format("{}: {}; {}", begin, why, rule));
    }
    next = hpBonusList[i].maxPercent + 1;
  }
  if (next != 101) {
    const std::size_t i = order.back();
    Assets::RefuseValue(&hpBonusList[i].maxPercent, fmt::format("hpBonusList.{}.maxPercent", i),
                        fmt::format("{}: {}, the highest, ends below 100; {}", next - 1, span(i), rule));
  }
  // The better medal is for more health: a span below another with a lesser medal rewards losing health. Of the
  // spans out of turn, the lowest is blamed, with the least medal above it.
  for (std::size_t k = 0; k < order.size(); ++k) {
    const auto state = [&](std::size_t at) { return hpBonusList[order[at]].townHouseHpBonusState; };
    std::size_t least = k;
    for (std::size_t above = k + 1; above < order.size(); ++above) {
      if (state(above) < state(least)) least = above;
    }
    if (least == k) continue;
    const std::size_t i = order[k];
    Assets::RefuseValue(&hpBonusList[i].townHouseHpBonusState, fmt::format("hpBonusList.{}.townHouseHpBonusState", i),
                        fmt::format("{}: {}, lies below {}; the medals must rise with the health, Bronze, Silver, Gold",
                                    EnumName(state(k)), span(i), span(order[least])));
  }
}

// The levels of one building are of one class and link both ways: a link that leads into another building's chain, or
// to another kind of building, would upgrade a tower into something else.
void BuildingConfig::Check() const {
  UnitConfig::Check();
  struct Side {
    const BuildingConfig* const* field;
    const char* name;
    Link own;
    Link back;
    const char* backName;
  };
  const Side sides[] = {
      {&nextUpgrade, "nextUpgrade", &BuildingConfig::NextUpgrade, &BuildingConfig::PreviousUpgrade, "previousUpgrade"},
      {&previousUpgrade, "previousUpgrade", &BuildingConfig::PreviousUpgrade, &BuildingConfig::NextUpgrade,
       "nextUpgrade"}};
  for (const Side& side : sides) {
    const BuildingConfig* other = *side.field;
    if (!other) continue;
    if (typeid(*other) != typeid(*this)) {
      Assets::RefuseValue(
          side.field, side.name,
          fmt::format("{} is {}; each level of {} is one", other->Path(), Types::WithArticle(TypeName(typeid(*other))),
                      Types::WithArticle(TypeName(typeid(*this)))));
    }
    // A link that its far end does not answer is told there when it answers nothing at all: one respelt link
    // leaves both its old and its new partner unanswered, and is the one to blame.
    const BuildingConfig* linked = (other->*side.back)();
    if (linked && linked != this && (linked->*side.own)() != other) continue;
    if (linked != this) {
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
