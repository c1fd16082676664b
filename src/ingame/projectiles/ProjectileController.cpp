#include "ingame/projectiles/ProjectileController.h"

#include <set>

#include "app/ids/Names.h"
#include "app/ids/UnitCategoryIdHelper.h"
#include "app/ids/ValueContainers.h"
#include "app/sound/SoundService.h"
#include "app/units/UnitConfig.h"
#include "engine/assets/Documents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "ingame/projectiles/ProjectileAttackBehaviour.h"
#include "ingame/projectiles/ProjectileService.h"
#include "ingame/runes/RuneConfig.h"
#include "ingame/runes/RuneService.h"
#include "ingame/runes/UnitRuneSlot.h"
#include "ingame/tile_map/TileMapService.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitService.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(ProjectileViewController, ProjectileController);

namespace {

/// Where the rune `name` of the rune service is written, as a rune just added to the bundle of runes.
std::string WhereRuneIsWritten(const std::string& name) {
  for (const RuneService* service : Assets::LoadAll<RuneService>("config/services/ingame")) {
    for (const RuneConfig* rune : service->AllRuneConfigs()) {
      if (rune->Name() == name) return Documents::Find(rune->Path()).origin;
    }
  }
  return {};
}

/// A projectile that takes its shooter's rune's look has one for every rune that a tower may carry: one left out is
/// told once at the list that leaves it out, a base's that many projectiles extend, say. One with no rune looks at all
/// is the shot of a shooter that carries no rune, such as the hero's arrow, and keeps its own look.
void CheckProjectileViewsNameEveryRune() {
  const std::vector<std::string> every = app::RuneKind::Known();
  std::set<std::string> faults;
  for (const ProjectileViewController* views : Scenes::FindWrittenComponents<ProjectileViewController>()) {
    std::vector<std::string> listed;
    for (const ProjectileViewSetting& setting : views->ViewSettings()) {
      if (setting.rune) listed.push_back(setting.rune->Name());
    }
    if (listed.empty()) continue;
    const std::string leftOut = app::Names::LeftOut(app::RuneKind::What, listed, every, WhereRuneIsWritten);
    if (leftOut.empty()) continue;
    const JsonPlace* place = PlaceOfValue(&views->ViewSettings());
    faults.insert(fmt::format(
        "{}: {}", place ? Documents::Describe(*place) : Assets::WhereWritten(*views) + ": projectileViewSettings",
        leftOut));
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckProjectileViewsNameEveryRune);

void ProjectileViewController::SelectProjectileView(const UnitController& attacker) {
  GameObject* look = defaultProjectile;
  if (const RuneConfig* rune = attacker.UnitRuneSlot() ? attacker.UnitRuneSlot()->EquipedRune() : nullptr) {
    const auto setting = std::ranges::find(projectileViewSettings, rune, &ProjectileViewSetting::rune);
    if (setting != projectileViewSettings.end()) {
      look = setting->viewObject;
    } else {
      Logger::LogError(this, fmt::format("Unit: {} can not find a projectile view for Rune: {}",
                                         attacker.BaseConfig().UnitId(), rune->Name()));
    }
  }
  defaultProjectile->SetActive(look == defaultProjectile);
  for (const ProjectileViewSetting& setting : projectileViewSettings) {
    setting.viewObject->SetActive(look == setting.viewObject);
  }
}

void ProjectileController::Shoot(const ProjectileShootData& shootData, const PatternData& patternData) {
  _attackerUnit = shootData.AttackerUnit;
  _behaviour = shootData.Behaviour;
  _hitDecoration = std::make_shared<DecorationChain>(shootData.ProjectileHitDecoration);
  _currentTarget = shootData.ShootTarget;
  _isFriendlyFire = shootData.IsFriendlyFire;
  _isHoming = patternData.IsHoming;
  _isShooting = true;

  // A muzzle may reach in among the border's trees, as a tower's does on a spot just below them: the shot leaves from
  // as far out along the way from the shooter's feet as is clear of them, or they would end it before it flew. A
  // shooter that stands among them, as a flier over them, shoots from its muzzle.
  const auto* collider = GetComponent<CircleCollider>();
  const Vec2 feet = _attackerUnit->Position();
  const Vec2 clear = _tileMapService->ClearWay(feet, patternData.Position, collider ? collider->Radius() : 0.f);
  GetTransform().SetPosition(clear == feet ? patternData.Position : clear);
  Face(patternData.Direction);
  projectileViewController->SelectProjectileView(*_attackerUnit);
}

void ProjectileController::Face(Vec2 direction) {
  _currentMovementDirection = direction;
  GetTransform().SetRotation(AngleOf(direction));
}

void ProjectileController::RicochetToTarget(ITarget& target) {
  _currentTarget = &target;
  _isHoming = true;
}

void ProjectileController::OnFixedUpdate() {
  if (!_isShooting) return;
  if (!_attackerUnit) return ReturnBackToPool();

  Vec2 goal = Position() + _currentMovementDirection;
  if (_isHoming && _currentTarget && _currentTarget->IsAlive()) {
    goal = _currentTarget->GetTransform().Position();
    if (const Vec2 direction = Normalized(goal - Position()); direction != Vec2(0.f)) Face(direction);
  } else {
    _isHoming = false;
    _currentTarget = nullptr;
  }
  rigidBody->MovePosition(MoveTowards(Position(), goal, _behaviour->CurrentProjectileSpeed() * Time::FixedDelta()));

  // One that stands on a target it has already touched would hover there for ever.
  if (goal == Position()) _isHoming = false;
}

void ProjectileController::OnTriggerEnter(Collider& other) {
  if (UnitController* unit = _isShooting ? TryGetTarget(other) : nullptr) HitTarget(*unit);
}

void ProjectileController::OnTriggerStay(Collider& other) {
  if (!_isShooting || other.GetGameObject().Tag() != TagName::TileMap || IsHomingAtFlier()) return;
  const VarnelRuleTile* tile = _tileMapService->GetTileWithCollision(Position());
  if (tile && tile->IsBorderTile()) OnShotMissed();
}

bool ProjectileController::IsHomingAtFlier() const {
  const auto* unit = _isHoming ? dynamic_cast<const UnitController*>(_currentTarget.Get()) : nullptr;
  return unit && unit->IsAlive() && unit->BaseConfig().IsFlying();
}

UnitController* ProjectileController::TryGetTarget(const Collider& other) const {
  if (other.GetGameObject().Tag() != TagName::HitBox || !_attackerUnit) return nullptr;
  UnitController* unit = _unitService->TryGetUnitWithCollider(other);
  if (!unit || !unit->IsAlive() || UnitCategoryIdHelper::IsBuilding(unit->CategoryId(), true)) return nullptr;
  return (unit->Faction() == _attackerUnit->Faction()) == _isFriendlyFire ? unit : nullptr;
}

void ProjectileController::HitTarget(UnitController& unit) {
  const std::shared_ptr<DecorationChain> flight = _hitDecoration;
  const ProjectileConfig& config = _behaviour->Projectile();
  _currentTarget = nullptr;
  flight->Hit(unit, *this);
  _soundService->PlaySound(config.hitSoundId);
  if (flight == _hitDecoration && flight->IsAllComplete()) ReturnBackToPool();
}

void ProjectileController::OnShotMissed() {
  _hitDecoration->PlayMissParticle(Position());
  _soundService->PlaySound(_behaviour->Projectile().missSoundId);
  ReturnBackToPool();
}

void ProjectileController::ReturnBackToPool() {
  if (!std::exchange(_isShooting, false)) return;
  _projectileService->ReturnProjectileToPool(_behaviour->Projectile().projectileTemplate, *this);
}

}  // namespace ingame
