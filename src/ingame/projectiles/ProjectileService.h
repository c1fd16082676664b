#pragma once

#include "app/services/BaseService.h"
#include "ingame/projectiles/ProjectileController.h"
#include "sdk/pool/ComponentPool.h"
#include "sdk/timer/Timer.h"

namespace app {
struct LevelStateChangedEvent;
}

namespace ingame {

class ProjectileConfig;
struct UnitDiedEvent;

/// Fires volleys and bursts from pools. It takes every projectile back when a wave or the level ends, and when the
/// hero or the town house falls.
class ProjectileService final : public BaseService, public IInGameService {
 public:
  /// Every shooter readies three shots of its own; a pool that runs dry grows by ten.
  void PoolUnitProjectiles(const ProjectileConfig& projectileConfig);

  void ShootProjectile(const ProjectileShootData& shootData, const Callback<>& onComplete);

  /// Stopping the timer cancels the burst. Its normal end calls `onCancel` too, then `onComplete`, and then the last
  /// volley leaves.
  CountdownTimer::Ptr ShootBurstProjectile(const ProjectileShootData& shootData, Callback<> onComplete,
                                           Callback<> onCancel);

  void ReturnProjectileToPool(const ProjectileController* projectileTemplate, ProjectileController& projectile);
  void ReturnAllProjectilesToPool();

  const std::vector<Ref<ProjectileController>>& ActiveProjectiles() const { return _activeProjectiles; }

 private:
  void Initialize() override;
  void Dispose() override;

  void ShootProjectilesWithPattern(const ProjectileShootData& shootData);
  void HandleLevelStateChange(const LevelStateChangedEvent& event);
  void HandleUnitDeath(const UnitDiedEvent& event);

  ComponentPoolDictionary<ProjectileController> _projectilePoolDictionary;
  std::vector<Ref<ProjectileController>> _activeProjectiles;
  AppServiceField<SoundService> _soundService;
};

}  // namespace ingame
