#pragma once

#include "app/services/ServiceField.h"
#include "ingame/combat/ITarget.h"
#include "ingame/projectiles/Decorations.h"
#include "ingame/projectiles/Patterns.h"

namespace engine {
class RigidBody;
}

namespace app {
class SoundService;
}

namespace ingame {

class ProjectileAttackBehaviour;
class ProjectileService;
class RuneConfig;
class TileMapService;
class UnitService;

/// All that the projectiles of one attack have in common.
struct ProjectileShootData {
  Ref<UnitController> AttackerUnit;
  Ref<ITarget> ShootTarget;
  Vec2 Direction{0.f};
  HitBehaviour ProjectileHitDecoration;
  std::shared_ptr<const ProjectileAttackBehaviour> Behaviour;

  /// It then hits only the attacker's own side.
  bool IsFriendlyFire = false;
};

/// The look that a projectile takes while it carries that rune.
struct ProjectileViewSetting {
  const RuneConfig* rune = nullptr;
  Ref<GameObject> viewObject;

  FIELDS(rune, Required(viewObject))
};

/// Gives a projectile the look of its shooter's rune: its settings, when it has any, name each rune of the game once.
class ProjectileViewController final : public Component {
 public:
  void SelectProjectileView(const UnitController& attacker);
  const std::vector<ProjectileViewSetting>& ViewSettings() const { return projectileViewSettings; }

 private:
  Ref<GameObject> defaultProjectile;
  std::vector<ProjectileViewSetting> projectileViewSettings;

  FIELDS(defaultProjectile, Distinct(projectileViewSettings, "rune"))
};

/// A pooled shot. It flies straight or homes, passes through buildings, and ends when its decorations are used up,
/// at the map's border, or when the service takes it back. One that homes in on a flier crosses the border's trees and
/// cliffs to it, for a flier may hover over them. It never starts among them, wherever its shooter's muzzle reaches.
class ProjectileController final : public Component {
 public:
  void Shoot(const ProjectileShootData& shootData, const PatternData& patternData);
  void RicochetToTarget(ITarget& target);

  /// Once for each flight, however often it is called.
  void ReturnBackToPool();

  Vec2 Position() const { return GetTransform().Position(); }
  UnitController& AttackerUnit() const { return *_attackerUnit; }
  const DecorationChain& HitDecoration() const { return *_hitDecoration; }

 private:
  void OnFixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  void Face(Vec2 direction);
  bool IsHomingAtFlier() const;
  UnitController* TryGetTarget(const Collider& other) const;
  void HitTarget(UnitController& unit);
  void OnShotMissed();

  Ref<ProjectileViewController> projectileViewController;
  Ref<RigidBody> rigidBody;

  Ref<UnitController> _attackerUnit;
  std::shared_ptr<const ProjectileAttackBehaviour> _behaviour;

  /// Shared with a running hit, during which this object may be pooled and shot again.
  std::shared_ptr<DecorationChain> _hitDecoration;
  Ref<ITarget> _currentTarget;
  Vec2 _currentMovementDirection{0.f};
  bool _isShooting = false;
  bool _isHoming = false;
  bool _isFriendlyFire = false;

  InGameServiceField<TileMapService> _tileMapService;
  InGameServiceField<ProjectileService> _projectileService;
  InGameServiceField<UnitService> _unitService;
  AppServiceField<SoundService> _soundService;

  FIELDS(Required(projectileViewController), Required(rigidBody))
};

}  // namespace ingame
