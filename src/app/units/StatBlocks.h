#pragma once

#include "app/units/Patches.h"

// The four stat blocks of a unit. Each keeps its authored values untouched, and current values that only patches
// change.
// When its last patch goes a block starts afresh, so that no rounding error is left to be rounded up to a whole point.

namespace app {

/// What the attack patches have added so far.
struct AppliedAttackPatchValue {
  float damage = 0.f;
  float bonusDamagePercentage = 0.f;
  float range = 0.f;
  float cooldown = 0.f;
  float criticalChance = 0.f;
  float criticalDamagePercent = 0.f;
};

/// Damage, range, cooldown and critical hits.
class AttackConfig final : public IPatchableConfig<AttackConfigPatch> {
 public:
  void Initialize() override;
  void Patch(const AttackConfigPatch& patch) override;

  /// Orbs that the patch brought stay.
  void Unpatch(const AttackConfigPatch& patch) override;

  float CurrentDamage() const { return _damage + _damage * _bonusPercentage; }
  float DamageBonusPercentage() const { return _bonusPercentage; }
  float CurrentRange() const { return _range; }

  /// May be zero or below.
  float CurrentCooldown() const { return _cooldown; }
  float CurrentCriticalChance() const { return _criticalChance; }
  float CurrentCriticalDamagePercent() const { return _criticalDamagePercent; }
  float InitialAttackCooldown() const { return cooldown; }

  bool isPacifist = false;
  int damage = 0;
  float range = 0.f;
  float cooldown = 0.f;
  float firstAttackCooldown = 0.f;
  bool canAttackFlyingUnits = false;
  bool canAttackGroundUnits = true;
  float criticalChance = 0.f;
  float criticalDamagePercent = 0.f;
  std::vector<ingame::RotatingOrbConfig*> rotatingOrbs;

 private:
  float _damage = 0.f;
  float _bonusPercentage = 0.f;
  float _range = 0.f;
  float _cooldown = 0.f;
  float _criticalChance = 0.f;
  float _criticalDamagePercent = 0.f;
  AppliedPatches<AttackConfig, AppliedAttackPatchValue> _applied;

  FIELDS(isPacifist, Within(damage, 0, MaxUnitDamage), Within(range, 0, 30), Within(cooldown, 0.05, 60),
         Within(firstAttackCooldown, 0, 60), canAttackFlyingUnits, canAttackGroundUnits, Within(criticalChance, 0, 1),
         Within(criticalDamagePercent, 0, 10), Distinct(rotatingOrbs))
};

/// A resistance that a patch has added.
struct AddedResistance {
  ResistanceCategory resistanceCategory = ResistanceCategory::Melee;
  float amount = 0.f;
};

/// What the defence patches have added so far.
struct AppliedDefencePatchValue {
  float increasedDodgeChance = 0.f;
  float increasedBlockChance = 0.f;
  float increasedBlockPercentage = 0.f;
  float increasedReceivedDamageCapPercent = 0.f;
  float increasedTimeToReceiveNextDamage = 0.f;
  std::vector<AddedResistance> addedResistanceSettings;
};

/// Dodging, blocking, the cap on a hit's damage, the pause between hits taken, and resistances.
class DefenceConfig final : public IPatchableConfig<DefenceConfigPatch> {
 public:
  void Initialize() override;
  void Patch(const DefenceConfigPatch& patch) override;
  void Unpatch(const DefenceConfigPatch& patch) override;

  float DodgeChance() const { return _dodgeChance; }
  float BlockChance() const { return _blockChance; }
  float BlockPercentage() const { return _blockPercentage; }
  float ReceivedDamageCapPercent() const { return _receivedDamageCapPercent; }
  float TimeToReceiveNextDamage() const { return _timeToReceiveNextDamage; }

  /// The oldest resistance against any of an attacker's categories. Resistances come only from patches.
  std::optional<float> IsResistantTo(std::span<const ResistanceCategory> attackerCategories) const;

  float dodgeChance = 0.f;
  float blockChance = 0.f;
  float blockPercentage = 0.f;
  float receivedDamageCapPercent = 0.f;  ///< The most of its maximum health that one hit takes; 0 for no cap.
  float timeToReceiveNextDamage = 0.f;
  std::vector<ResistanceCategory> resistanceCategories;  ///< What this unit counts as when it attacks.

 private:
  AddedResistance AddResistance(const ResistanceSetting& setting);
  void RemoveResistance(const AddedResistance& added);

  float _dodgeChance = 0.f;
  float _blockChance = 0.f;
  float _blockPercentage = 0.f;
  float _receivedDamageCapPercent = 0.f;
  float _timeToReceiveNextDamage = 0.f;
  std::vector<ResistanceSetting> _resistances;
  AppliedPatches<DefenceConfig, AppliedDefencePatchValue> _applied;

  FIELDS(Within(dodgeChance, 0, 1), Within(blockChance, 0, 1), Within(blockPercentage, 0, 1),
         Within(receivedDamageCapPercent, 0, 1), Within(timeToReceiveNextDamage, 0, 60), resistanceCategories)
};

/// What the health patches have added so far.
struct AppliedHealthPatchValue {
  int health = 0;
  float healthPercentage = 0.f;
  float addedHealPerWavePercentage = 0.f;
};

/// Maximum health, and the share that is healed after each wave.
class HealthConfig final : public IPatchableConfig<HealthConfigPatch> {
 public:
  void Initialize() override;
  void Patch(const HealthConfigPatch& patch) override;
  void Unpatch(const HealthConfigPatch& patch) override;

  int CurrentMaxHealth() const { return CeilToInt(_baseHealth + _baseHealth * _bonusPercentage); }
  float HealPerWavePercentage() const { return _healPerWavePercentage; }

  bool isInvincible = false;
  int maxHealth = 0;
  float healPerWavePercentage = 0.f;

 private:
  float _baseHealth = 0.f;
  float _bonusPercentage = 0.f;
  float _healPerWavePercentage = 0.f;
  AppliedPatches<HealthConfig, AppliedHealthPatchValue> _applied;

  FIELDS(isInvincible, Within(maxHealth, 1, MaxUnitHealth), Within(healPerWavePercentage, 0, 1))
};

/// What the movement patches have added so far.
struct AppliedMovementPatchValue {
  float speed = 0.f;
};

/// Speed.
class MovementConfig final : public IPatchableConfig<MovementConfigPatch> {
 public:
  void Initialize() override;
  void Patch(const MovementConfigPatch& patch) override;
  void Unpatch(const MovementConfigPatch& patch) override;

  float CurrentSpeed() const { return _speed; }

  bool isStatic = false;
  float speed = 0.f;

 private:
  float _speed = 0.f;
  AppliedPatches<MovementConfig, AppliedMovementPatchValue> _applied;

  FIELDS(isStatic, Within(speed, 0, MaxUnitSpeed))
};

}  // namespace app
