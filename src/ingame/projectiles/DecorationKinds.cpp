/*
 * Defines the kinds of hit effect that an attack can be given. Each config is a shared asset that
 * makes a small decoration object for one flight, and that object counts its own hits while it
 * reads its numbers from the config. The base class calls IsCustomHitLogicSuccess for a hit and
 * shows the splash particle when it returns true. The single hit and the ricochet start
 * incomplete, which makes them decision makers; the area, debuff and spell kinds keep the default
 * and never hold a projectile in flight.
 */
#include "app/units/Patches.h"
#include "ingame/combat/Reach.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/effects/ProjectileHitParticle.h"
#include "ingame/projectiles/Decorations.h"
#include "ingame/projectiles/ProjectileController.h"
#include "ingame/spells/Spell.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/debuffs/Debuff.h"
#include "ingame/units/debuffs/UnitDebuffController.h"
#include "sdk/extensions/Collections.h"

namespace ingame {
namespace {

/// A decoration that reads its numbers from a Config.
template <class Config>
class Decoration : public BaseProjectileHitDecoration {
 public:
  // Only a reference is kept, so the config must outlive the flight.
  explicit Decoration(const Config& config) : BaseProjectileHitDecoration(config), _config(config) {}

 protected:
  const Config& _config;
};

// Each call generates new damage data, so code that needs the same damage twice must keep the
// result.
DamageData Roll(const ProjectileController& projectile, float multiplier = 1.f) {
  return projectile.AttackerUnit().CombatController().GenerateDamageData(multiplier);
}

/// `share` of the damage, `count` times over.
int ShareOf(int damage, float share, int count) {
  // Rounds once, after multiplying by the count, so that errors don't add up. A share of 0.1 of 12
  // over 3 hits is 3.6 and gives 4, where rounding each hit would give 3.
  return RoundToInt(share * static_cast<float>(damage) * static_cast<float>(count));
}

}  // namespace

/// Damages the unit that is hit. A piercing shot goes on, and may weaken with each hit.
class SingleProjectileDecorationConfig final : public BaseProjectileDecorationConfig {
  class SingleProjectileHitDecoration final : public Decoration<SingleProjectileDecorationConfig> {
    using Decoration::Decoration;

    bool IsComplete() const override { return _isComplete; }

    bool IsCustomHitLogicSuccess(UnitController& target, ProjectileController& projectile) override {
      // A used-up shot may still touch another unit, which must not be hurt.
      if (_isComplete) return false;
      const DamageData roll = Roll(projectile);
      // The count passed in is that of earlier hits, so the first hit loses nothing. It is raised
      // here, so that the completion check below already looks at the hit to come.
      const int damage = _config.CalculateDamage(roll.damage, _currentCount++);
      // A piercing shot without a damage limit can fall to zero or below and fly on; such a hit
      // deals nothing but still shows its particle.
      if (damage > 0) target.TakeDamage({damage, roll.isCrit, roll.attackerUnit});
      _isComplete = _config.CheckCompletion(roll.damage, _currentCount);
      return true;
    }

    bool _isComplete = false;
    int _currentCount = 0;
  };

  std::unique_ptr<BaseProjectileHitDecoration> ProjectileHitDecoration() const override {
    return std::make_unique<SingleProjectileHitDecoration>(*this);
  }

  bool DealsAttackDamage() const override { return true; }

  // The loss grows by a fixed step from the full roll and does not compound. With 100 damage and
  // 0.4 lost per hit, the hits deal 100, 60 and 20. The percentage wins when both reductions are
  // switched on. The result can be negative, so callers test for it.
  int CalculateDamage(int damage, int earlierHits) const {
    if (reduceDamageByPercentage) return damage - ShareOf(damage, percentageToLosePerHit, earlierHits);
    return reduceDamageByValue ? damage - earlierHits * damageReduceValue : damage;
  }

  // Called after a hit with that hit included. A shot that doesn't pierce ends at once, and a
  // countLimit of 3 ends a piercing one after its third hit. The damage limit asks what the next
  // hit would deal: with 50 damage and 20 lost per hit, the third deals 10 and the fourth would
  // deal -10, so the shot ends after the third. A piercing shot with neither limit never
  // completes.
  bool CheckCompletion(int damage, int hits) const {
    return !isPiercingShot || (hasCountLimit && hits >= countLimit) ||
           (hasDamageLimit && CalculateDamage(damage, hits) <= 0);
  }

