#pragma once

#include "app/ids/IdContainer.h"
#include "app/ids/Names.h"
#include "app/units/ConfigInstance.h"
#include "app/units/Faction.h"
#include "app/units/StatBlocks.h"

namespace engine {
class Sprite;
}

namespace ingame {
class BaseStateMachine;
class BaseTargetSelectionLogic;
class ParticleContainer;
class UnitCombatBehaviour;
class UnitController;
}  // namespace ingame

namespace app {

class HingedCombatUnitConfig;

/// Defines one kind of unit. The authored asset is never changed: each life of a unit works on a copy of its own, which
/// items, upgrades, rewards, runes and debuffs patch. Current values are meaningful only on such a copy.
class UnitConfig : public ConfigAssetInstance, public IPatchableUnit {
 public:
  void OnCreate() override;
  void OnDispose() override;
  void OnLoaded() override;
  void CheckPlayedStates(const ingame::UnitController& controller) const;
  void Check() const override;

  /// Only those who can attack flying units reach a flying one, and likewise on the ground.
  virtual bool IsFlying() const = 0;

  /// The unit category that the code takes a unit of this class to be in, as it counts heroes, monsters or towers,
  /// loses a level with a hero and aims at buildings. A config that gives another unitCategoryId is refused.
  virtual std::string_view TakenCategory() const = 0;
  /// The side that the code takes a unit of this class to be on, if it takes one: the hero, pets and buildings are the
  /// heroes'. A config that gives another faction is refused.
  std::optional<app::Faction> TakenFaction() const;

  /// Refuses a field of the stat blocks, such as isInvincible, that is set and that the code follows for other
  /// categories than this class's only.
  void RefuseFieldsOfOtherCategories() const;

  void Patch(const UnitAspectModification& modification) { modification.Patch(*this); }
  void Unpatch(const UnitAspectModification& modification) { modification.Unpatch(*this); }

  /// A copy with these modifications applied, for showing stats outside a level.
  std::shared_ptr<UnitConfig> SimulatePatch(std::span<const UnitAspectModification> modifications = {}) const;

  /// Readies the four stat blocks, and leaves the combat behaviour alone.
  void SimulateOnCreate();

  const std::string& UnitId() const { return unitId; }
  void SetBaseUnitId(std::string id) { unitId = std::move(id); }
  const std::string& UnitCategoryId() const { return unitCategoryId; }
  app::Faction Faction() const { return faction; }
  const Sprite* Icon() const { return icon; }
  ingame::UnitController* Template() const { return unitTemplate; }
  ingame::ParticleContainer* DeathParticle() const { return deathParticle; }
  const ingame::BaseStateMachine* StateMachineToInstantiate() const { return baseStateMachine; }
  ingame::BaseTargetSelectionLogic* TargetSelectionLogic() const { return targetSelectionLogic; }
  const std::vector<const HingedCombatUnitConfig*>& HingedCombatUnitConfigs() const { return hingedCombatUnitConfigs; }

  bool IsInvincible() const { return health.isInvincible; }
  int MaxHealth() const { return health.CurrentMaxHealth(); }
  int BaseHealth() const { return health.maxHealth; }
  float HealPerWavePercentage() const { return health.HealPerWavePercentage(); }
  float BaseHeathPerWavePercent() const { return health.healPerWavePercentage; }

  float DodgeChance() const { return defence.DodgeChance(); }
  float BlockChance() const { return defence.BlockChance(); }
  float BlockPercentage() const { return defence.BlockPercentage(); }
  float ReceivedDamageCapPercent() const { return defence.ReceivedDamageCapPercent(); }
  float TimeToReceiveNextDamage() const { return defence.TimeToReceiveNextDamage(); }
  const std::vector<ResistanceCategory>& ResistanceCategories() const { return defence.resistanceCategories; }

  /// The share of that attacker's damage which this unit resists, if it resists it at all.
  std::optional<float> IsResistantTo(const ingame::UnitController* attacker) const;

  bool IsStatic() const { return movement.isStatic; }
  float CurrentSpeed() const { return movement.CurrentSpeed(); }
  float BaseSpeed() const { return movement.speed; }

  bool IsPacifist() const { return attack.isPacifist; }
  bool CanAttackFlyingUnits() const { return attack.canAttackFlyingUnits; }
  bool CanAttackGroundUnits() const { return attack.canAttackGroundUnits; }
  float FirstAttackCooldown() const { return attack.firstAttackCooldown; }
  float CurrentRange() const { return attack.CurrentRange(); }
  float BaseRange() const { return attack.range; }
  float CurrentCooldown() const { return attack.CurrentCooldown(); }
  float BaseCooldown() const { return attack.cooldown; }
  float InitialAttackCooldown() const { return attack.InitialAttackCooldown(); }
  int CurrentDamage() const { return CeilToInt(attack.CurrentDamage()); }
  int BaseDamage() const { return attack.damage; }
  float DamageBonusPercent() const { return attack.DamageBonusPercentage(); }
  float CurrentCriticalChance() const { return attack.CurrentCriticalChance(); }
  float CurrentCriticalDamagePercent() const { return attack.CurrentCriticalDamagePercent(); }
  const std::vector<ingame::RotatingOrbConfig*>& OrbsToAdd() const { return attack.rotatingOrbs; }

  /// This config's own copy of its behaviour, or null. Keep the pointer for as long as an attack runs.
  std::shared_ptr<ingame::UnitCombatBehaviour> UnitCombatBehaviour() const;

  app::AttackConfig& AttackConfig() final { return attack; }
  app::HealthConfig& HealthConfig() final { return health; }
  app::DefenceConfig& DefenceConfig() final { return defence; }
  app::MovementConfig& MovementConfig() final { return movement; }
  IPatchableConfig<CombatBehaviourConfigPatch>* UnitCombatBehaviourConfig() final;

  /// Out of line, so that the kinds of config need not know the types behind these fields.
  void ListFields(FieldList& list);

 private:
  const Sprite* icon = nullptr;
  Ref<ingame::UnitController> unitTemplate;  ///< Authored as "template".
  app::Faction faction = Faction::Heroes;
  std::string unitId;
  UnitCategoryName unitCategoryId;
  app::HealthConfig health;
  app::DefenceConfig defence;
  app::AttackConfig attack;
  app::MovementConfig movement;
  ConfigInstance<ingame::UnitCombatBehaviour> combatBehaviour;
  Ref<ingame::ParticleContainer> deathParticle;
  const ingame::BaseStateMachine* baseStateMachine = nullptr;
  ingame::BaseTargetSelectionLogic* targetSelectionLogic = nullptr;
  std::vector<const HingedCombatUnitConfig*> hingedCombatUnitConfigs;
};

/// A small fighter that rides on another unit.
class HingedCombatUnitConfig final : public UnitConfig {
 public:
  bool IsFlying() const override { return false; }
  std::string_view TakenCategory() const override { return IdContainer::UnitCategory::HingedCombatUnit; }
};

}  // namespace app
