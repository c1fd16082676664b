#include "ingame/units/UnitController.h"

#include <set>

#include "app/cheats/CheatsService.h"
#include "app/level/LevelExtensions.h"
#include "app/units/UnitConfig.h"
#include "engine/assets/Documents.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeLoader.h"
#include "ingame/buildings/RangeCircles.h"
#include "ingame/combat/TargetSelection.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/effects/ParticleService.h"
#include "ingame/monsters/HingedCombatUnitController.h"
#include "ingame/orbs/RotatingOrbsService.h"
#include "ingame/runes/UnitRuneSlot.h"
#include "ingame/state_machines/UnitStateController.h"
#include "ingame/units/Events.h"
#include "ingame/units/MetaGamePatchHandlers.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitHitBox.h"
#include "ingame/units/UnitService.h"
#include "ingame/units/debuffs/UnitDebuffController.h"
#include "ingame/units/view/BaseUnitView.h"
#include "ingame/wave_rewards/WaveRewardService.h"
#include "sdk/extensions/Collections.h"

namespace ingame {

// The unit service, the pools and a config's template each take the first one they find.
ONE_ON_AN_OBJECT(UnitController);

namespace {

// A unit's controller does all it does by the config that the unit service gives it (Initialize) as it spawns the
// template of a unit config. One anywhere else, such as on a panel made from the hero's template, is never given one
// and fails in play: it stands only on the root of a unit config's template, or of a template that one is made from.
// One that a template brought through an "extends" of another kind is told there, once.
/// The template that a config takes as written, by its path or as what an object written in place extends, with the
/// value that names it; or null where none names one.
const Json* TemplateNamed(const std::string& config) {
  for (const Json* document : Documents::MadeFrom(Documents::Find(config).json)) {
    const Json* given = document->IsObject() ? document->Find("template") : nullptr;
    // An object written in place with no "extends" of its own is written over the base's template.
    if (given && given->IsObject()) given = given->Find("extends");
    if (given) return given->IsString() ? given : nullptr;
  }
  return nullptr;
}

/// A unit template that no config spawns, where the configs whose names say it (trap-fire for "trap") all take another
/// unit's template: the slip is the "template" that they take as written, told there, naming the template left and
/// the unit whose template they took; or none.
std::optional<std::pair<std::string, std::string>> TemplateTakenInstead(const std::string& left) {
  const std::string name = left.substr(left.rfind('/') + 1);
  const Json* written = nullptr;
  std::vector<std::string> configs;
  for (const std::string& config : Assets::List("config/units")) {
    if (WordsOfNameIn(name, config.substr(config.rfind('/') + 1)) == 0) continue;
    const Json* named = TemplateNamed(config);
    if (!named || named->AsString() == left || !named->Place() || (written && named != written)) return std::nullopt;
    written = named;
    configs.push_back(config);
  }
  if (!written) return std::nullopt;
  // The unit whose template they took.
  std::string owner;
  for (const std::string& config : Assets::List("config/units")) {
    const Json* named = TemplateNamed(config);
    if (owner.empty() && !Contains(configs, config) && named && named->AsString() == written->AsString())
      owner = config;
  }
  if (owner.empty()) return std::nullopt;
  const std::string where = Documents::Describe(*written->Place());
  return std::pair{where, fmt::format("{}: {} is the template of {}, which {} take from here, and no unit config "
                                      "spawns {}, which their names say",
                                      where, written->AsString(), owner, fmt::join(configs, ", "), left)};
}

void CheckUnitsAreSpawnedFromTheirConfigs() {
  std::set<const Json*> spawned;  // the templates of the unit configs as written, and what each is made from
  for (const UnitConfig* config : Assets::LoadAll<UnitConfig>("config/units")) {
    const JsonPlace* place = config->Template() ? Assets::PlaceWritten(config->Template()->GetGameObject()) : nullptr;
    for (const Json* document : Documents::MadeFrom(place ? Documents::WrittenAt(*place) : nullptr))
      spawned.insert(document);
  }
  std::vector<std::string> faults;
  std::set<std::string> blamed;  // the "extends" told, each once for all the objects made from its template
  std::vector<std::pair<const GameObject*, std::string>> unblamed;
  for (const auto& [path, root] : Scenes::AllWritten()) {
    for (const UnitController* unit : root->GetComponentsInChildren<UnitController>(/*includeInactive=*/true)) {
      const GameObject& object = unit->GetGameObject();
      const JsonPlace* place = Assets::PlaceWritten(object);
      if (&object == root && place && spawned.contains(Documents::WrittenAt(*place))) continue;
      const std::string need = fmt::format(
          "a {} works only on a unit that the unit service spawns from a unit config's template, which gives it its "
          "config; here none does, and it would fail in play",
          TypeName(typeid(*unit)));
      if (auto slipped = Scenes::AtExtendsThatBrought(*unit, fmt::format("{}: {}", object.Path(), need))) {
        if (blamed.insert(slipped->first).second) faults.push_back(std::move(slipped->second));
        continue;
      }
      if (&object == root) {
        if (auto taken = TemplateTakenInstead(path)) {
          if (blamed.insert(taken->first).second) faults.push_back(std::move(taken->second));
          continue;
        }
      }
      const std::string where = Assets::WhereWritten(object);
      unblamed.emplace_back(&object, fmt::format("{}: {}", where.empty() ? object.Path() : where, need));
    }
  }
  // The template itself whose "extends" was told for an object made from it is told there only.
  for (const auto& [object, fault] : unblamed) {
    const JsonPlace* place = Assets::PlaceWritten(*object);
    const auto isBlamed = [&](const Json* document) {
      const Json* extends = document->IsObject() ? document->Find("extends") : nullptr;
      return extends && extends->Place() && blamed.contains(Documents::Describe(*extends->Place()));
    };
    if (!std::ranges::any_of(Documents::MadeFrom(place ? Documents::WrittenAt(*place) : nullptr), isBlamed))
      faults.push_back(fault);
  }
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckUnitsAreSpawnedFromTheirConfigs);

void UnitController::ListFields(FieldList& list) {
  list.Add("baseUnitView, debuffController, unitHitBox", baseUnitView, debuffController, unitHitBox);
  list.Add("unitStateController, unitCombatController", unitStateController, unitCombatController);
  list.Add("unitHealthController, rangeCircle, unitRuneSlot", unitHealthController, rangeCircle, unitRuneSlot);
}

void UnitController::OnAssembled() {
  // A unit follows each of these parts from its first life on, so a template without one, such as a unit's made to
  // extend an effect, is refused as it is loaded, and not as the level starts.
  const auto find = [this]<class Part>(Ref<Part>& part) {
    if (!part) part = GetComponentInChildren<Part>(true);
    if (!part) throw ContentError(fmt::format("a unit needs a {} on its object or below it", TypeName<Part>()));
  };
  find(baseUnitView);
  find(debuffController);
  find(unitStateController);
  find(unitCombatController);
  find(unitHealthController);
  find(unitHitBox);
}

const ConfigInstance<UnitConfig>& UnitController::InitializedConfig() const {
  // Whatever the unit does, it does by its config: one that no unit config initialised, such as one that a template
  // of another kind brought into a panel, would follow a null, and is stopped at its first use.
  if (!IsInitialized()) {
    throw std::logic_error(
        fmt::format("{}: its {} was never initialised: only a unit that the unit service spawns "
                    "from a unit config has a config",
                    GetGameObject().Path(), TypeName(typeid(*this))));
  }
  return _config;
}

void UnitController::Initialize(const UnitConfig& unitConfig) {
  SetSelectingTargets(false);
  _config.ClearCache();
  _config.OverrideBaseConfig(&static_cast<const UnitConfig&>(unitConfig.Original()));
  _attachedHingedCombatUnits.clear();

  MetaGamePatchHandler().Initialize(_config);
  unitStateController->Initialize(*this);
  unitCombatController->Initialize(*this);
  debuffController->Initialize(*this);
  unitHealthController->Initialize(*this);
  _particleService->RegisterDeathParticle(BaseConfig().DeathParticle());
  _targetSelectionHandler = MakeShared<TargetSelectionHandler>(*this, BaseConfig().TargetSelectionLogic());
}

void UnitController::Spawn(bool isRespawn) {
  _unitService->RegisterUnitAsActive(*this);
  if (isRespawn) {
    _rotatingOrbsService->OnUnitRespawn(*this);
  } else {
    BeginNewLife();
  }

  unitStateController->HandleSpawn();
  unitCombatController->HandleSpawn();
  unitStateController->EnableStateMachine(true);
  unitHealthController->OnSpawn();
  SetSelectingTargets(true);
  AddOrbsToUnit(Config().OrbsToAdd());
  TryActivateRangeCircle();

  EventBus<UnitSpawnedEvent>::Raise({this});
  SetIsAlive(true);
}

void UnitController::BeginNewLife() {
  if (unitHitBox) unitHitBox->SetColliderActive(true);

  MetaGamePatchHandler().ApplyMetaGamePatches();
  if (const InGameServiceField<WaveRewardService> rewards; rewards.IsInitialized())
    rewards->ApplyWaveRewardPatches(Config());
  for (const HingedCombatUnitConfig* hinged : BaseConfig().HingedCombatUnitConfigs()) {
    _unitService->SpawnHingedCombatUnit(*hinged, *this);
  }
}

void UnitController::TakeDamage(const DamageData& damageData) {
  if (!IsAlive() || BaseConfig().IsInvincible()) return;
  if (LevelExtensions::LastStartedGameMode() && LevelExtensions::LastStartedLevelState() != LevelState::Playing) return;

  unitHealthController->HandleDamage(damageData);

  // A handler of the hit's events may have finished the unit off already.
  if (IsAlive() && unitHealthController->CurrentHealth() <= 0) Die();
}

void UnitController::Die() {
  SetIsAlive(false);
  PlayDeathFx();
  _rotatingOrbsService->StopAllRotatingOrbs(*this);
  SetSelectingTargets(false);
  unitStateController->HandleDeath();
  unitCombatController->HandleDeath();
  baseUnitView->RestoreBackToDefaultColor();
  EventBus<UnitDiedEvent>::Raise({this, Position()});
}

void UnitController::OnDisable() {
  if (!IsInitialized()) return;

  EventBus<UnitDisabledEvent>::Raise({this});
  _unitService->DeregisterUnitAsActive(*this);
  DisableStateMachine();
  SetSelectingTargets(false);
  unitCombatController->RemoveCurrentTarget();
  if (_rotatingOrbsService.IsInitialized()) _rotatingOrbsService->StopAllRotatingOrbs(*this);
  SetIsAlive(false);
  _config.ClearCache();
}

void UnitController::DisableStateMachine() { unitStateController->EnableStateMachine(false); }

void UnitController::SetSelectingTargets(bool isSelecting) {
  if (std::exchange(_isSelectingTargets, isSelecting) == isSelecting) return;

  if (isSelecting) {
    _targetSelectionHandler->Activate();
  } else {
    _targetSelectionHandler->Deactivate();
  }
}

bool UnitController::IsMoving() const { return unitStateController->IsMoving(); }

bool UnitController::IsVulnerable() const { return unitHitBox && unitHitBox->IsColliderActive(); }

Vec2 UnitController::CalculateDirectionToPosition(Vec2 position) const {
  return Normalized(position - baseUnitView->ShootingPosition());
}

Vec2 UnitController::CalculateDirectionToTarget(const ITarget& target) const {
  return CalculateDirectionToPosition(target.GetTransform().Position());
}

void UnitController::LookAt(Vec2 worldPosition) { baseUnitView->LookAt(worldPosition); }

void UnitController::LookAtCurrentTarget() {
  if (const ITarget* target = unitCombatController->CurrentTarget()) LookAt(target->GetTransform().Position());
}

bool UnitController::TryFindTarget() { return _targetSelectionHandler->TryFindTarget(); }

void UnitController::RegisterHingedCombatUnit(HingedCombatUnitController& unit) {
  _attachedHingedCombatUnits.emplace_back(&unit);
}

void UnitController::CleanHingedCombatUnits() {
  for (HingedCombatUnitController* unit : std::exchange(_attachedHingedCombatUnits, {})) {
    if (unit) _unitService->ReturnHingedUnitToPool(*unit);
  }
}

void UnitController::AddOrbsToUnit(std::span<RotatingOrbConfig* const> orbConfigs) {
  for (const RotatingOrbConfig* config : orbConfigs) _rotatingOrbsService->AddRotatingOrbsToUnit(*this, *config);
}

void UnitController::TryActivateRangeCircle() {
  if (!rangeCircle) return;
  if (CheatsService::IsShowAllRangeCirclesActive() && !Config().IsPacifist() && Config().CurrentRange() > 0.f) {
    rangeCircle->ActivateInnerCircle(Config().CurrentRange());
  } else {
    rangeCircle->DisableRangeCircle();
  }
}

void UnitController::PlayDeathFx() {
  _particleService->PlayDeathParticle(BaseConfig().DeathParticle(), GetTransform().Position());
}

}  // namespace ingame
