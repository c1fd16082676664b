// What a level's tutorials and their steps can wait for.

#include <fmt/format.h>

#include <set>

#include "app/level/LevelConfig.h"
#include "app/level/LevelExtensions.h"
#include "app/level/Waves.h"
#include "app/units/BuildingConfigs.h"
#include "app/units/ComparisonType.h"
#include "app/units/MonsterConfigs.h"
#include "app/units/UnitConfig.h"
#include "engine/assets/Documents.h"
#include "engine/scene/TreeLoader.h"
#include "ingame/dialogue/DialogueConfig.h"
#include "ingame/dialogue/Events.h"
#include "ingame/npcs/Events.h"
#include "ingame/npcs/Npc.h"
#include "ingame/runes/Events.h"
#include "ingame/runes/RuneConfig.h"
#include "ingame/tutorial/TutorialService.h"
#include "ingame/units/Events.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitService.h"
#include "ingame/wave_rewards/WaveRewardConfig.h"
#include "ingame/waves/Events.h"
#include "ingame/waves/WaveService.h"
#include "ingame/wood/Events.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace ingame {
namespace {

bool IsAnyOf(const UnitController& unit, const std::vector<const UnitConfig*>& configs) {
  return std::ranges::count(configs, unit.BaseConfig().UnitId(), &UnitConfig::UnitId) > 0;
}

/// A condition of a level's tutorials that listens for one event.
template <class Base, IEvent Event>
class LevelCondition : public EventCondition<Base, Event>, public IInGameContext {};

/// The hero has talked to the character of the config.
template <class Base>
class NpcCondition : public LevelCondition<Base, NpcInteractedEvent> {
 protected:
  bool IsMetBy(const NpcInteractedEvent& event) final { return npcConfig && event.NpcConfig->ID() == npcConfig->ID(); }

  const NpcConfig* npcConfig = nullptr;
};

/// Looks as the build time before the first wave begins, and so never in a level that is resumed later on.
class FirstBuildTimeCondition : public TutorialStartCondition {
  void StartCheckingCondition() final { _waves.Listen({this, &FirstBuildTimeCondition::HandleWaveState}); }
  void StopCheckingCondition() final { _waves.Stop(); }

  void HandleWaveState(const WaveStateChangedEvent& event) {
    if (event.WaveState == WaveState::BuildTime && event.WaveIndex <= 1) ReportIfMet();
  }

  EventListener<WaveStateChangedEvent> _waves;
};

}  // namespace

// These start a tutorial.

/// The build time before the first wave of one level.
class LevelConfigStartCondition final : public FirstBuildTimeCondition {
 public:
  const LevelConfig* Level() const { return levelConfigToUse; }
  const LevelConfig* const& LevelField() const { return levelConfigToUse; }

 private:
  bool CanStart() const override { return LevelExtensions::LastStartedLevelConfig() == levelConfigToUse; }

  const LevelConfig* levelConfigToUse = nullptr;

  FIELDS(levelConfigToUse)
};

/// Levels count from 1.
class LevelStartCondition final : public FirstBuildTimeCondition, public IReachedInMode {
  GameModeId ReachedModeId() const override { return gameModeId; }

  /// A level of the mode must be between both ends.
  void CheckReach(const GameModeBase& mode) const override {
    const auto levelCount = static_cast<double>(mode.Levels().size());
    if (minLevel > levelCount) {
      Assets::RefuseValue(
          &minLevel, "minLevel",
          fmt::format("{}; the levels of {} count from 1", OutOfBounds(minLevel, 0, levelCount), mode.Path()));
    }
    const double lowest = std::max(minLevel, 1);
    if (hasMaxLevel && (maxLevel < lowest || maxLevel > levelCount)) {
      Assets::RefuseValue(
          &maxLevel, "maxLevel",
          fmt::format("{}; the levels of {} count from 1",
                      OutOfBounds(maxLevel, lowest, levelCount, minLevel >= 1 ? "minLevel" : ""), mode.Path()));
    }
  }

  bool CanStart() const override {
    const IGameMode* mode = LevelExtensions::LastStartedGameMode();
    if (!mode || mode->GetGameModeId() != gameModeId) return false;

    const int level = mode->LastStartedLevelIndex() + 1;
    return level >= minLevel && (!hasMaxLevel || level <= maxLevel);
  }

  GameModeId gameModeId = GameModeId::Main;
  int minLevel = 0;
  bool hasMaxLevel = false;
  int maxLevel = 0;

