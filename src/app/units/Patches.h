#pragma once

#include "app/units/Aspects.h"

namespace ingame {
class BaseProjectileDecorationConfig;
class BaseProjectilePattern;
class BurstPattern;
class RotatingOrbConfig;
}  // namespace ingame

namespace app {

/// The most damage, health and speed that a unit's config gives, which a patch may add or take away as well.
inline constexpr double MaxUnitDamage = 10000.;
inline constexpr double MaxUnitHealth = 1000000.;
inline constexpr double MaxUnitSpeed = 50.;

/// What an attacker counts as, for those who resist it.
enum class ResistanceCategory { Melee, ProjectileShooter, Explosion, Boss, Orb, LaserAimer };

/// How much of the damage of one kind of attacker a unit resists.
struct ResistanceSetting {
  ResistanceCategory resistanceCategory = ResistanceCategory::Melee;
  float resistancePercent = 0.f;

  FIELDS(resistanceCategory, Within(resistancePercent, MinShare, MaxShare))
};

/// Changes to what a unit's projectiles do when they hit.
struct DecorationModification {
  std::vector<ingame::BaseProjectileDecorationConfig*> decorationsToAdd;
  std::vector<ingame::BaseProjectileDecorationConfig*> decorationsToRemove;

  FIELDS(decorationsToAdd, decorationsToRemove)
};

/// The base of the five kinds of patch. All their "percent" fields are fractions: 0.1 is ten percent.
class BaseConfigPatch : public IConfigPatch {
 public:
  const std::string& SourceId() const final { return _sourceId; }
  void SetSourceId(std::string id) final { _sourceId = std::move(id); }

 private:
  std::string _sourceId;
};

/// Raises a unit's damage, range, rate of attack and critical hits, and may give it orbs.
class AttackConfigPatch final : public BaseConfigPatch {
 public:
  void Patch(IPatchableUnit& unitConfig) const override;
  void Unpatch(IPatchableUnit& unitConfig) const override;

  int damageToAdd = 0;
  float baseDamagePercentToAdd = 0.f;      ///< Of the authored damage.
  float damagePercentageToAdd = 0.f;       ///< Joins the bonus on the whole damage.
  float rangePercentageToAdd = 0.f;        ///< Of the authored range.
  float cooldownPercentageToReduce = 0.f;  ///< Of the authored cooldown; at most `MaxShareTakenAway`.
  float critChancePercentToAdd = 0.f;
  float critDamagePercentToAdd = 0.f;
  std::vector<ingame::RotatingOrbConfig*> rotatingOrbs;

  FIELDS(Within(damageToAdd, -MaxUnitDamage, MaxUnitDamage), Within(baseDamagePercentToAdd, MinShare, MaxShare),
         Within(damagePercentageToAdd, MinShare, MaxShare), Within(rangePercentageToAdd, MinShare, MaxShare),
         Within(cooldownPercentageToReduce, MinShare, MaxShareTakenAway), Within(critChancePercentToAdd, -1, 1),
         Within(critDamagePercentToAdd, MinShare, MaxShare), rotatingOrbs)
};

/// Raises a unit's chances to dodge and block, and its resistances.
class DefenceConfigPatch final : public BaseConfigPatch {
 public:
  void Patch(IPatchableUnit& unitConfig) const override;
  void Unpatch(IPatchableUnit& unitConfig) const override;

  float dodgeChanceToIncrease = 0.f;
  float blockChanceToIncrease = 0.f;
  float blockPercentageToIncrease = 0.f;
  float receivedDamageCapPercentToIncrease = 0.f;
  float timeToReceiveNextDamageToIncrease = 0.f;
  std::vector<ResistanceSetting> resistanceSettingsToAdd;

  // Each is added to a share that runs from 0 to 1, and so runs from -1 to 1 itself.
  FIELDS(Within(dodgeChanceToIncrease, -1, 1), Within(blockChanceToIncrease, -1, 1),
         Within(blockPercentageToIncrease, -1, 1), Within(receivedDamageCapPercentToIncrease, -1, 1),
         Within(timeToReceiveNextDamageToIncrease, -60, 60), resistanceSettingsToAdd)
};

/// Raises a unit's health and what it heals after each wave.
class HealthConfigPatch final : public BaseConfigPatch {
 public:
  void Patch(IPatchableUnit& unitConfig) const override;
  void Unpatch(IPatchableUnit& unitConfig) const override;

