#include "app/units/BuildingConfigs.h"

namespace app {
namespace {

using Link = const BuildingConfig* (BuildingConfig::*)() const;

/// More levels than this can only be a chain that runs in a circle.
constexpr int MaxChainLength = 100;

int CountLevels(const BuildingConfig& start, Link link) {
  int count = 0;
  for (const BuildingConfig* level = (start.*link)(); level && count < MaxChainLength; level = (level->*link)())
    ++count;
  return count;
}

}  // namespace

void BuildingConfig::OnLoaded() {
  UnitConfig::OnLoaded();
  if (GetTotalLevelCount() > MaxChainLength) throw ContentError("its upgrades run in a circle");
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
