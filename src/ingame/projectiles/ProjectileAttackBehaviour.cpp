/*
 * Holds a unit's projectile attack and the patches put on it. Execute fixes the aim, builds the
 * chain of hit effects from the current list and hands both to the projectile service as one
 * volley or a burst. Patch changes the effects, speed and patterns and records what it did, and
 * Unpatch uses that record to undo it. Initialize must run before the first attack, since it sets
 * the current speed and pools the projectiles.
 */
#include "ingame/projectiles/ProjectileAttackBehaviour.h"

#include "app/units/UnitConfig.h"
#include "engine/render/Sprite.h"
#include "ingame/projectiles/ProjectileService.h"
#include "ingame/units/UnitController.h"
#include "sdk/extensions/Collections.h"
#include "sdk/extensions/Helpers.h"
#include "sdk/logger/Logger.h"

namespace ingame {
namespace {

const Vec2 ProjectileSpeedMinMax{0.f, 30.f};

// Prefers the attack position, then the target, then the way the attacker faces. A position
// practically on the attacker, within 0.00001 units, gives no usable direction and is passed over.
Vec2 AimOf(const AttackRequest& attack) {
  const UnitController& attacker = *attack.attacker;
  if (attack.attackPosition && SqrLength(*attack.attackPosition - attacker.Position()) >= 1e-10f) {
    return attacker.CalculateDirectionToPosition(*attack.attackPosition);
  }
  if (attack.target) return attacker.CalculateDirectionToTarget(*attack.target);
  return Rotated({1.f, 0.f}, attacker.GetTransform().Rotation());
}

}  // namespace

REGISTER_TYPE(ProjectileConfig, ProjectileAttackBehaviour);

void ProjectileHitDecorationConfig::Initialize(const Asset& owner) {
  _owner = &owner;
  if (projectileHitBehaviourList.empty()) {
    Logger::LogError(
        &owner, "Attack behaviour has no behaviours. Please add attack behaviours to projectile attack behaviour.");
  }
  // Kept as authored, so that GenerateHitBehaviour can restore the list if patches empty it.
  _initBehaviourList = projectileHitBehaviourList;
  _initStateHasDecisionMaker =
      std::ranges::any_of(_initBehaviourList, &BaseProjectileDecorationConfig::IsDecisionMaker);
}

// Puts the plain effects first, in list order, and one decision maker at the end. A list of single
// hit, debuff, ricochet gives the chain debuff, ricochet, and the single hit is dropped from the
// list.
HitBehaviour ProjectileHitDecorationConfig::GenerateHitBehaviour() {
  if (projectileHitBehaviourList.empty()) {
    Logger::LogWarning(_owner.Get(), "Projectile behaviour list is empty. Adding back initial behaviours.");
    projectileHitBehaviourList = _initBehaviourList;
  }

  HitBehaviour chain;
  Decorations decisionMakers;
  for (BaseProjectileDecorationConfig* decoration : projectileHitBehaviourList) {
    if (decoration->IsDecisionMaker()) {
      decisionMakers.push_back(decoration);
    } else {
      chain.push_back(decoration);
    }
  }

  if (!decisionMakers.empty()) {
    // AddMissing appends, so the last decision maker is the one added most recently.
    chain.push_back(decisionMakers.back());
    // Takes the winner off this list, so that Remove strikes out only the losers.
    decisionMakers.pop_back();
    Remove(decisionMakers);
  } else if (_initStateHasDecisionMaker) {
    Logger::LogWarning(_owner.Get(),
                       "Projectile behaviour had decision maker behaviour on its init state but none left.");
  }
  return chain;
}

void ProjectileHitDecorationConfig::Patch(const DecorationModification& modification) {
  // Removing first lets a decoration named in both lists end up present, at the end of the list.
  Remove(modification.decorationsToRemove);
  AddMissing(modification.decorationsToAdd);
}

void ProjectileHitDecorationConfig::Unpatch(const DecorationModification& modification) {
  // Restored decorations are appended and don't return to their old places, which matters because
  // the last decision maker wins.
  AddMissing(modification.decorationsToRemove);
  Remove(modification.decorationsToAdd);
}

void ProjectileHitDecorationConfig::RefuseDealingNoDamage(const Asset& unit, int damage) const {
  // An empty list passes here, since it is reported elsewhere. One damaging hit is enough, and the
  // damage figure only appears in the message.
  if (projectileHitBehaviourList.empty() ||
      std::ranges::any_of(projectileHitBehaviourList, &BaseProjectileDecorationConfig::DealsAttackDamage))
    return;
  const auto paths = projectileHitBehaviourList |
                     std::views::transform([](const BaseProjectileDecorationConfig* hit) { return hit->Path(); });
  Assets::RefuseValue(
      &projectileHitBehaviourList, "projectileHitDecorationConfig.projectileHitBehaviourList",
      fmt::format("no hit of [{}] deals the attack's damage, {} for {}, which its shots would then never deal; add "
                  "one that does, as a single hit, a splash or a ricochet",
                  fmt::join(paths, ", "), damage, unit.Path()));
}

void ProjectileHitDecorationConfig::AddMissing(const Decorations& decorations) {
  for (BaseProjectileDecorationConfig* decoration : decorations) {
    // Each decoration is listed once, so two patches that add the same one leave a single entry.
    if (!Contains(projectileHitBehaviourList, decoration)) projectileHitBehaviourList.push_back(decoration);
  }
}

void ProjectileHitDecorationConfig::Remove(const Decorations& decorations) {
  for (const BaseProjectileDecorationConfig* decoration : decorations) {
    RemoveFirst(projectileHitBehaviourList, decoration);
  }
}

// Projectile() and ProjectilePattern() dereference their pointers unchecked, so loading fails here
// if one is missing.
void ProjectileAttackBehaviour::OnLoaded() {
  if (!projectile || !projectile->projectileTemplate) throw ContentError("projectile or its template is missing");
  if (!projectilePattern) throw ContentError("projectilePattern is missing");
}

void ProjectileAttackBehaviour::Initialize() {
  _appliedPatches.Clear();
  _currentProjectileSpeed = projectileSpeed;
  _projectileService->PoolUnitProjectiles(*projectile);
  projectileHitDecorationConfig.Initialize(*this);
}

void ProjectileAttackBehaviour::Execute(const AttackRequest& attack) {
  // Forgets the timer of an earlier burst without stopping it. Cancel after a single volley then
  // has nothing to stop.
  _burstTimer.reset();
  const ProjectileShootData shot{.AttackerUnit = attack.attacker,
                                 .ShootTarget = attack.target,
                                 .Direction = AimOf(attack),
                                 .ProjectileHitDecoration = projectileHitDecorationConfig.GenerateHitBehaviour(),
                                 .Behaviour = SharedBy(*attack.attacker),
                                 .IsFriendlyFire = attack.isFriendlyFire};
  if (burstPattern) {
    _burstTimer = _projectileService->ShootBurstProjectile(shot, attack.onComplete, attack.onCancel);
  } else {
    _projectileService->ShootProjectile(shot, attack.onComplete);
  }
}

// The returned pointer points at this object but shares ownership of the attacker's combat
// behaviour, which keeps a copy alive as long as a shot holds it. So a copy must be run by the
// unit it belongs to. For an original the owner is null, and the pointer is still valid to read
// but keeps nothing alive.
std::shared_ptr<const ProjectileAttackBehaviour> ProjectileAttackBehaviour::SharedBy(
    const UnitController& attacker) const {
  // An authored asset, such as the burst of a frozen unit, needs no owner.
  const bool isCopy = &Original() != this;
  return {isCopy ? attacker.Config().UnitCombatBehaviour() : nullptr, this};
}

void ProjectileAttackBehaviour::Cancel() {
  // The weak pointer is empty once the timer is gone, so cancelling late or twice does nothing.
  if (const auto burst = _burstTimer.lock()) burst->Stop();
}

void ProjectileAttackBehaviour::Patch(const CombatBehaviourConfigPatch& patch) {
  AppliedCombatBehaviourPatchValue* applied = _appliedPatches.Add(patch);
  // Without a record nothing may be changed, as Unpatch could not undo it.
  if (!applied) return;

  projectileHitDecorationConfig.Patch(patch.decorationModification);
  applied->decorationModification = patch.decorationModification;
  // The amount is recorded because the percentage can't be reversed later: 10 raised by 0.5 is 15,
  // but half of 15 is 7.5, not the 5 that was added.
  applied->addedProjectileSpeed = AddToClampedValue(
      _currentProjectileSpeed, _currentProjectileSpeed * patch.projectilePercentageSpeedToAdd, ProjectileSpeedMinMax);

  // The patterns are recorded before and after the change. The later value lets Unpatch see
  // whether its pattern is still in use; if the patch sets none, both are equal and restoring
  // changes nothing.
  applied->oldProjectilePattern = projectilePattern;
  applied->oldBurstPattern = burstPattern;
  // A null pattern in the patch means no change, so projectilePattern stays non-null as OnLoaded
  // requires.
  if (patch.projectilePatternToSet) projectilePattern = patch.projectilePatternToSet;
  if (patch.burstPatternToSet) burstPattern = patch.burstPatternToSet;
  applied->projectilePattern = projectilePattern;
  applied->burstPattern = burstPattern;
}

void ProjectileAttackBehaviour::Unpatch(const CombatBehaviourConfigPatch& patch) {
  const auto applied = _appliedPatches.Take(patch);
  // A patch that isn't applied, or was already taken off, is ignored.
  if (!applied) return;

  _currentProjectileSpeed -= applied->addedProjectileSpeed;
  // Uses the recorded modification, the same one that Patch applied.
  projectileHitDecorationConfig.Unpatch(applied->decorationModification);

  // A pattern that a later patch has set stays.
  if (burstPattern == applied->burstPattern) burstPattern = applied->oldBurstPattern;
  if (projectilePattern == applied->projectilePattern) projectilePattern = applied->oldProjectilePattern;
}

}  // namespace ingame