  FIELDS(gameModeId, Within(minLevel, 0, 1000), hasMaxLevel, Within(Required(maxLevel, hasMaxLevel), 0, 1000))
};

/// Looks whenever the amount changes.
class WoodAmountStartCondition final : public TutorialStartCondition {
  void StartCheckingCondition() override { _changes.Listen({this, &WoodAmountStartCondition::HandleChange}); }
  void StopCheckingCondition() override { _changes.Stop(); }
  bool CanStart() const override {
    return Compare(_currentWoodAmount, comparisonType, targetWoodAmount).value_or(false);
  }

  void HandleChange(const ResourceAmountChangedEvent& event) {
    if (event.ResourceType != InGameResourceType::Wood) return;
    _currentWoodAmount = event.ResourceAmount;
    ReportIfMet();
  }

  ComparisonType comparisonType = ComparisonType::Less;
  int targetWoodAmount = 0;
  int _currentWoodAmount = 0;
  EventListener<ResourceAmountChangedEvent> _changes;

  FIELDS(comparisonType, Within(targetWoodAmount, 0, app::MaxWood))
};

// These start a step.

/// The wood held compares with an amount as it says.
class OwnedWoodAmount final : public LevelCondition<BaseStartCondition, ResourceAmountChangedEvent> {
  bool IsMetBy(const ResourceAmountChangedEvent& event) override {
    const std::optional<bool> holds = Compare(event.ResourceAmount, comparisonType, targetWoodAmount);
    if (!holds) Logger::LogError(this, "Unknown comparison " + EnumName(comparisonType));
    return holds.value_or(false);
  }

  ComparisonType comparisonType = ComparisonType::Less;
  int targetWoodAmount = 0;

  FIELDS(comparisonType, Within(targetWoodAmount, 0, app::MaxWood))
};

/// Without a filter, placing a rune meets it too.
class RunePicked final : public LevelCondition<BaseStartCondition, HeroRuneCarryStatusChangedEvent> {
  bool IsMetBy(const HeroRuneCarryStatusChangedEvent& event) override {
    return !runeToFilter || event.RuneConfig == runeToFilter;
  }

  const RuneConfig* runeToFilter = nullptr;

  FIELDS(runeToFilter)
};

/// That many units of one side have come into play.
class UnitSpawn final : public LevelCondition<BaseStartCondition, UnitSpawnedEvent> {
  void Reset() override { _spawnedCount = 0; }

  bool IsMetBy(const UnitSpawnedEvent& event) override {
    return event.Unit->Faction() == faction && ++_spawnedCount >= spawnCount;
  }

  Faction faction = Faction::Heroes;
  int spawnCount = 0;
  int _spawnedCount = 0;

  FIELDS(faction, Within(spawnCount, 0, 1000))
};

/// A wave reward has been picked, or that one if it names one.
class WaveRewardSelected final : public LevelCondition<BaseStartCondition, WaveRewardSelectedEvent> {
  // The event carries a copy of the reward.
  bool IsMetBy(const WaveRewardSelectedEvent& event) override {
    return !waveRewardToFilter || &event.WaveRewardConfig->Original() == waveRewardToFilter;
  }

  const WaveRewardConfig* waveRewardToFilter = nullptr;

  FIELDS(waveRewardToFilter)
};

// These complete a step.

/// That dialogue has ended.
class DialogueComplete final : public LevelCondition<BaseCompleteCondition, DialogueCompletedEvent> {
  bool IsMetBy(const DialogueCompletedEvent& event) override { return event.DialogueConfig == dialogueConfig; }
  // Only a step's ShowDialogue runs a dialogue.
  Shown AwaitsShown() const override { return {dialogueConfig, "dialogueConfig"}; }

  const DialogueConfig* dialogueConfig = nullptr;

  FIELDS(dialogueConfig)
};

/// The hero has given the rune that it carried to a tower.
class HeroAttachedRune final : public LevelCondition<BaseCompleteCondition, HeroRuneCarryStatusChangedEvent> {
  bool IsMetBy(const HeroRuneCarryStatusChangedEvent& event) override { return !event.IsCarrying(); }
};

/// Counts those of the wave that are alive or yet to come.
class MonstersLeft final : public LevelCondition<BaseCompleteCondition, UnitDiedEvent> {
  bool IsMetBy(const UnitDiedEvent&) override { return _waveService->MonstersLeft() <= countToWait; }

  int countToWait = 0;
  InGameServiceField<WaveService> _waveService;

  FIELDS(Within(countToWait, 0, 100000))
};

