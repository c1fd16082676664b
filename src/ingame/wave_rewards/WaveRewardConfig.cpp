#include "ingame/wave_rewards/WaveRewardConfig.h"

#include "app/units/Patches.h"
#include "app/units/UnitConfig.h"
#include "engine/render/Sprite.h"
#include "ingame/combat/UnitCombatBehaviour.h"
#include "ingame/runes/RuneConfig.h"
#include "ingame/units/UnitService.h"
#include "ingame/wave_rewards/WaveRewardService.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(WaveRewardConfig, WaveRewardSet, WaveRewardsSetContainer);

void WaveRewardConfig::Pick(bool useConsumable) const {
  // A copy, since a unit takes each patch only once and a reward may be picked again.
  const auto modification = aspectContainer.TryCreateAspectModificationCopy("WaveReward");
  if (!modification) return;
  InGameServiceField<UnitService>()->ApplyPatchToActiveUnits(*modification, unitCategoryId);
  InGameServiceField<WaveRewardService>()->AddPatchToApply(*modification, unitCategoryId);
  modification->ExecuteAspects(unitCategoryId, useConsumable);
}

bool WaveRewardConfig::CheckPrerequisites(const WaveRewards& picked) const {
  if (!std::ranges::all_of(customPrerequisites, &ICustomPrerequisite::CanOffer)) return false;
  if (waveRewardPrerequisites.empty()) return true;
  if (picked.empty()) return false;

  bool hasOr = false;
  bool isMet = false;
  for (const auto& [conditionOperator, reward] : waveRewardPrerequisites) {
    if (!reward) {
      Logger::LogError(this, "A prerequisite field in " + Name() + " is null!");
      continue;
    }
    const bool isPicked = Contains(picked, reward);
    if (conditionOperator == (isPicked ? ConditionOperator::Not : ConditionOperator::And)) return false;
    hasOr |= conditionOperator == ConditionOperator::Or;
    isMet |= isPicked;
  }
  return isMet || !hasOr;
}

namespace {

/// The rewards that a reward needs picked first: those of its "And" and "Or" conditions.
std::vector<const WaveRewardPrerequisite*> Needs(const WaveRewardConfig& reward) {
  std::vector<const WaveRewardPrerequisite*> needs;
  for (const WaveRewardPrerequisite& condition : reward.waveRewardPrerequisites) {
    if (condition.prerequisiteReward && condition.conditionOperator != ConditionOperator::Not) {
      needs.push_back(&condition);
    }
  }
  return needs;
}

/// A way from `from` through needed rewards back to `start`, as the rewards on it after `from`; empty when none.
bool FindWayBack(const WaveRewardConfig& from, const WaveRewardConfig& start,
                 std::vector<const WaveRewardConfig*>& way) {
  for (const WaveRewardPrerequisite* need : Needs(from)) {
    const WaveRewardConfig* next = need->prerequisiteReward;
    if (next == &start) return true;
    if (Contains(way, next)) continue;
    way.push_back(next);
    if (FindWayBack(*next, start, way)) return true;
  }
  return false;
}

/// Whether a link of a chain points at a step that does not come before: the slip that closes a circle of steps.
bool IsBackward(const WaveRewardConfig& reward, const WaveRewardConfig& needed) {
  return reward.hasLevels && needed.hasLevels && needed.level >= reward.level;
}

}  // namespace

