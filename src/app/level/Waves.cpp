/*
 * Works out how long a wave lasts, its hit points and damage, its monsters and its picture.
 * Nothing is stored: each call adds up afresh from step through group and lane to wave. Within a
 * lane time adds up, but lanes run at once, so only their hit points and damage are summed.
 */
#include "app/level/Waves.h"

#include "app/level/Sum.h"
#include "app/units/MonsterConfigs.h"
#include "engine/render/Sprite.h"

namespace app {
namespace {

/// A monster with more is not meant to be killed.
constexpr int MaxCountedHealth = 999'999'999;

}  // namespace

REGISTER_TYPE(WavePreviewConfig, SpawnLocatorConfig, MonsterGroupConfig);
FOLDER_HOLDS("config/spawn-locators", SpawnLocatorConfig);  // a lane names its spawn point by digit

const Sprite* MonsterGroupConfig::Step::Preview() const { return monsterConfig ? monsterConfig->Icon() : nullptr; }

float MonsterGroupConfig::Step::Duration() const {
  // The delay plus the gaps between monsters: delay 2, count 4 and interval 1.5 give 2 + 3 * 1.5 =
  // 6.5. The max keeps a count of 0 from taking an interval off.
  return delay + interval * static_cast<float>(std::max(count - 1, 0));
}

int MonsterGroupConfig::Step::HitPoints() const {
  if (!monsterConfig || monsterConfig->IsInvincible() || monsterConfig->MaxHealth() > MaxCountedHealth) return 0;
  return count * monsterConfig->MaxHealth();
}

int MonsterGroupConfig::Step::Damage() const {
  return monsterConfig && !monsterConfig->IsPacifist() ? count * monsterConfig->CurrentDamage() : 0;
}

float MonsterGroupConfig::Duration() const { return Sum(steps, &Step::Duration); }
int MonsterGroupConfig::HitPoints() const { return Sum(steps, &Step::HitPoints); }
int MonsterGroupConfig::Damage() const { return Sum(steps, &Step::Damage); }

const Sprite* WaveLane::WavePreview() const {
  if (wavePreviewOverride) return wavePreviewOverride->previewIcon;
  // Only the first group is asked, so a later group's picture never stands in for a missing one.
  if (groups.empty() || (location && location->isHidden)) return nullptr;
  return groups.front().Preview();
}

std::vector<const BaseMonsterConfig*> WaveLane::Monsters() const {
  std::vector<const BaseMonsterConfig*> monsters;
  for (const WaveGroup& group : groups) {
    if (!group.monsterGroup) continue;
    for (const MonsterGroupConfig::Step& step : group.monsterGroup->steps) {
      // Spawns() keeps null configs out of the list and a negative count out of the cast.
      if (step.Spawns()) monsters.insert(monsters.end(), static_cast<std::size_t>(step.count), step.monsterConfig);
    }
  }
  return monsters;
}

float WaveLane::Duration() const { return Sum(groups, &WaveGroup::Duration); }
int WaveLane::HitPoints() const { return Sum(groups, &WaveGroup::HitPoints); }
int WaveLane::Damage() const { return Sum(groups, &WaveGroup::Damage); }

float Wave::Duration() const {
  float longest = 0.f;
  // Lanes of 12 and 20 seconds give 20; the countdown is not part of it.
  for (const WaveLane& lane : lanes) longest = std::max(longest, lane.Duration());
  return longest;
}

int Wave::HitPoints() const { return Sum(lanes, &WaveLane::HitPoints); }
int Wave::Damage() const { return Sum(lanes, &WaveLane::Damage); }

}  // namespace app