/// The hero has talked to a character.
class NpcInteraction final : public NpcCondition<BaseCompleteCondition> {
  FIELDS(npcConfig)
};

/// That many units have come into play, of the listed configs if it filters.
class UnitSpawned final : public LevelCondition<BaseCompleteCondition, UnitSpawnedEvent> {
 public:
  /// The units it waits for, if it filters.
  const std::vector<const UnitConfig*>* AwaitedUnits() const { return useFilter ? &unitsToFilter : nullptr; }

 private:
  void Reset() override { _currentCount = 0; }

  bool IsMetBy(const UnitSpawnedEvent& event) override {
    if (!useFilter || IsAnyOf(*event.Unit, unitsToFilter)) ++_currentCount;
    return _currentCount >= count;
  }

  bool useFilter = false;
  std::vector<const UnitConfig*> unitsToFilter;
  int count = 1;
  int _currentCount = 0;

  FIELDS(useFilter, unitsToFilter, Within(count, 0, 1000))
};

// These skip a step.

/// Looks once, as its step starts: the player has done already what the step would ask.
class UnitExists final : public BaseSkipCondition, public IInGameContext {
  enum class FilterType { UnitConfig, UnitCategoryId };

 public:
  /// The units it looks for, if it names units.
  const std::vector<const UnitConfig*>* AwaitedUnits() const {
    return unitFilterType == FilterType::UnitConfig ? &unitsConfigsToFilter : nullptr;
  }

 private:
  void StartChecking() override {
    const UnitList units = InGameServiceField<UnitService>()->AllActiveUnits();
    const auto matches = [this](const UnitController* unit) { return Matches(*unit); };
    if (std::ranges::count_if(units, matches) >= count) ConditionMet();
  }

  bool Matches(const UnitController& unit) const {
    if (unitFilterType == FilterType::UnitConfig) return IsAnyOf(unit, unitsConfigsToFilter);
    return Contains(unitCategoriesToFilter, unit.CategoryId());
  }

  FilterType unitFilterType = FilterType::UnitConfig;
  std::vector<const UnitConfig*> unitsConfigsToFilter;
  std::vector<app::UnitCategoryName> unitCategoriesToFilter;
  int count = 1;

  FIELDS_WITH(BaseSkipCondition, unitFilterType, unitsConfigsToFilter, unitCategoriesToFilter, Within(count, 0, 1000))
};

namespace SkipCondition {

/// Also looks as its step starts: a hero who met the NPC during an earlier step, while a dialogue ran, can't meet him
/// again, and is not to be sent to him.
class NpcInteraction final : public BaseSkipCondition, public IInGameContext {
  void StartChecking() override {
    const BaseNpc* npc = npcConfig ? InGameServiceField<NpcService>()->TryFindNpc(*npcConfig) : nullptr;
    if (npc && npc->HasBeenInteractedWith()) return ConditionMet();
    _interactions.Listen({this, &NpcInteraction::HandleInteraction});
  }

  void Dispose() override { _interactions.Stop(); }

  void HandleInteraction(const NpcInteractedEvent& event) {
    if (npcConfig && event.NpcConfig->ID() == npcConfig->ID()) ConditionMet();
  }

  const NpcConfig* npcConfig = nullptr;
  EventListener<NpcInteractedEvent> _interactions;

  FIELDS_WITH(BaseSkipCondition, npcConfig)
};

}  // namespace SkipCondition

