#pragma once

#include "app/services/ServiceField.h"
#include "app/units/UnitConfig.h"
#include "ingame/combat/ITarget.h"

namespace ingame {

class BaseUnitView;
class HingedCombatUnitController;
class IUnitPatchHandler;
class ParticleService;
class RangeCircle;
class RotatingOrbsService;
class TargetSelectionHandler;
class UnitCombatController;
class UnitDebuffController;
class UnitHealthController;
class UnitRuneSlot;
class UnitService;
class UnitStateController;

/// The main component of every unit in a level, and its face to the rest of the game. It owns the unit's copy of its
/// config, ties its parts together and runs its life: initialise once, then spawn, take damage, die and be disabled,
/// as often as its pool hands it out.
class UnitController : public Component, public ITarget {
 public:
  /// The class of config that this controller, and the services that it hands itself to, take its unit's to be. A
  /// unit config of another class whose template has this controller is refused as it loads.
  using ConfigClass = engine::TakenClass;
  virtual ConfigClass TakenConfig() const { return ConfigClass::Of<UnitConfig>(); }

  /// Given a run-time copy, it takes the asset that the copy was made from.
  virtual void Initialize(const UnitConfig& unitConfig);

  /// A respawn is a revive: the unit keeps its patches and its hinged units.
  virtual void Spawn(bool isRespawn);

  /// Ignored unless the level is being played and the unit is alive and not invincible.
  void TakeDamage(const DamageData& damageData) override;
  virtual void Die();
  virtual void DisableStateMachine();

  /// This life's patched copy. It goes when the unit is disabled, so don't keep the reference beyond the frame.
  UnitConfig& Config() const { return *InitializedConfig().Instance(); }

  /// The authored asset, which lasts for ever but has no current values.
  const UnitConfig& BaseConfig() const { return *InitializedConfig().BaseConfig(); }
  bool IsInitialized() const { return _config.BaseConfig() != nullptr; }

  app::Faction Faction() const final { return BaseConfig().Faction(); }
  const std::string& CategoryId() const final { return BaseConfig().UnitCategoryId(); }
  Transform& GetTransform() const final { return Component::GetTransform(); }
  virtual Vec2 Position() const { return GetTransform().Position(); }
  bool IsAlive() const override { return _isAlive; }
  bool IsMoving() const;
  bool IsVulnerable() const;

  BaseUnitView& UnitView() const { return *baseUnitView; }
  UnitDebuffController& DebuffController() const { return *debuffController; }
  UnitCombatController& CombatController() const { return *unitCombatController; }
  UnitHealthController& HealthController() const { return *unitHealthController; }
  ingame::UnitHitBox* UnitHitBox() const final { return unitHitBox; }

  /// Null on a unit that cannot carry a rune.
  ingame::UnitRuneSlot* UnitRuneSlot() const { return unitRuneSlot; }

  /// From where it shoots; zero for a point right there.
  Vec2 CalculateDirectionToPosition(Vec2 position) const;
  Vec2 CalculateDirectionToTarget(const ITarget& target) const;
  void LookAt(Vec2 worldPosition);
  void LookAtCurrentTarget();
  bool TryFindTarget();

  const std::vector<Ref<HingedCombatUnitController>>& AttachedHingedCombatUnits() const {
    return _attachedHingedCombatUnits;
  }
  void RegisterHingedCombatUnit(HingedCombatUnitController& unit);
  void CleanHingedCombatUnits();
  void OnUnitReturningToPool() { CleanHingedCombatUnits(); }

  void AddOrbsToUnit(std::span<RotatingOrbConfig* const> orbConfigs);

  /// Shows its range while the cheat for that is on, and hides it otherwise.
  void TryActivateRangeCircle();
  void PlayDeathFx();

  /// Out of line, so that the kinds of unit need not know the types behind these fields.
  void ListFields(FieldList& list);

 protected:
  virtual IUnitPatchHandler& MetaGamePatchHandler() = 0;
  void SetIsAlive(bool isAlive) { _isAlive = isAlive; }

  /// Finds the parts that the template does not name, but for the two optional ones, and refuses a template that lacks
  /// one.
  void OnAssembled() override;

  /// Also runs on a new pooled unit before Initialize; an override must allow for that.
  void OnDisable() override;

  Ref<BaseUnitView> baseUnitView;
  Ref<RangeCircle> rangeCircle;  ///< Optional.
  Ref<UnitDebuffController> debuffController;
  Ref<UnitStateController> unitStateController;
  Ref<UnitCombatController> unitCombatController;
  Ref<UnitHealthController> unitHealthController;
  Ref<ingame::UnitRuneSlot> unitRuneSlot;
  Ref<ingame::UnitHitBox> unitHitBox;

  InGameServiceField<UnitService> _unitService;

 private:
  /// The unit's config, which Initialize gives; before that it throws, naming the object, as for a controller that
  /// lies where nothing spawns it as a unit.
  const ConfigInstance<UnitConfig>& InitializedConfig() const;

  void BeginNewLife();
  void SetSelectingTargets(bool isSelecting);

  bool _isAlive = false;
  bool _isSelectingTargets = false;
  ConfigInstance<UnitConfig> _config;
  std::vector<Ref<HingedCombatUnitController>> _attachedHingedCombatUnits;
  std::shared_ptr<TargetSelectionHandler> _targetSelectionHandler;
  InGameServiceField<ParticleService> _particleService;
  InGameServiceField<RotatingOrbsService> _rotatingOrbsService;
};

}  // namespace ingame
