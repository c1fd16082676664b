#pragma once

#include "sdk/Prelude.h"

namespace app {

class IPatchableUnit;

/// The bounds of a share or a multiplier that content gives, as a patch's 0.25 (a quarter more) or a hit's
/// damageMultiplier: at most ten times over, far above what any needs, so that a percent written as a whole number
/// (100 for 100 %) is refused. A share that is added may also take away, down to all of it; a multiplier is at least 0.
inline constexpr double MinShare = -1.;
inline constexpr double MaxShare = 10.;
/// The most of a number, such as a cooldown, that one share taking it away may take: nine tenths, so that a whole
/// number written for a percent (5 for 5 %) is refused. Shares that stack may take it to 0 or below, which the hero's
/// attack takes as a faster swing.
inline constexpr double MaxShareTakenAway = 0.9;

/// One effect of an item, an upgrade, a rune or a reward. Its identity counts: equal but distinct effects stack.
class IAspect : public Object {};

/// A change of stats that is applied to one unit's config at a time and can be taken back exactly.
class IConfigPatch : public IAspect {
 public:
  virtual void Patch(IPatchableUnit& unitConfig) const = 0;
  virtual void Unpatch(IPatchableUnit& unitConfig) const = 0;

  /// A label that says where the patch came from.
  virtual const std::string& SourceId() const = 0;
  virtual void SetSourceId(std::string id) = 0;
};

/// Something done once for a whole category of units, such as healing them. It has no undo.
class ILevelAspect : public IAspect {
 public:
  /// True when its effect is used up, and so is not to be repeated on resuming a level.
  virtual bool IsConsumable() const = 0;
  virtual void Execute(const std::string& categoryId) = 0;
};

using ConfigPatches = std::vector<std::shared_ptr<IConfigPatch>>;
using LevelAspects = std::vector<std::shared_ptr<ILevelAspect>>;

/// How everything that strengthens or weakens units travels. Copies share the patches and aspects, and two
/// modifications are equal when they hold the very same ones.
class UnitAspectModification {
 public:
  UnitAspectModification() = default;
  explicit UnitAspectModification(ConfigPatches patches, app::LevelAspects levelAspects = {})
      : _patches(std::move(patches)), _levelAspects(std::move(levelAspects)) {}

  const ConfigPatches& Patches() const { return _patches; }
  const app::LevelAspects& LevelAspects() const { return _levelAspects; }

  void Patch(IPatchableUnit& unitConfig) const;
  void Unpatch(IPatchableUnit& unitConfig) const;

  /// Consumable aspects run only with `consume`.
  void ExecuteAspects(const std::string& categoryId, bool consume) const;

  bool operator==(const UnitAspectModification&) const = default;

 private:
  ConfigPatches _patches;
  app::LevelAspects _levelAspects;
};

/// Where an item, an upgrade, a rune or a reward authors its effects.
struct AspectContainer {
  bool IsEmpty() const { return patches.empty() && levelAspects.empty(); }

  /// A modification over the container's own patches, so a unit takes it at most once. Nothing when empty.
  std::optional<UnitAspectModification> TryCreateAspectModification(const std::string& sourceId) const;

  /// A modification over fresh copies, which stacks with every other. Nothing when empty.
  std::optional<UnitAspectModification> TryCreateAspectModificationCopy(const std::string& source) const;

  /// Takes deep copies of the other's effects.
  void CopyFrom(const AspectContainer& other);

  /// Each once: a second copy of one takes its effect twice, which one patch with twice the amount would say, and a
  /// second copy of a level aspect runs it twice (two pets of one item).
  ConfigPatches patches;
  LevelAspects levelAspects;

  FIELDS(Distinct(patches), Distinct(levelAspects))
};

}  // namespace app