void WaveRewardConfig::Check() const {
  // Raising the attack of a category whose units never attack, as the wood mills, changes nothing.
  const bool raisesAttack = std::ranges::any_of(aspectContainer.patches, [](const auto& patch) {
    const auto* attack = dynamic_cast<const AttackConfigPatch*>(patch.get());
    return attack && attack->rotatingOrbs.empty();
  });
  if (raisesAttack && !unitCategoryId.empty()) {
    std::vector<const UnitConfig*> units;
    for (const UnitConfig* unit : Assets::LoadAll<UnitConfig>("config/units")) {
      if (unit->UnitCategoryId() == unitCategoryId) units.push_back(unit);
    }
    if (!units.empty() && std::ranges::all_of(units, &UnitConfig::IsPacifist)) {
      Assets::RefuseValue(&unitCategoryId, "unitCategoryId",
                          fmt::format("{} raises the attack of the units of the category \"{}\", none of which "
                                      "attacks (as {}), so that it changes nothing",
                                      Path(), unitCategoryId, units.front()->Path()));
    }
  }
  // So does changing how the units of a category shoot where none of them shoots, as the traps, which cast spells.
  const bool changesShots = std::ranges::any_of(aspectContainer.patches, [](const auto& patch) {
    return dynamic_cast<const CombatBehaviourConfigPatch*>(patch.get()) != nullptr;
  });
  if (changesShots && !unitCategoryId.empty()) {
    std::vector<const UnitConfig*> units;
    for (const UnitConfig* unit : Assets::LoadAll<UnitConfig>("config/units")) {
      if (unit->UnitCategoryId() == unitCategoryId) units.push_back(unit);
    }
    const auto shoots = [](const UnitConfig* unit) {
      const auto field = Types::Of(*unit).fields(*unit).Find("combatBehaviour");
      const auto* behaviour = field ? field->As<ConfigInstance<UnitCombatBehaviour>>() : nullptr;
      return behaviour && behaviour->BaseConfig();
    };
    if (!units.empty() && std::ranges::none_of(units, shoots)) {
      Assets::RefuseValue(&unitCategoryId, "unitCategoryId",
                          fmt::format("{} changes how the units of the category \"{}\" shoot, none of which shoots "
                                      "(as {}), so that it changes nothing",
                                      Path(), unitCategoryId, units.front()->Path()));
    }
  }
  const LevelAspects& aspects = aspectContainer.levelAspects;
  for (std::size_t i = 0; i < aspects.size(); ++i) {
    const auto* setter = dynamic_cast<const ISetsRuneLevel*>(aspects[i].get());
    if (!setter || !setter->Rune()) continue;
    const std::string field = fmt::format("aspectContainer.levelAspects.{}.level", i);
    const JsonPlace* place = PlaceOfValue(&setter->Level());
    setter->Rune()->RefuseMissingLevel(setter->Level(), field,
                                       fmt::format("{}: {}{}", Assets::OriginOf(*this), field,
                                                   place ? "" : fmt::format(", by default {},", setter->Level())));
  }
  for (std::size_t i = 0; i < waveRewardPrerequisites.size(); ++i) {
    const WaveRewardPrerequisite& condition = waveRewardPrerequisites[i];
    const WaveRewardConfig* needed = condition.prerequisiteReward;
    if (!needed || condition.conditionOperator == ConditionOperator::Not) continue;
    std::vector<const WaveRewardConfig*> way{needed};
    const bool isCircle = needed == this || FindWayBack(*needed, *this, way);
    if (isCircle) {
      // Told once, at the link that points at a step which does not come before, else at the first reward's.
      std::vector<const WaveRewardConfig*> circle{this};
      if (needed != this) circle.insert(circle.end(), way.begin(), way.end());
      bool isBlamed = IsBackward(*this, *needed);
      if (!isBlamed) {
        bool hasBackward = false;
        for (std::size_t at = 0; at < circle.size(); ++at) {
          hasBackward |= IsBackward(*circle[at], *circle[(at + 1) % circle.size()]);
        }
        isBlamed = !hasBackward && std::ranges::min(circle, {}, &WaveRewardConfig::Path) == this;
      }
      if (!isBlamed) continue;
      std::string names;
      for (const WaveRewardConfig* reward : circle) names += reward->Path() + " needs ";
      Assets::RefuseValue(
          &condition.prerequisiteReward, fmt::format("waveRewardPrerequisites.{}.prerequisiteReward", i),
          fmt::format("the prerequisites run in a circle, so none can be offered: {}{}", names, Path()));
    }
    if (IsBackward(*this, *needed)) {
      Assets::RefuseValue(&level, "level",
                          fmt::format("{} is a step of a chain that needs {}, whose level is {}; a step comes after "
                                      "the one it needs",
                                      level, needed->Path(), needed->level));
    }
  }
}