  int baseHealthAmountToIncrease = 0;
  float baseHealthPercentageToIncrease = 0.f;
  float healAmountPerWaveToAdd = 0.f;

  FIELDS(Within(baseHealthAmountToIncrease, -MaxUnitHealth, MaxUnitHealth),
         Within(baseHealthPercentageToIncrease, MinShare, MaxShare), Within(healAmountPerWaveToAdd, -1, 1))
};

/// Raises a unit's speed.
class MovementConfigPatch final : public BaseConfigPatch {
 public:
  void Patch(IPatchableUnit& unitConfig) const override;
  void Unpatch(IPatchableUnit& unitConfig) const override;

  float movementSpeedPercentToAdd = 0.f;  ///< Of the speed at the moment of patching, so these compound.
  float movementSpeedValueToAdd = 0.f;

  FIELDS(Within(movementSpeedPercentToAdd, MinShare, MaxShare),
         Within(movementSpeedValueToAdd, -MaxUnitSpeed, MaxUnitSpeed))
};

/// Does nothing to a unit without a combat behaviour.
class CombatBehaviourConfigPatch final : public BaseConfigPatch {
 public:
  void Patch(IPatchableUnit& unitConfig) const override;
  void Unpatch(IPatchableUnit& unitConfig) const override;

  float projectilePercentageSpeedToAdd = 0.f;
  ingame::BaseProjectilePattern* projectilePatternToSet = nullptr;
  ingame::BurstPattern* burstPatternToSet = nullptr;
  DecorationModification decorationModification;

  FIELDS(Within(projectilePercentageSpeedToAdd, MinShare, MaxShare), projectilePatternToSet, burstPatternToSet,
         decorationModification)
};

/// The part of a unit's config that one kind of patch changes.
template <class TPatch>
class IPatchableConfig {
 public:
  /// Forgets all patches and starts from the authored values.
  virtual void Initialize() = 0;
  virtual void Patch(const TPatch& patch) = 0;
  virtual void Unpatch(const TPatch& patch) = 0;

 protected:
  ~IPatchableConfig() = default;
};

/// The stat blocks of a unit's config, which patches change.
class IPatchableUnit {
 public:
  virtual IPatchableConfig<AttackConfigPatch>& AttackConfig() = 0;
  virtual IPatchableConfig<HealthConfigPatch>& HealthConfig() = 0;
  virtual IPatchableConfig<DefenceConfigPatch>& DefenceConfig() = 0;
  virtual IPatchableConfig<MovementConfigPatch>& MovementConfig() = 0;

  /// Null when the unit has no combat behaviour.
  virtual IPatchableConfig<CombatBehaviourConfigPatch>* UnitCombatBehaviourConfig() = 0;

 protected:
  ~IPatchableUnit() = default;
};

namespace detail {
void WarnOfRepeatedPatch(std::string_view sender);
void WarnOfRepeatedUnpatch(std::string_view sender);
}  // namespace detail

/// What each applied patch really changed, by the patch's identity, so that patches can be removed in any order.
/// `Owner` is named in the warnings.
template <class Owner, class Record>
class AppliedPatches {
 public:
  /// A blank record for the caller to fill; null, with a warning, when the patch is already applied.
  Record* Add(const IConfigPatch& patch) {
    const auto [entry, isNew] = _records.try_emplace(patch.GetHandle());
    if (!isNew) detail::WarnOfRepeatedPatch(TypeName<Owner>());
    return isNew ? &entry->second : nullptr;
  }

  /// Removes the patch's record; nothing, with a warning, when the patch is not applied.
  std::optional<Record> Take(const IConfigPatch& patch) {
    if (auto entry = _records.extract(patch.GetHandle())) return std::move(entry.mapped());
    detail::WarnOfRepeatedUnpatch(TypeName<Owner>());
    return std::nullopt;
  }

  bool IsEmpty() const { return _records.empty(); }
  void Clear() { _records.clear(); }

 private:
  std::map<Handle, Record> _records;
};

}  // namespace app