  bool isPiercingShot = false;
  bool hasCountLimit = false;
  int countLimit = 0;
  bool hasDamageLimit = false;
  bool reduceDamageByPercentage = false;
  float percentageToLosePerHit = 0.f;
  bool reduceDamageByValue = false;
  int damageReduceValue = 0;

  FIELDS_WITH(BaseProjectileDecorationConfig, isPiercingShot, hasCountLimit,
              Within(Required(countLimit, hasCountLimit), 1, 1000), hasDamageLimit, reduceDamageByPercentage,
              Within(percentageToLosePerHit, 0, 1), reduceDamageByValue,
              Within(damageReduceValue, 0, app::MaxUnitDamage))
};

/// Damages the target's whole side round it, each unit with a roll of its own.
class AreaDamageProjectileDecorationConfig final : public BaseProjectileDecorationConfig {
  class AreaDecoration final : public Decoration<AreaDamageProjectileDecorationConfig> {
    using Decoration::Decoration;

    // Also read by the debuff decoration to find its neighbours, and by the base class to size the
    // splash particle.
    std::optional<float> AreaRadius() const override { return _config.radius; }

    bool IsCustomHitLogicSuccess(UnitController& target, ProjectileController& projectile) override {
      // Counts hits of the projectile, not units hurt. A maxHitCount of 0 switches the effect off.
      if (_hitCount++ >= _config.maxHitCount) return false;
      // Centred on the unit that was hit, which is not excluded, so it takes its damage from this
      // same query.
      const RangeQuery area = ReachOf(projectile.AttackerUnit(), target.Faction(), target.Position(), _config.radius);
      for (UnitController* unit : UnitsIn(area)) unit->TakeDamage(Roll(projectile, _config.damageMultiplier));
      return true;
    }

    int _hitCount = 0;
  };

  std::unique_ptr<BaseProjectileHitDecoration> ProjectileHitDecoration() const override {
    return std::make_unique<AreaDecoration>(*this);
  }

  // With a multiplier of 0 the splash hurts nobody, so it does not count as a source of the
  // attack's damage.
  bool DealsAttackDamage() const override { return damageMultiplier > 0.f; }

  float radius = 0.f;
  float damageMultiplier = 0.f;
  int maxHitCount = 1;

  FIELDS_WITH(BaseProjectileDecorationConfig, Within(radius, 0, 10), Within(damageMultiplier, 0, app::MaxShare),
              Within(maxHitCount, 0, 1000))
};

/// Leaves a debuff on the target, and on its neighbours when the shot also hits an area.
class DebuffDecorationConfig final : public BaseProjectileDecorationConfig {
  class DebuffDecoration final : public Decoration<DebuffDecorationConfig> {
    using Decoration::Decoration;

    bool IsCustomHitLogicSuccess(UnitController& target, ProjectileController& projectile) override {
      // Without a debuff the hit isn't even counted. The default maxHitCount of 0 means that the
      // debuff is never applied.
      if (!_config.debuff || _currentCount++ >= _config.maxHitCount) return false;
      // One roll serves the target and its neighbours, unlike the area damage, which rolls for
      // each unit.
      const DamageData baseDamage = Roll(projectile);
      target.DebuffController().AddDebuff(*_config.debuff, baseDamage);

      // The radius comes from the projectile's decorations as a whole, since this one has no area
      // of its own.
      if (const std::optional<float> radius = projectile.HitDecoration().AreaRadius()) {
        RangeQuery area = ReachOf(projectile.AttackerUnit(), target.Faction(), projectile.Position(), *radius);
        area.sortByDistance = true;
        // The target has its debuff already and must not get a second one.
        area.unitToExclude = &target;
        for (UnitController* unit : UnitsIn(area)) unit->DebuffController().AddDebuff(*_config.debuff, baseDamage);
      }
      // False even after a success, as this effect shows no splash particle of its own.
      return false;
    }

    int _currentCount = 0;
  };

  std::unique_ptr<BaseProjectileHitDecoration> ProjectileHitDecoration() const override {
    return std::make_unique<DebuffDecoration>(*this);
  }

  const BaseDebuffConfig* debuff = nullptr;
  int maxHitCount = 0;

  FIELDS_WITH(BaseProjectileDecorationConfig, debuff, maxHitCount)
};

/// Casts a spell where it hits.
class SpellDecorationConfig final : public BaseProjectileDecorationConfig {
  class SpellDecoration final : public Decoration<SpellDecorationConfig> {
    using Decoration::Decoration;

