/*
 * Starts, stacks and ends the debuffs of one unit. AddDebuff finds the running debuff by its
 * kind's name or creates one, then adds a stack and reports the count to the health controller.
 * The debuff's OnComplete leads back to RemoveDebuff, which stops the effect and reports zero.
 * OnDisable ends whatever still runs. Initialize must come first, since AddDebuff does nothing
 * without a unit.
 */
#include "ingame/units/debuffs/UnitDebuffController.h"

#include "ingame/effects/ParticleContainer.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitService.h"

namespace ingame {

REGISTER_TYPE(UnitDebuffController);

void RefuseSecondLookOfKind(const std::vector<const std::string*>& kinds,
                            const std::function<std::string(std::size_t)>& describe, std::string_view shows) {
  for (std::size_t look = 0; look < kinds.size(); ++look) {
    const auto sameKind = [&](const std::string* other) { return *other == *kinds[look]; };
    // The search covers only the entries before this one. With kinds A, B, A, the third entry
    // finds the first and is refused, while the first has nothing before it to match.
    const auto first = std::find_if(kinds.begin(), kinds.begin() + look, sameKind);
    if (first == kinds.begin() + look) continue;
    std::vector<std::string> without;
    // Known kinds that no entry names are listed too, as the repeated entry may have been meant
    // for one of them.
    for (const std::string& kind : app::DebuffKind::Known()) {
      if (std::ranges::none_of(kinds, [&](const std::string* other) { return *other == kind; }))
        without.push_back(fmt::format("\"{}\"", kind));
    }
    Assets::RefuseValue(
        kinds[look], fmt::format("\"{}\" is also the kind of {}: {}{}", *kinds[look],
                                 describe(static_cast<std::size_t>(first - kinds.begin())), shows,
                                 without.empty() ? std::string()
                                                 : fmt::format(", and {} then has none", fmt::join(without, " and "))));
  }
}

// Only the first effect of a kind is ever played.
void UnitDebuffController::OnAssembled() {
  std::vector<const std::string*> kinds;
  for (const UnitDebuffParticle& particle : debuffParticles) kinds.push_back(&particle.debuffType);
  RefuseSecondLookOfKind(
      kinds, [](std::size_t entry) { return fmt::format("the debuff particle entry {}", entry); },
      "only that one is played");
}

void UnitDebuffController::Initialize(UnitController& unit) { _unit = &unit; }

void UnitDebuffController::AddDebuff(const BaseDebuffConfig& debuffConfig, const DamageData& baseDamage) {
  if (!_unit || !_unit->IsAlive()) return;

  PlayParticleFx(debuffConfig);
  const std::string& kind = debuffConfig.DebuffTypeName();
  std::shared_ptr<IUnitDebuff> debuff = FindDebuff(kind);
  if (!debuff) {
    // The hit's damage goes only into a new instance; a later application adds a stack and its own
    // damage data is not used.
    debuff = debuffConfig.CreateDebuffInstance(baseDamage, *_unit);
    debuff->OnComplete.Add({this, &UnitDebuffController::RemoveDebuff});
    // Listed before the first stack is added, so that a debuff which completes at once can be
    // found and removed.
    _activeDebuffs.push_back({&debuffConfig, debuff});
  }

  debuff->IncrementDebuffStack();
  // Looked up again because adding the stack may have completed the debuff. RemoveDebuff has then
  // already reported zero, and a count sent now would bring the indicator back.
  if (FindDebuff(kind)) _unit->HealthController().OnDebuffStackChanged(kind, debuff->CurrentStack());
}

void UnitDebuffController::RemoveDebuff(const BaseDebuffConfig& debuffConfig) {
  if (ParticleContainer* particle = TryGetDebuffParticle(debuffConfig)) particle->Stop();

  const std::string& kind = debuffConfig.DebuffTypeName();
  _unit->HealthController().OnDebuffStackChanged(kind, 0);
  // Matches by kind, not by config, since another config of the same class may have started the
  // debuff.
  std::erase_if(_activeDebuffs, [&](const ActiveDebuff& active) { return active.config->DebuffTypeName() == kind; });
}

std::shared_ptr<IUnitDebuff> UnitDebuffController::FindDebuff(std::string_view debuffTypeName) const {
  for (const auto& [config, instance] : _activeDebuffs) {
    if (config->DebuffTypeName() == debuffTypeName) return instance;
  }
  return nullptr;
}

// Null if no entry has this kind, or if the entry's particle is not set.
ParticleContainer* UnitDebuffController::TryGetDebuffParticle(const BaseDebuffConfig& debuffConfig) const {
  const auto found = std::ranges::find(debuffParticles, debuffConfig.DebuffTypeName(), &UnitDebuffParticle::debuffType);
  return found != debuffParticles.end() ? found->debuffParticle.Get() : nullptr;
}

void UnitDebuffController::PlayParticleFx(const BaseDebuffConfig& debuffConfig) {
  ParticleContainer* particle = TryGetDebuffParticle(debuffConfig);
  if (!particle) return;

  // The effect may sleep until it is first needed, since most units never need it.
  particle->SetActive(true);
  particle->Play(true);
}

void UnitDebuffController::OnDisable() {
  if (_activeDebuffs.empty()) return;

  // A death's effects need the level's services, which are gone when it is the level that goes.
  const bool isLevelRunning = InGameServiceField<UnitService>().IsInitialized();
  // The list is emptied before the loop, so that code run by a debuff's end finds none running and
  // cannot disturb the iteration.
  for (const auto& [config, instance] : std::exchange(_activeDebuffs, {})) {
    // Cleared first, so that ending the debuff does not call back into RemoveDebuff.
    instance->OnComplete.Clear();
    if (isLevelRunning) {
      instance->OnUnitDied();
    } else {
      instance->StopDebuff();
    }
  }
}

}  // namespace ingame
