#pragma once

#include "app/services/BaseService.h"
#include "app/services/ServiceField.h"
#include "app/units/Faction.h"
#include "ingame/units/ArrivalList.h"
#include "ingame/units/view/DamageFloater.h"

namespace app {
class BaseMonsterConfig;
class BasePetConfig;
class BuildingConfig;
class HingedCombatUnitConfig;
class TownHouseConfig;
class UnitAspectModification;
class UnitConfig;
class UnitConfigService;
}  // namespace app

namespace ingame {

class BuildingController;
class BuildingPools;
class BuildingSpotController;
class HeroController;
class HingedCombatUnitController;
class TownHouseController;
class UnitController;
class UnitHitBox;
class WoodService;

/// Units found by a query. They may be used until the frame's end; keep a Ref for longer.
using UnitList = std::vector<UnitController*>;

/// Which living, vulnerable units a range query takes: those whose hit box comes closer to `center` than `radius`.
struct RangeQuery {
  Faction faction = Faction::Monsters;
  Vec2 center{0.f};
  float radius = 0.f;
  bool includeGroundUnits = true;
  bool includeFlyingUnits = true;

  /// Nearest first, by where each unit shoots from.
  bool sortByDistance = false;

  const UnitController* unitToExclude = nullptr;
  const UnitList* unitsToExclude = nullptr;

  /// When given, no other unit is taken.
  const UnitController* unitToFilter = nullptr;
  const UnitList* unitsToFilter = nullptr;
};

/// The registry of a level's units. It fills the level when it starts, spawns units and takes them back, builds and
/// upgrades, and answers who is where. Answers come in the order of registration, and buffers are cleared first.
class UnitService final : public BaseService, public IInGameService {
 public:
  void Initialize() override;
  void OnInitialized() override;
  void Dispose() override;

  /// These fill the pools ahead, so that no unit has to be made while the level runs.
  void PrepareMonsters(const BaseMonsterConfig& monsterConfig, int count);
  void PrepareBuildingSpot(const BuildingConfig& buildingConfig);

  /// Null when the level has no pool for that monster.
  UnitController* SpawnMonster(const BaseMonsterConfig& monsterConfig, Vec2 position);
  void SpawnHingedCombatUnit(const HingedCombatUnitConfig& unitConfig, UnitController& toUnit);
  void SpawnPet(const BasePetConfig& petConfig);
  void SpawnBuildingSpot(const BuildingConfig& buildingConfig, Vec2 position);

  /// Makes a unit that belongs to no pool, and puts it into play.
  UnitController& SpawnUnpooled(const UnitConfig& config, Vec2 position);

  void ReturnMonsterToPool(UnitController& monster);
  void ReturnHingedUnitToPool(HingedCombatUnitController& unit);
  void ReturnBuildingSpotToPool(BuildingSpotController& spot);

  /// Also opens the ground it stood on to walking units.
  void ReturnBuildingToPool(BuildingController& building);

  DamageFloater& GetFloater();
  const DamageFloaterAnimationSettings& FloaterAnimationSettings() const { return floaterAnimationSettings; }
  void ReturnFloaterToPool(DamageFloater& item);

  void RegisterUnitAsActive(UnitController& unit);
  void DeregisterUnitAsActive(UnitController& unit);
  void RegisterBuildingSpot(BuildingSpotController& spot);
  void DeregisterBuildingSpot(BuildingSpotController& spot);

  UnitList AllActiveUnits() const { return _activeUnits.Entries(); }

  /// Only while the hero is alive. The cached one may be dead.
  HeroController* TryGetHero();
  HeroController* TryGetHeroCache() const { return _heroCache; }

  /// Alive or not.
  TownHouseController* TryGetTownHouse();
  TownHouseController* TryGetTownHouseCache() const { return _townHouseCache; }

  /// Finds any unit that was ever active in this level.
  UnitController* TryGetUnitWithCollider(const Collider& collider) const;

  /// Only a unit whose class is exactly T.
  template <class T>
  T* TryGetUnitWithCollider(const Collider& collider) const {
    T* unit = dynamic_cast<T*>(TryGetUnitWithCollider(collider));
    return unit && typeid(*unit) == typeid(T) ? unit : nullptr;
  }

