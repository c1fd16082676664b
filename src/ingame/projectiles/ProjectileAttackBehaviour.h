#pragma once

#include "app/services/ServiceField.h"
#include "app/sound/SoundId.h"
#include "ingame/combat/UnitCombatBehaviour.h"
#include "ingame/projectiles/Decorations.h"
#include "sdk/timer/Timer.h"

namespace engine {
class Sprite;
}

namespace ingame {

class ProjectileService;

/// A kind of projectile: the object that flies, and its sounds.
class ProjectileConfig final : public Asset {
 public:
  const Sprite* icon = nullptr;
  Ref<ProjectileController> projectileTemplate;
  SoundId hitSoundId;
  SoundId missSoundId;
  SoundId shootSoundId;  ///< Once for each volley.

  FIELDS(icon, projectileTemplate, hitSoundId, missSoundId, shootSoundId)
};

/// The decorations of a unit's shots, as authored and then patched.
class ProjectileHitDecorationConfig {
 public:
  void Initialize(const Asset& owner);

  /// Of several decision makers the last one wins, and the others leave the list for good.
  HitBehaviour GenerateHitBehaviour();

  void Patch(const DecorationModification& modification);
  void Unpatch(const DecorationModification& modification);

  /// Refuses a list in which no hit deals the attacker's damage, at the list.
  void RefuseDealingNoDamage(const Asset& unit, int damage) const;

 private:
  using Decorations = std::vector<BaseProjectileDecorationConfig*>;

  void AddMissing(const Decorations& decorations);
  void Remove(const Decorations& decorations);

  Decorations projectileHitBehaviourList;

  Decorations _initBehaviourList;
  Ref<const Asset> _owner;
  bool _initStateHasDecisionMaker = false;

  FIELDS(Required(projectileHitBehaviourList))
};

/// Shoots one volley, or a burst of them. Aim and target are fixed when the attack starts.
class ProjectileAttackBehaviour final : public UnitCombatBehaviour {
 public:
  void Initialize() override;
  void Execute(const AttackRequest& attack) override;
  void Cancel() override;
  void Patch(const CombatBehaviourConfigPatch& patch) override;
  void Unpatch(const CombatBehaviourConfigPatch& patch) override;
  void RefuseDealingNoDamage(const Asset& unit, int damage) const override {
    projectileHitDecorationConfig.RefuseDealingNoDamage(unit, damage);
  }

  float CurrentProjectileSpeed() const { return _currentProjectileSpeed; }
  const ProjectileConfig& Projectile() const { return *projectile; }
  BaseProjectilePattern& ProjectilePattern() const { return *projectilePattern; }
  const ingame::BurstPattern* BurstPattern() const { return burstPattern; }

 private:
  struct AppliedCombatBehaviourPatchValue {
    float addedProjectileSpeed = 0.f;
    BaseProjectilePattern* oldProjectilePattern = nullptr;
    BaseProjectilePattern* projectilePattern = nullptr;
    ingame::BurstPattern* oldBurstPattern = nullptr;
    ingame::BurstPattern* burstPattern = nullptr;
    DecorationModification decorationModification;
  };

  void OnLoaded() override;

  /// Shots outlive their shooter, and with him his copy of this behaviour, unless they share it.
  std::shared_ptr<const ProjectileAttackBehaviour> SharedBy(const UnitController& attacker) const;

  float projectileSpeed = 10.f;
  const ProjectileConfig* projectile = nullptr;
  BaseProjectilePattern* projectilePattern = nullptr;
  ProjectileHitDecorationConfig projectileHitDecorationConfig;
  ingame::BurstPattern* burstPattern = nullptr;

  float _currentProjectileSpeed = 0.f;
  std::weak_ptr<CountdownTimer> _burstTimer;
  AppliedPatches<ProjectileAttackBehaviour, AppliedCombatBehaviourPatchValue> _appliedPatches;
  InGameServiceField<ProjectileService> _projectileService;

  FIELDS(Within(projectileSpeed, 0.1, 500), Required(projectile), projectilePattern, projectileHitDecorationConfig,
         burstPattern)
};

}  // namespace ingame
