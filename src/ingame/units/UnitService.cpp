/*
 * Hands out units from pools and keeps several indexes of those in play: by arrival, category,
 * faction and reach. Registration gives a unit one number, under which it is filed in each of
 * these lists and later removed from them. Queries read the index that fits and filter the result.
 * The map from colliders to units stands apart, as deregistering leaves it alone and only Dispose
 * clears it. Initialize makes the pools, and OnInitialized then stocks them before it fills the
 * level.
 */
#include "ingame/units/UnitService.h"

#include "app/ids/IdContainer.h"
#include "app/pool/KeyedComponentPool.h"
#include "app/sorter/GenericQuickSort.h"
#include "app/units/BuildingConfigs.h"
#include "app/units/MonsterConfigs.h"
#include "app/units/UnitConfigService.h"
#include "engine/physics/Collider.h"
#include "ingame/combat/CombatExtensions.h"
#include "ingame/monsters/HingedCombatUnitController.h"
#include "ingame/units/UnitHitBox.h"
#include "ingame/units/view/BaseUnitView.h"

namespace ingame {
namespace {

constexpr int HingedCombatUnitCount = 3;
constexpr int FloaterCount = 100;
constexpr int FloaterRefillAmount = 10;

bool Holds(const UnitList& units, const UnitController& unit) { return std::ranges::find(units, &unit) != units.end(); }

// A null filter or exclusion has no effect. The conditions add up, so a unit that is both filtered
// for and excluded is not taken.
bool PassesFilters(const RangeQuery& query, const UnitController& unit) {
  if (!(unit.BaseConfig().IsFlying() ? query.includeFlyingUnits : query.includeGroundUnits)) return false;
  if (query.unitToFilter && query.unitToFilter != &unit) return false;
  if (query.unitsToFilter && !Holds(*query.unitsToFilter, unit)) return false;
  if (query.unitsToExclude && Holds(*query.unitsToExclude, unit)) return false;
  return query.unitToExclude != &unit;
}

void SortByDistance(UnitList& units, Vec2 center) {
  // Each distance is measured once and sorted along with its unit, rather than worked out again at
  // every comparison.
  std::vector<std::pair<float, UnitController*>> measured;
  measured.reserve(units.size());
  for (UnitController* unit : units) measured.emplace_back(CombatExtensions::AttackDistance(*unit, center), unit);

  GenericQuickSort::QuickSort(measured, [](const auto& entry) { return entry.first; });
  std::ranges::copy(measured | std::views::values, units.begin());
}

// A missing key gives a shared empty list, so a read adds nothing to the index. Otherwise the
// result refers to the live list, which changes as units come and go; copy it before calling
// anything that may register or deregister one.
template <class Index, class Key>
const UnitList& Lookup(const Index& index, const Key& key) {
  static const UnitList none;
  const auto found = index.find(key);
  return found != index.end() ? found->second.Entries() : none;
}

template <class Index, class Key>
void RemoveFrom(Index& index, const Key& key, std::uint64_t number) {
  if (const auto found = index.find(key); found != index.end()) found->second.Remove(number);
}

}  // namespace

struct UnitService::Pools {
  explicit Pools(const DamageFloater* floaterTemplate) : floaters(floaterTemplate, FloaterRefillAmount) {}