  UnitController* TryGetAnyUnitByCategoryId(std::string_view categoryId) const;
  UnitList GetActiveUnitsWithId(std::string_view id) const;
  void GetActiveUnitsWithCategoryId(std::string_view unitCategoryId, UnitList& buffer) const;
  void GetAllUnitsWithCategoryId(std::string_view categoryId, UnitList& buffer) const;
  void GetAliveUnitsWithFaction(Faction faction, UnitList& buffer) const;
  void AllUnitsInRangeOf(const RangeQuery& query, UnitList& buffer) const;

  const std::vector<Ref<BuildingSpotController>>& AllActiveBuildingSpots() const { return _allActiveBuildingSpots; }
  void GetAllBuildingSpots(const BuildingConfig* buildingToBuildFilter,
                           std::vector<BuildingSpotController*>& buffer) const;

  void ApplyPatchToActiveUnits(const UnitAspectModification& modification, std::string_view unitCategoryId);

  /// The share of its current health that the hero loses on touching a monster.
  float HeroCollisionDamagePercent() const { return heroCollisionDamagePercent; }

  /// The length of the longest building chain in the level.
  static int MaxBuildingLevel() { return _maxBuildingLevel; }
  static void SetMaxBuildingLevel(int level) { _maxBuildingLevel = level; }

  /// These spend nothing: the spot that asks has paid.
  void Build(const BuildingConfig& buildingConfig, Vec2 position) { BuildBuilding(buildingConfig, position, nullptr); }
  BuildingController* BuildBuilding(const BuildingConfig& buildingConfig, Vec2 position,
                                    BuildingController* upgradedBuilding);
  void UpgradeBuilding(BuildingController& oldBuilding);
  void TransferHingedCombatUnit(const BuildingController& from, BuildingController& to);
  void TryTransferEquipedRune(UnitController& buildingToUpgrade, UnitController& newBuilding);
  void ApplyRuneToBuildingImmediately(BuildingController& building);

  /// Leaves the spot of the chain's first level behind.
  void HandleBuildingUnitDeath(BuildingController& building);

  bool CanAffordAnyThing() const { return CanAffordAnyTowerUpgrade() || CanAffordAnyBuildingSpot(); }
  bool CanAffordAnyTowerUpgrade() const;
  bool CanAffordAnyBuildingSpot() const;

 private:
  struct Pools;

  void PrepareHingedCombatUnits();
  void FillLevel();
  BuildingPools& Buildings();
  const UnitList& UnitsOfCategory(std::string_view categoryId) const;

  float heroCollisionDamagePercent = 0.03f;
  const TownHouseConfig* townHouseConfig = nullptr;
  Ref<DamageFloater> floaterTemplate;
  DamageFloaterAnimationSettings floaterAnimationSettings;

  static inline int _maxBuildingLevel = 0;

  // A unit leaves these lists when it is disabled, so they never hold a destroyed one. Each is in the order of
  // registration, which is that of the numbers.
  std::unordered_map<const UnitController*, std::uint64_t> _registrationNumbers;
  std::uint64_t _lastRegistrationNumber = 0;
  ArrivalList<UnitController*> _activeUnits;
  std::map<std::string, ArrivalList<UnitController*>, std::less<>> _activeUnitsByCategory;
  std::map<Faction, ArrivalList<UnitController*>> _activeUnitsByFaction;

  /// The same units with where their hit boxes are, so that a range query over a crowd reads little of each.
  struct Reachable {
    UnitController* unit;
    Ref<UnitHitBox> hitBox;
    /// The hit box's, which lives as long as it does.
    const Transform* hitBoxTransform;
    /// Zero until the hit box is created, which may come after its unit is in play.
    Vec2 hitBoxSize;
  };
  std::map<Faction, ArrivalList<Reachable>> _reachableByFaction;

  std::unordered_map<Handle, Ref<UnitController>> _unitColliderDictionary;
  std::vector<Ref<BuildingSpotController>> _allActiveBuildingSpots;
  Ref<HeroController> _heroCache;
  Ref<TownHouseController> _townHouseCache;
  Vec2 _heroStart{0.f};
  std::shared_ptr<Pools> _pools;
  std::shared_ptr<BuildingPools> _buildingPools;
  AppServiceField<UnitConfigService> _unitConfigService;
  InGameServiceField<WoodService> _woodService;

  FIELDS_WITH(BaseService, Within(heroCollisionDamagePercent, 0, 1), Required(townHouseConfig),
              Required(floaterTemplate), floaterAnimationSettings)
};

}  // namespace ingame
