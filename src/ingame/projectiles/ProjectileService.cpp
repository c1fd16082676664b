/*
 * Launches volleys and bursts, and keeps a list of the projectiles in flight beside the pools they
 * come from. A shot asks the attack's pattern for its spawn data, takes one pooled projectile for
 * each entry, lists it and starts it. Mass returns don't touch the pools themselves: they call
 * ReturnBackToPool on each projectile, which clears its shooting flag and comes back through
 * ReturnProjectileToPool, so flag, list and pool stay in step.
 */
#include "ingame/projectiles/ProjectileService.h"

#include "app/ids/IdContainer.h"
#include "app/level/Events.h"
#include "app/sound/SoundService.h"
#include "ingame/projectiles/ProjectileAttackBehaviour.h"
#include "ingame/units/Events.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/view/BaseUnitView.h"
#include "ingame/waves/Events.h"
#include "sdk/extensions/Collections.h"

namespace ingame {

REGISTER_TYPE(ProjectileService);

// Each registration here has its counterpart in Dispose, so a handler added to one needs a line in
// the other.
void ProjectileService::Initialize() {
  EventBus<LevelStateChangedEvent>::Register({this, &ProjectileService::HandleLevelStateChange});
  EventBus<WaveEndedEvent>::Register({this, &ProjectileService::ReturnAllProjectilesToPool});
  EventBus<UnitDiedEvent>::Register({this, &ProjectileService::HandleUnitDeath});
}

void ProjectileService::Dispose() {
  EventBus<LevelStateChangedEvent>::Deregister({this, &ProjectileService::HandleLevelStateChange});
  EventBus<WaveEndedEvent>::Deregister({this, &ProjectileService::ReturnAllProjectilesToPool});
  EventBus<UnitDiedEvent>::Deregister({this, &ProjectileService::HandleUnitDeath});
  _projectilePoolDictionary.ClearAllPools();
  _activeProjectiles.clear();
}

void ProjectileService::PoolUnitProjectiles(const ProjectileConfig& projectileConfig) {
  constexpr int CountPerShooter = 3;
  _projectilePoolDictionary.AddPool(CountPerShooter, projectileConfig.projectileTemplate);
}

// `onComplete` runs as soon as the volley has been launched, not when it lands, and also when the
// pool had no projectile to give.
void ProjectileService::ShootProjectile(const ProjectileShootData& shootData, const Callback<>& onComplete) {
  ShootProjectilesWithPattern(shootData);
  onComplete();
}

CountdownTimer::Ptr ProjectileService::ShootBurstProjectile(const ProjectileShootData& shootData, Callback<> onComplete,
                                                            Callback<> onCancel) {
  // Only for an attack that has a burst pattern, since the pattern is dereferenced without a test.
  const BurstPattern& burst = *shootData.Behaviour->BurstPattern();
  const std::string id = shootData.AttackerUnit->CategoryId() + " Burst Pattern";
  // The loop holds its own copy of `shootData`, because the caller's reference need not last until
  // the later volleys. The copy fixes the direction for the whole burst, while the muzzle is read
  // anew for each volley, so a shooter that moves fires from where it then stands.
  auto timer =
      CountdownTimer::Create(id, burst.intervalBetweenShots, burst.burstCount)
          ->OnLoop({shootData.AttackerUnit.Get(), [this, shootData] { ShootProjectilesWithPattern(shootData); }})
          ->OnComplete(std::move(onComplete))
          ->OnStop(std::move(onCancel));
  timer->Start();
  return timer;
}

void ProjectileService::ShootProjectilesWithPattern(const ProjectileShootData& shootData) {
  const ProjectileConfig& config = shootData.Behaviour->Projectile();
  const Vec2 muzzle = shootData.AttackerUnit->UnitView().ShootingPosition();
  const auto volley = shootData.Behaviour->ProjectilePattern().GetSpawnPattern(muzzle, shootData.Direction);
  // Played once for the volley, however many projectiles the pattern spawns.
  _soundService->PlaySound(config.shootSoundId);

  for (const PatternData& patternData : volley) {
    ProjectileController* projectile = _projectilePoolDictionary.GetItem(config.projectileTemplate);
    // Without a projectile from the pool, the rest of the volley is dropped; those already started
    // fly on.
    if (!projectile) return;
    _activeProjectiles.emplace_back(projectile);
    projectile->Shoot(shootData, patternData);
  }
}

// The template picks the pool, so it must be the one the projectile was taken with. Both sides
// read it from the attack's projectile config.
void ProjectileService::ReturnProjectileToPool(const ProjectileController* projectileTemplate,
                                               ProjectileController& projectile) {
  RemoveFirst(_activeProjectiles, &projectile);
  _projectilePoolDictionary.ReturnItemBackToPool(projectileTemplate, projectile);
}

void ProjectileService::ReturnAllProjectilesToPool() {
  // Walks a copy, because each return erases its projectile from `_activeProjectiles`. With three
  // in flight, the first return would shift the other two under a loop over the list itself.
  for (ProjectileController* projectile : std::vector(_activeProjectiles)) {
    if (projectile) projectile->ReturnBackToPool();
  }
}

void ProjectileService::HandleLevelStateChange(const LevelStateChangedEvent& event) {
  if (event.LevelState != LevelState::Playing) ReturnAllProjectilesToPool();
}

void ProjectileService::HandleUnitDeath(const UnitDiedEvent& event) {
  // After any other death the shots in flight stay. A projectile whose attacker reference has
  // become empty returns itself at its next fixed update.
  const std::string& category = event.Unit->CategoryId();
  if (category == IdContainer::UnitCategory::Hero || category == IdContainer::UnitCategory::TownHouse) {
    ReturnAllProjectilesToPool();
  }
}

}  // namespace ingame