namespace {

/// A level's tutorial finds the characters that its steps name among those that its level places: one that the level
/// of its `levelConfigToUse` does not place leaves the step waiting for ever, and the tutorial with it.
void CheckLevelTutorialsMeetTheirCharacters() {
  std::vector<std::string> faults;
  for (const Asset* asset : Assets::Loaded()) {
    const auto* tutorial = dynamic_cast<const TutorialConfig*>(asset);
    if (!tutorial) continue;
    for (const auto& condition : tutorial->StartConditions()) {
      const auto* start = dynamic_cast<const LevelConfigStartCondition*>(condition.get());
      const LevelConfig* level = start ? start->Level() : nullptr;
      if (!level) continue;
      std::set<std::string, std::less<>> placed;
      if (level->levelData.decorationContainer) {
        for (const BaseNpc* npc :
             level->levelData.decorationContainer->GetComponentsInChildren<BaseNpc>(/*includeInactive=*/true)) {
          placed.insert(AuthoredNpcId(*npc));
        }
      }
      std::set<std::string, std::less<>> missing;
      for (const TutorialStepBase* step : tutorial->Steps()) {
        for (const Object* part : step->Parts()) {
          const auto field = Types::Of(*part).fields(*part).Find("npcConfig");
          const NpcConfig* const* npc = field ? field->As<const NpcConfig*>() : nullptr;
          if (npc && *npc && !placed.contains((*npc)->ID())) missing.insert((*npc)->Path());
        }
      }
      if (missing.empty()) continue;
      // A decoration that extends a template of another kind than the character's is that "extends"'s fault: with
      // one beside it, the decoration names the character.
      if (level->levelData.decorationContainer) {
        const std::function<bool(const Json&)> names = [&](const Json& json) {
          if (json.IsString()) return missing.contains(json.AsString());
          if (json.IsArray()) return std::ranges::any_of(json.AsArray(), names);
          return json.IsObject() &&
                 std::ranges::any_of(json.AsObject(), [&](const auto& member) { return names(member.second); });
        };
        TreeLoader::ThrowIfMadeOfAnotherKind(*level->levelData.decorationContainer, names,
                                             fmt::format("{} places no character {}, whom the steps of {} wait for",
                                                         level->Path(), fmt::join(missing, " or "), tutorial->Path()));
      }
      const JsonPlace* place = PlaceOfValue(&start->LevelField());
      faults.push_back(fmt::format("{}: {} places no character {}, whom the tutorial's steps wait for",
                                   place ? Documents::Describe(*place) : tutorial->Path(), level->Path(),
                                   fmt::join(missing, " or ")));
    }
  }
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

/// The units that a step waits to see built or coming, with the field that names them.
std::vector<std::pair<const std::vector<const UnitConfig*>*, std::string_view>> AwaitedUnits(
    const TutorialStepBase& step) {
  std::vector<std::pair<const std::vector<const UnitConfig*>*, std::string_view>> awaited;
  for (const Object* part : step.Parts()) {
    if (const auto* spawned = dynamic_cast<const UnitSpawned*>(part); spawned && spawned->AwaitedUnits()) {
      awaited.emplace_back(spawned->AwaitedUnits(), "unitsToFilter");
    }
    if (const auto* exists = dynamic_cast<const UnitExists*>(part); exists && exists->AwaitedUnits()) {
      awaited.emplace_back(exists->AwaitedUnits(), "unitsConfigsToFilter");
    }
  }
  return awaited;
}

/// Whether a step waits for a wave to end, after which there is the wave's wood.
bool WaitsForWaveEnd(const TutorialStepBase& step) {
  return std::ranges::any_of(step.Parts(), [](const Object* part) {
    return dynamic_cast<const MonstersLeft*>(part) || dynamic_cast<const WaveRewardSelected*>(part);
  });
}

/// A level's tutorial waits only for buildings and monsters that its level can make by then: a building that a spot
/// offers, or the upgrade of one that an earlier step waited for, and a monster that a wave sends. One past them (the
/// upgraded tower where the first is to be built) leaves the step waiting for ever, and a line to one points nowhere.
/// A building that a step waits for before any step waits for a wave to end is paid with the level's starting wood
/// alone: the cheapest of them must cost no more, or the step asks for what cannot be done until a wave has ended.
void CheckLevelTutorialsAwaitUnitsOfTheirLevel() {
  for (const Asset* asset : Assets::Loaded()) {
    const auto* tutorial = dynamic_cast<const TutorialConfig*>(asset);
    if (!tutorial || &tutorial->Original() != tutorial) continue;
    for (const auto& condition : tutorial->StartConditions()) {
      const auto* start = dynamic_cast<const LevelConfigStartCondition*>(condition.get());
      const LevelConfig* level = start ? start->Level() : nullptr;
      if (!level) continue;
      std::set<std::string, std::less<>> makes;
      std::set<std::string, std::less<>> monsters;
      for (const BuildingSpotData& spot : level->levelData.buildingSpotDataList) {
        if (spot.buildingConfig) makes.insert(spot.buildingConfig->UnitId());
      }
      for (const Wave& wave : level->waves) {
        for (const WaveLane& lane : wave.lanes) {
          for (const BaseMonsterConfig* monster : lane.Monsters()) monsters.insert(monster->UnitId());
        }
      }
      // A building's upgrade is known from either side, so that a slip in one is told there alone.
      std::set<std::string, std::less<>> awaitedBefore;
      const auto isMade = [&](const BuildingConfig& building) {
        return makes.contains(building.UnitId()) ||
               (building.PreviousUpgrade() && awaitedBefore.contains(building.PreviousUpgrade()->UnitId()));
      };
      bool isFirstWave = true;
      for (std::size_t index = 0; const TutorialStepBase* step : tutorial->Steps()) {
        std::vector<const BuildingConfig*> awaitedBuildings;
        for (const auto& [units, field] : AwaitedUnits(*step)) {
          for (const UnitConfig* unit : *units) {
            if (!unit) continue;
            const auto* building = dynamic_cast<const BuildingConfig*>(unit);
            const bool isMonster = dynamic_cast<const BaseMonsterConfig*>(unit) != nullptr;
            if (building) awaitedBuildings.push_back(building);
            if (building && !dynamic_cast<const TownHouseConfig*>(unit) && !isMade(*building)) {
              Assets::RefuseValue(units, field,
                                  fmt::format("{} is not built in {} by then: no spot of it offers it, nor is it the "
                                              "upgrade of a building that an earlier step waits for",
                                              unit->Path(), level->Path()));
            }
            if (isMonster && !monsters.contains(unit->UnitId())) {
              Assets::RefuseValue(
                  units, field,
                  fmt::format("{} never comes in {}: none of its waves sends it", unit->Path(), level->Path()));
            }
          }
        }
        // A logic that leads to a unit by its id, as a dotted line, leads nowhere while the level has none.
        for (const Object* part : step->Parts()) {
          const auto field = Types::Of(*part).fields(*part).Find("unitId");
          const app::UnitName* id = field ? field->As<app::UnitName>() : nullptr;
          if (!id || id->empty()) continue;
          for (const UnitConfig* unit : Assets::LoadAll<UnitConfig>("config/units")) {
            if (unit->UnitId() != *id) continue;
            const auto* building = dynamic_cast<const BuildingConfig*>(unit);
            if (building && !dynamic_cast<const TownHouseConfig*>(unit) && !isMade(*building)) {
              Assets::RefuseValue(id, "unitId",
                                  fmt::format("\"{}\" ({}) is not built in {} by then, so nothing is there to lead to: "
                                              "no spot of it offers it, nor is it the upgrade of a building that an "
                                              "earlier step waits for",
                                              *id, unit->Path(), level->Path()));
            }
            if (dynamic_cast<const BaseMonsterConfig*>(unit) && !monsters.contains(*id)) {
              Assets::RefuseValue(id, "unitId",
                                  fmt::format("\"{}\" ({}) never comes in {}, so nothing is there to lead to: none of "
                                              "its waves sends it",
                                              *id, unit->Path(), level->Path()));
            }
          }
        }
        const BuildingConfig* cheapest = nullptr;
        for (const Object* part : step->Parts()) {
          const auto* spawned = dynamic_cast<const UnitSpawned*>(part);
          for (const UnitConfig* unit :
               spawned && spawned->AwaitedUnits() ? *spawned->AwaitedUnits() : std::vector<const UnitConfig*>()) {
            const auto* building = dynamic_cast<const BuildingConfig*>(unit);
            if (building && !dynamic_cast<const TownHouseConfig*>(unit) &&
                (!cheapest || building->Cost() < cheapest->Cost()))
              cheapest = building;
          }
        }
        if (isFirstWave && cheapest && cheapest->Cost() > level->initialResources) {
          Assets::RefuseValue(
              &level->initialResources, "initialResources",
              fmt::format("{} wood, and step {} of {} asks before any wave has ended for {}, which "
                          "costs {}: the player cannot do it until a wave's wood comes",
                          level->initialResources, index, tutorial->Path(), cheapest->Path(), cheapest->Cost()));
        }
        isFirstWave = isFirstWave && !WaitsForWaveEnd(*step);
        for (const BuildingConfig* building : awaitedBuildings) {
          awaitedBefore.insert(building->UnitId());
          if (building->NextUpgrade()) makes.insert(building->NextUpgrade()->UnitId());
        }
        ++index;
      }
    }
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckLevelTutorialsMeetTheirCharacters);
REGISTER_CONTENT_CHECK(CheckLevelTutorialsAwaitUnitsOfTheirLevel);

REGISTER_TYPE(LevelConfigStartCondition, LevelStartCondition, WoodAmountStartCondition);
REGISTER_TYPE(OwnedWoodAmount, RunePicked, UnitSpawn, WaveRewardSelected);
REGISTER_TYPE(DialogueComplete, HeroAttachedRune, MonstersLeft, NpcInteraction, UnitSpawned);
REGISTER_TYPE(UnitExists, SkipCondition::NpcInteraction);

}  // namespace ingame
