/*
 * Keeps each stat block's current values in step with the patches on it. Initialize copies the
 * authored values into the current ones, and has to run before the first patch. Patch works out
 * what a patch adds, applies it and records the amount; Unpatch takes out that recorded amount
 * rather than working it out again, since clamping or later patches may have changed what the same
 * patch would add now.
 */
#include "app/units/StatBlocks.h"

#include "sdk/extensions/Collections.h"
#include "sdk/extensions/Helpers.h"

namespace app {
namespace {

/// A bonus can cancel the damage, but never turn it into healing.
const Vec2 DamageBonusLimits{-1.f, std::numeric_limits<float>::max()};

}  // namespace

void AttackConfig::Initialize() {
  // Old records go together with the values they describe, or a later Unpatch would subtract an
  // amount that the fresh values never received.
  _applied.Clear();
  _damage = static_cast<float>(damage);
  _bonusPercentage = 0.f;
  _range = range;
  _cooldown = cooldown;
  _criticalChance = criticalChance;
  _criticalDamagePercent = criticalDamagePercent;
}

void AttackConfig::Patch(const AttackConfigPatch& patch) {
  AppliedAttackPatchValue* added = _applied.Add(patch);
  if (!added) return;

  // Percentages are of the authored damage, so patches do not compound: with damage 20, adding 5
  // and 0.5 gives 5 + 10 = 15, whatever came before.
  added->damage = static_cast<float>(patch.damageToAdd) + patch.baseDamagePercentToAdd * static_cast<float>(damage);
  // Only the part that fits within the limits is recorded. At -0.7, a patch of -0.5 adds just
  // -0.3, and Unpatch gives back 0.3.
  added->bonusDamagePercentage = AddToClampedValue(_bonusPercentage, patch.damagePercentageToAdd, DamageBonusLimits);
  added->range = range * patch.rangePercentageToAdd;
  // Held as a positive reduction, hence the signs opposite to the other stats here and in Unpatch.
  added->cooldown = cooldown * patch.cooldownPercentageToReduce;
  added->criticalChance = patch.critChancePercentToAdd;
  added->criticalDamagePercent = patch.critDamagePercentToAdd;

  _damage += added->damage;
  _range += added->range;
  _cooldown -= added->cooldown;
  _criticalChance += added->criticalChance;
  _criticalDamagePercent += added->criticalDamagePercent;
  rotatingOrbs.insert(rotatingOrbs.end(), patch.rotatingOrbs.begin(), patch.rotatingOrbs.end());
}

void AttackConfig::Unpatch(const AttackConfigPatch& patch) {
  const auto added = _applied.Take(patch);
  if (!added) return;
  // Take has already removed this patch's record, so empty means that it was the last one.
  if (_applied.IsEmpty()) return Initialize();

  _damage -= added->damage;
  _bonusPercentage -= added->bonusDamagePercentage;
  _range -= added->range;
  _cooldown += added->cooldown;
  _criticalChance -= added->criticalChance;
  _criticalDamagePercent -= added->criticalDamagePercent;
}

void DefenceConfig::Initialize() {
  _applied.Clear();
  _resistances.clear();
  _dodgeChance = dodgeChance;
  _blockChance = blockChance;
  _blockPercentage = blockPercentage;
  _receivedDamageCapPercent = receivedDamageCapPercent;
  _timeToReceiveNextDamage = timeToReceiveNextDamage;
}

void DefenceConfig::Patch(const DefenceConfigPatch& patch) {
  AppliedDefencePatchValue* added = _applied.Add(patch);
  if (!added) return;

  added->increasedDodgeChance = AddTo01ClampedValue(_dodgeChance, patch.dodgeChanceToIncrease);
  added->increasedBlockChance = AddTo01ClampedValue(_blockChance, patch.blockChanceToIncrease);
  added->increasedBlockPercentage = AddTo01ClampedValue(_blockPercentage, patch.blockPercentageToIncrease);
  added->increasedReceivedDamageCapPercent =
      AddTo01ClampedValue(_receivedDamageCapPercent, patch.receivedDamageCapPercentToIncrease);
  // Not clamped, unlike the four above, so the patch's own figure can be recorded.
  added->increasedTimeToReceiveNextDamage = patch.timeToReceiveNextDamageToIncrease;
  _timeToReceiveNextDamage += added->increasedTimeToReceiveNextDamage;

  for (const ResistanceSetting& setting : patch.resistanceSettingsToAdd) {
    added->addedResistanceSettings.push_back(AddResistance(setting));
  }
}

void DefenceConfig::Unpatch(const DefenceConfigPatch& patch) {
  const auto added = _applied.Take(patch);
  if (!added) return;
  if (_applied.IsEmpty()) return Initialize();

  _dodgeChance -= added->increasedDodgeChance;
  _blockChance -= added->increasedBlockChance;
  _blockPercentage -= added->increasedBlockPercentage;
  _receivedDamageCapPercent -= added->increasedReceivedDamageCapPercent;
  _timeToReceiveNextDamage -= added->increasedTimeToReceiveNextDamage;
  for (const AddedResistance& resistance : added->addedResistanceSettings) RemoveResistance(resistance);
}

// Follows the order of the held resistances, not of the attacker's categories, and does not
// combine several matches.
std::optional<float> DefenceConfig::IsResistantTo(std::span<const ResistanceCategory> attackerCategories) const {
  for (const auto& [category, percent] : _resistances) {
    if (Contains(attackerCategories, category)) return percent;
  }
  return std::nullopt;
}

// Keeps one entry for each category and returns what was really added: 0.9 onto a held 0.3 stops
// at 1 and returns 0.7.
AddedResistance DefenceConfig::AddResistance(const ResistanceSetting& setting) {
  const auto held = std::ranges::find(_resistances, setting.resistanceCategory, &ResistanceSetting::resistanceCategory);
  if (held != _resistances.end()) {
    return {setting.resistanceCategory, AddTo01ClampedValue(held->resistancePercent, setting.resistancePercent)};
  }

  // The first of a category is taken as it is, unclamped.
  _resistances.push_back(setting);
  return {setting.resistanceCategory, setting.resistancePercent};
}

void DefenceConfig::RemoveResistance(const AddedResistance& added) {
  const auto held = std::ranges::find(_resistances, added.resistanceCategory, &ResistanceSetting::resistanceCategory);
  if (held == _resistances.end()) {
    // The entry may have been erased at zero while a reduction was still applied. Say 0.3 is
    // reduced by 0.3, then raised by 0.2: removing the raise erases the entry, and removing the
    // reduction must bring 0.3 back.
    if (added.amount < 0.f) _resistances.push_back({added.resistanceCategory, -added.amount});
    return;
  }

  AddTo01ClampedValue(held->resistancePercent, -added.amount);
  // An entry left at zero would still match in IsResistantTo and hide a later one.
  if (held->resistancePercent <= 0.f) _resistances.erase(held);
}

void HealthConfig::Initialize() {
  _applied.Clear();
  _baseHealth = static_cast<float>(maxHealth);
  _bonusPercentage = 0.f;
  _healPerWavePercentage = healPerWavePercentage;
}

void HealthConfig::Patch(const HealthConfigPatch& patch) {
  AppliedHealthPatchValue* added = _applied.Add(patch);
  if (!added) return;

  added->health = patch.baseHealthAmountToIncrease;
  added->healthPercentage = patch.baseHealthPercentageToIncrease;
  added->addedHealPerWavePercentage = AddTo01ClampedValue(_healPerWavePercentage, patch.healAmountPerWaveToAdd);
  // Flat health joins the base, so the bonus covers it too: 100 + 20 with a bonus of 0.25 gives
  // 150.
  _baseHealth += static_cast<float>(added->health);
  _bonusPercentage += added->healthPercentage;
}

void HealthConfig::Unpatch(const HealthConfigPatch& patch) {
  const auto added = _applied.Take(patch);
  if (!added) return;
  if (_applied.IsEmpty()) return Initialize();

  _baseHealth -= static_cast<float>(added->health);
  _bonusPercentage -= added->healthPercentage;
  _healPerWavePercentage -= added->addedHealPerWavePercentage;
}

void MovementConfig::Initialize() {
  _applied.Clear();
  _speed = speed;
}

void MovementConfig::Patch(const MovementConfigPatch& patch) {
  AppliedMovementPatchValue* added = _applied.Add(patch);
  if (!added) return;

  // The percentage is of the current speed, so here patches do compound: from 4, two of 0.5 add 2
  // and then 3, making 9. Removing the first then takes off its recorded 2, leaving 7.
  added->speed = patch.movementSpeedValueToAdd + _speed * patch.movementSpeedPercentToAdd;
  _speed += added->speed;
}

void MovementConfig::Unpatch(const MovementConfigPatch& patch) {
  const auto added = _applied.Take(patch);
  if (!added) return;
  if (_applied.IsEmpty()) return Initialize();

  _speed -= added->speed;
}

}  // namespace app
