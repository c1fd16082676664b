#pragma once

#include "sdk/Prelude.h"

namespace ingame {

class BaseProjectileDecorationConfig;
class ProjectileController;
class ProjectileHitParticle;
class UnitController;

/// One effect of a projectile's hits, with its own counters for one flight.
class BaseProjectileHitDecoration {
 public:
  explicit BaseProjectileHitDecoration(const BaseProjectileDecorationConfig& config) : _baseConfig(config) {}
  virtual ~BaseProjectileHitDecoration() = default;

  /// Whether it needs no further hits. All but the decision makers are complete from the start.
  virtual bool IsComplete() const { return true; }

  /// The reach of a decoration that hits an area.
  virtual std::optional<float> AreaRadius() const { return std::nullopt; }

  void Hit(UnitController& target, ProjectileController& projectile);
  void PlayMissParticle(Vec2 position) const;

 protected:
  /// The decoration's own effect; true when its hit particle is to be shown.
  virtual bool IsCustomHitLogicSuccess(UnitController& target, ProjectileController& projectile) = 0;

 private:
  const BaseProjectileDecorationConfig& _baseConfig;
};

/// What a projectile does when it hits, beside its damage; it makes a fresh decoration for each flight.
class BaseProjectileDecorationConfig : public Asset {
 public:
  /// A fresh decoration for one flight.
  virtual std::unique_ptr<BaseProjectileHitDecoration> ProjectileHitDecoration() const = 0;

  /// Whether it decides when the projectile is used up, as a piercing or a bouncing hit does.
  bool IsDecisionMaker() const { return !ProjectileHitDecoration()->IsComplete(); }

  /// Whether its hit takes the attacker's damage from a unit, as a single shot, a splash or a ricochet does; a debuff's
  /// or a spell's deals damage of its own.
  virtual bool DealsAttackDamage() const { return false; }

  Ref<ProjectileHitParticle> splashFx;
  Ref<ProjectileHitParticle> missFx;

  FIELDS(splashFx, missFx)
};

/// What an attack's hits do, in order: any number of effects, then at most one decision maker.
using HitBehaviour = std::vector<const BaseProjectileDecorationConfig*>;

/// The decorations of one flight. Every one of them sees every hit.
class DecorationChain {
 public:
  explicit DecorationChain(const HitBehaviour& behaviour);

  void Hit(UnitController& target, ProjectileController& projectile);
  bool IsAllComplete() const;
  void PlayMissParticle(Vec2 position) const;

  /// Of the first decoration that hits an area.
  std::optional<float> AreaRadius() const;

 private:
  std::vector<std::unique_ptr<BaseProjectileHitDecoration>> _decorations;
};

}  // namespace ingame