    bool IsCustomHitLogicSuccess(UnitController& target, ProjectileController& projectile) override {
      if (!_config.spell || _currentHitCount++ >= _config.maxHitCount) return false;
      // An earlier decoration in the chain may have killed the target, and then the spell lands
      // where the projectile is.
      _config.spell->Cast(projectile.AttackerUnit(), target.IsAlive() ? target.Position() : projectile.Position());
      return false;
    }

    int _currentHitCount = 0;
  };

  std::unique_ptr<BaseProjectileHitDecoration> ProjectileHitDecoration() const override {
    return std::make_unique<SpellDecoration>(*this);
  }

  const BaseSpellConfig* spell = nullptr;
  int maxHitCount = 0;

  FIELDS_WITH(BaseProjectileDecorationConfig, spell, maxHitCount)
};

/// Damages the target, then turns to the nearest unit that it has not hit yet.
class RicochetDecorationConfig final : public BaseProjectileDecorationConfig {
  class RicochetDecoration final : public Decoration<RicochetDecorationConfig> {
    using Decoration::Decoration;

    // The count starts at 0 and must pass bounceCount, so a bounceCount of 2 allows three hits:
    // the first one and two after bounces. Even a bounceCount of 0 starts incomplete, which keeps
    // this kind a decision maker.
    bool IsComplete() const override { return _config.bounceCount < _currentBounceCount; }

    bool IsCustomHitLogicSuccess(UnitController& target, ProjectileController& projectile) override {
      if (IsComplete()) return false;
      // Each unit is hurt at most once a flight. Touching one again costs no bounce and only
      // renews the course.
      if (Contains(_hitTargetList, &target)) {
        // It only lies on the way to the next one.
        if (_nextTarget) projectile.RicochetToTarget(*_nextTarget);
        return false;
      }

      const DamageData roll = Roll(projectile);
      // The change is a share of the full roll for each bounce so far. With a roll of 100 and a
      // multiplier of -0.3, the hits deal 100, 70 and 40.
      const int damage = roll.damage + ShareOf(roll.damage, _config.damageMultiplier, _currentBounceCount);
      // A multiplier of -0.5 brings the third hit to 0, which ends the flight without damage or a
      // particle.
      if (damage <= 0) {
        Complete();
        return false;
      }
      // Must come before NextTarget, which would otherwise find this unit again as the nearest.
      _hitTargetList.emplace_back(&target);
      target.TakeDamage({damage, roll.isCrit, roll.attackerUnit});

      _nextTarget = NextTarget(target, projectile);
      if (_nextTarget) {
        projectile.RicochetToTarget(*_nextTarget);
        ++_currentBounceCount;
      } else {
        Complete();
      }
      return true;
    }

    // Searches the side of the unit just hit, from where the projectile is now. The sorting
    // matters, because the first unit not yet hit is returned. Null means that nobody new is
    // within bounceRange.
    UnitController* NextTarget(const UnitController& last, const ProjectileController& projectile) const {
      RangeQuery reach = ReachOf(projectile.AttackerUnit(), last.Faction(), projectile.Position(), _config.bounceRange);
      reach.sortByDistance = true;
      for (UnitController* unit : UnitsIn(reach)) {
        if (!Contains(_hitTargetList, unit)) return unit;
      }
      return nullptr;
    }

    // Sets the smallest count that IsComplete accepts, which ends the flight before its bounces
    // are used up.
    void Complete() { _currentBounceCount = _config.bounceCount + 1; }

    std::vector<Ref<UnitController>> _hitTargetList;
    Ref<UnitController> _nextTarget;
    int _currentBounceCount = 0;
  };

  std::unique_ptr<BaseProjectileHitDecoration> ProjectileHitDecoration() const override {
    return std::make_unique<RicochetDecoration>(*this);
  }

  bool DealsAttackDamage() const override { return true; }

  int bounceCount = 0;
  float bounceRange = 0.f;
  float damageMultiplier = 0.f;  ///< The share of the damage that each bounce adds; below 0 it falls off.

  FIELDS_WITH(BaseProjectileDecorationConfig, Within(bounceCount, 0, 64), Within(bounceRange, 0, 30),
              Within(damageMultiplier, app::MinShare, app::MaxShare))
};

REGISTER_TYPE(SingleProjectileDecorationConfig, AreaDamageProjectileDecorationConfig, DebuffDecorationConfig,
              SpellDecorationConfig, RicochetDecorationConfig);

}  // namespace ingame