namespace {

/// A reward's card shows its icon and gives what its aspects give: one that shows a rune's icon and gives another rune
/// puts on the hero a rune that the player did not pick. Of the two, the one that the reward's name and title say less
/// is the slip.
void CheckRuneRewardsShowTheirRune() {
  std::vector<const RuneConfig*> runes;
  for (const Asset* asset : Assets::Loaded()) {
    if (const auto* rune = dynamic_cast<const RuneConfig*>(asset)) runes.push_back(rune);
  }
  for (const Asset* asset : Assets::Loaded()) {
    const auto* reward = dynamic_cast<const WaveRewardConfig*>(asset);
    if (!reward || !reward->icon) continue;
    const LevelAspects& aspects = reward->aspectContainer.levelAspects;
    for (std::size_t i = 0; i < aspects.size(); ++i) {
      const auto* giver = dynamic_cast<const IGivesRune*>(aspects[i].get());
      const RuneConfig* given = giver ? giver->Rune() : nullptr;
      if (!given || given->Icon() == reward->icon) continue;
      const auto shown = std::ranges::find(runes, reward->icon, &RuneConfig::Icon);
      if (shown == runes.end()) continue;
      const std::string says = reward->Name() + " " + reward->title.Key();
      const int givenSaid = HowWellNameSays(says, given->Name());
      const int shownSaid = HowWellNameSays(says, (*shown)->Name());
      if (givenSaid < shownSaid) {
        Assets::RefuseValue(&giver->Rune(), fmt::format("aspectContainer.levelAspects.{}.runeConfig", i),
                            fmt::format("the reward gives {}, but its card shows the icon of {}, which its name and "
                                        "title say",
                                        given->Path(), (*shown)->Path()));
      }
      Assets::RefuseValue(&reward->icon, "icon",
                          fmt::format("the card shows the icon of {}, but the reward gives {}{}", (*shown)->Path(),
                                      given->Path(), givenSaid > shownSaid ? ", which its name and title say" : ""));
    }
  }
}

/// A reward that upgrades a rune which no reward hands the hero upgrades nothing on the field: as the rune's first
/// reward given its greater one's upgrade in place of the rune.
void CheckUpgradedRunesAreGiven() {
  std::vector<const WaveRewardConfig*> rewards;
  std::vector<const RuneConfig*> runes;
  for (const Asset* asset : Assets::Loaded()) {
    if (const auto* reward = dynamic_cast<const WaveRewardConfig*>(asset)) rewards.push_back(reward);
    if (const auto* rune = dynamic_cast<const RuneConfig*>(asset)) runes.push_back(rune);
  }
  const auto isGiven = [&](const RuneConfig* rune) {
    return std::ranges::any_of(rewards, [&](const WaveRewardConfig* reward) {
      return std::ranges::any_of(reward->aspectContainer.levelAspects, [&](const auto& aspect) {
        const auto* giver = dynamic_cast<const IGivesRune*>(aspect.get());
        return giver && !dynamic_cast<const ISetsRuneLevel*>(aspect.get()) && giver->Rune() == rune;
      });
    });
  };
  for (const WaveRewardConfig* reward : rewards) {
    const LevelAspects& aspects = reward->aspectContainer.levelAspects;
    for (std::size_t i = 0; i < aspects.size(); ++i) {
      const auto* setter = dynamic_cast<const ISetsRuneLevel*>(aspects[i].get());
      if (!setter || !setter->Rune() || isGiven(setter->Rune())) continue;
      const RuneConfig* upgraded = setter->Rune();
      const auto shown = std::ranges::find(runes, reward->icon, &RuneConfig::Icon);
      Assets::RefuseValue(
          &setter->Rune(), fmt::format("aspectContainer.levelAspects.{}.runeConfig", i),
          fmt::format("the reward upgrades {}, which no reward hands the hero with "
                      "AddRuneToCarryToHero, so that picking it changes nothing{}",
                      upgraded->Path(),
                      shown == runes.end() ? "" : fmt::format("; its card shows {}", (*shown)->Path())));
    }
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckRuneRewardsShowTheirRune);
REGISTER_CONTENT_CHECK(CheckUpgradedRunesAreGiven);

void WaveRewardSet::OnLoaded() {
  if (Contains(set, nullptr)) throw ContentError("the set has an empty entry");
}

const WaveRewardSet* WaveRewardsSetContainer::TryGetSet(int index) const {
  return setList.empty() ? nullptr : setList[static_cast<std::size_t>(index) % setList.size()];
}

}  // namespace ingame