  UnitComponentPoolDictionary<UnitController, UnitConfig> monsters;
  UnitComponentPoolDictionary<HingedCombatUnitController, UnitConfig> hingedCombatUnits;
  ComponentPool<DamageFloater> floaters;
};

REGISTER_TYPE(UnitService);

void UnitService::Initialize() {
  // New pools replace those of an earlier run, along with the units they kept count of.
  _pools = std::make_shared<Pools>(floaterTemplate);
  _buildingPools = nullptr;
  SetMaxBuildingLevel(0);
}

void UnitService::OnInitialized() {
  BaseService::OnInitialized();
  // The hinged units and floaters are pooled before FillLevel, so that they are ready for whatever
  // it puts into play.
  PrepareHingedCombatUnits();
  _pools->floaters.PopulatePool(FloaterCount);
  FillLevel();
}

void UnitService::PrepareHingedCombatUnits() {
  for (const UnitConfig* config :
       _unitConfigService->TryGetUnitConfigsByCategoryId(IdContainer::UnitCategory::HingedCombatUnit)) {
    auto* unitTemplate = dynamic_cast<HingedCombatUnitController*>(config->Template());
    _pools->hingedCombatUnits.AddPool(HingedCombatUnitCount, unitTemplate, *config);
  }
}

void UnitService::PrepareMonsters(const BaseMonsterConfig& monsterConfig, int count) {
  // A monster without a template is logged and gets no pool, so the level goes on without it.
  if (!monsterConfig.Template())
    return Logger::LogError(this, fmt::format("The template of {} is missing.", monsterConfig.UnitId()));
  _pools->monsters.AddPool(count, monsterConfig.Template(), monsterConfig);
}

void UnitService::Dispose() {
  // The last number given is not reset, so numbers go on rising and later registrations cannot
  // repeat an earlier one.
  _registrationNumbers.clear();
  _activeUnits = {};
  _activeUnitsByCategory.clear();
  _activeUnitsByFaction.clear();
  _reachableByFaction.clear();
  _unitColliderDictionary.clear();
  _allActiveBuildingSpots.clear();
  _heroCache = nullptr;
  _townHouseCache = nullptr;
}

UnitController* UnitService::SpawnMonster(const BaseMonsterConfig& monsterConfig, Vec2 position) {
  UnitController* monster = _pools->monsters.GetItem(monsterConfig);
  if (!monster) return nullptr;

  // Placed before Spawn, so that whatever runs there already sees the right position.
  monster->GetTransform().SetPosition(position);
  monster->Spawn(false);
  return monster;
}

void UnitService::SpawnHingedCombatUnit(const HingedCombatUnitConfig& unitConfig, UnitController& toUnit) {
  HingedCombatUnitController* unit = _pools->hingedCombatUnits.GetItem(unitConfig);
  if (!unit) return;

  // Initialize has to come before Spawn, because the unit's config accessors throw until it has
  // run. Hinging and registering with the carrier follow once the unit is in play.
  unit->Initialize(unitConfig);
  unit->Spawn(false);
  unit->Hinge(toUnit);
  toUnit.RegisterHingedCombatUnit(*unit);
}

UnitController& UnitService::SpawnUnpooled(const UnitConfig& config, Vec2 position) {
  UnitController& unit = Instantiate(*config.Template(), position);
  unit.Initialize(config);
  unit.Spawn(false);
  return unit;
}

void UnitService::ReturnMonsterToPool(UnitController& monster) {
  _pools->monsters.ReturnItemBackToPool(monster.BaseConfig(), monster);
}

void UnitService::ReturnHingedUnitToPool(HingedCombatUnitController& unit) {
  unit.UnHinge();
  _pools->hingedCombatUnits.ReturnItemBackToPool(unit.BaseConfig(), unit);
}

DamageFloater& UnitService::GetFloater() { return *Ref(_pools->floaters.GetItem()); }

void UnitService::ReturnFloaterToPool(DamageFloater& item) { _pools->floaters.ReturnItemToPool(item); }

void UnitService::RegisterUnitAsActive(UnitController& unit) {
  const std::uint64_t number = _lastRegistrationNumber + 1;
  // A unit that is already registered keeps its number and its place, and the call changes
  // nothing. If the last number was 7, a new unit gets 8; registering it again leaves the counter
  // at 8.
  if (!_registrationNumbers.try_emplace(&unit, number).second) return;
  _lastRegistrationNumber = number;

  _activeUnits.Add(number, &unit);
  _activeUnitsByCategory[unit.CategoryId()].Add(number, &unit);
  _activeUnitsByFaction[unit.Faction()].Add(number, &unit);

  UnitHitBox* hitBox = unit.UnitHitBox();
  // A unit without a hit box is entered too, so that the lists stay alike, but range queries skip
  // it.
  _reachableByFaction[unit.Faction()].Add(
      number, {&unit, hitBox, hitBox ? &hitBox->GetTransform() : nullptr, hitBox ? hitBox->Size() : Vec2{0.f}});
  if (hitBox) {
    // A pooled unit that returns finds its collider already here, and try_emplace leaves that
    // entry as it is.
    _unitColliderDictionary.try_emplace(hitBox->Collider().GetHandle(), &unit);
  } else {
    Logger::LogError(this, fmt::format("Trying to register unit {} but its hit box collider is not assigned!",
                                       unit.BaseConfig().UnitId()));
  }
}

void UnitService::DeregisterUnitAsActive(UnitController& unit) {
  const auto registered = _registrationNumbers.find(&unit);
  // A unit that is not registered is ignored, so a second call does no harm.
  if (registered == _registrationNumbers.end()) return;
  // Copied out first, since erasing the entry makes the iterator invalid.
  const std::uint64_t number = registered->second;
  _registrationNumbers.erase(registered);

  _activeUnits.Remove(number);
  // The category and faction must be the same as at registration, or the unit would stay behind in
  // the list it was filed under.
  RemoveFrom(_activeUnitsByCategory, unit.CategoryId(), number);
  RemoveFrom(_activeUnitsByFaction, unit.Faction(), number);
  RemoveFrom(_reachableByFaction, unit.Faction(), number);
}

UnitController* UnitService::TryGetUnitWithCollider(const Collider& collider) const {
  const auto found = _unitColliderDictionary.find(collider.GetHandle());
  return found != _unitColliderDictionary.end() ? found->second.Get() : nullptr;
}

const UnitList& UnitService::UnitsOfCategory(std::string_view categoryId) const {
  return Lookup(_activeUnitsByCategory, categoryId);
}

UnitController* UnitService::TryGetAnyUnitByCategoryId(std::string_view categoryId) const {
  const UnitList& units = UnitsOfCategory(categoryId);
  // The front is the unit that has been registered the longest. It may be dead, as only
  // registration counts here.
  return units.empty() ? nullptr : units.front();
}

UnitList UnitService::GetActiveUnitsWithId(std::string_view id) const {
  UnitList units = _activeUnits.Entries();
  // Works on a copy of the list, and erase_if keeps the order of registration.
  std::erase_if(units, [&](const UnitController* unit) { return unit->BaseConfig().UnitId() != id; });
  return units;
}

void UnitService::GetActiveUnitsWithCategoryId(std::string_view unitCategoryId, UnitList& buffer) const {
  buffer = UnitsOfCategory(unitCategoryId);
}

void UnitService::GetAllUnitsWithCategoryId(std::string_view categoryId, UnitList& buffer) const {
  GetActiveUnitsWithCategoryId(categoryId, buffer);
}

void UnitService::GetAliveUnitsWithFaction(Faction faction, UnitList& buffer) const {
  buffer = Lookup(_activeUnitsByFaction, faction);
  // A unit that has died stays registered until it is deregistered, so the dead are sifted out
  // here.
  std::erase_if(buffer, [](const UnitController* unit) { return !unit->IsAlive(); });
}

void UnitService::AllUnitsInRangeOf(const RangeQuery& query, UnitList& buffer) const {
  // Cleared before the early return, so a faction without units gives an empty result and not the
  // last query's.
  buffer.clear();
  const auto found = _reachableByFaction.find(query.faction);
  if (found == _reachableByFaction.end()) return;
  for (const Reachable& entry : found->second.Entries()) {
    // Distance goes first, since it rules out the most. The bounds are those of UnitHitBox::HitBoxBounds.
    const UnitHitBox* hitBox = entry.hitBox.Get();
    if (!hitBox) continue;
    // A recorded size of zero means that the hit box had not been measured when its unit
    // registered, so the current size is asked for instead.
    const Vec2 size = entry.hitBoxSize != Vec2{0.f} ? entry.hitBoxSize : hitBox->Size();
    const Rect bounds = Rect::Around(entry.hitBoxTransform->Position(), size);
    if (!CombatExtensions::IsInAttackRangeOf(query.center, query.radius, bounds)) continue;
    UnitController* unit = entry.unit;
    if (unit->IsAlive() && unit->IsVulnerable() && PassesFilters(query, *unit)) buffer.push_back(unit);
  }
  // Sorted last, so that only the units taken are measured. Without this they stay in order of
  // registration.
  if (query.sortByDistance) SortByDistance(buffer, query.center);
}

void UnitService::ApplyPatchToActiveUnits(const UnitAspectModification& modification, std::string_view unitCategoryId) {
  // A copy: a patch calls out, and a unit that comes or goes there, then a read, would move the list under the loop.
  const UnitList units = UnitsOfCategory(unitCategoryId);
  // The patch goes to each unit's copy for this life and leaves the authored config alone, so
  // units that spawn later get nothing from this call.
  for (UnitController* unit : units) unit->Config().Patch(modification);
}

}  // namespace ingame
