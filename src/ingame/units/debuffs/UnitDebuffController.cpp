#include "ingame/units/debuffs/UnitDebuffController.h"

#include "ingame/effects/ParticleContainer.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitService.h"

namespace ingame {

REGISTER_TYPE(UnitDebuffController);

void RefuseSecondLookOfKind(const std::vector<DebuffLook>& looks, std::string_view shows) {
  for (auto look = looks.begin(); look != looks.end(); ++look) {
    const auto sameKind = [&](const DebuffLook& other) { return *other.kind == *look->kind; };
    const auto first = std::find_if(looks.begin(), look, sameKind);
    if (first == look) continue;
    std::vector<std::string> without;
    for (const std::string& kind : app::DebuffKind::Known()) {
      if (std::ranges::none_of(looks, [&](const DebuffLook& other) { return *other.kind == kind; }))
        without.push_back(fmt::format("\"{}\"", kind));
    }
    Assets::RefuseValue(
        look->kind, fmt::format("\"{}\" is also the kind of {}: {}{}", *look->kind, first->what, shows,
                                without.empty() ? std::string()
                                                : fmt::format(", and {} then has none", fmt::join(without, " and "))));
  }
}

// Only the first effect of a kind is ever played.
void UnitDebuffController::OnAssembled() {
  std::vector<DebuffLook> looks;
  for (std::size_t entry = 0; entry < debuffParticles.size(); ++entry) {
    looks.push_back({&debuffParticles[entry].debuffType, fmt::format("the debuff particle entry {}", entry)});
  }
  RefuseSecondLookOfKind(looks, "only that one is played");
}

void UnitDebuffController::Initialize(UnitController& unit) { _unit = &unit; }

void UnitDebuffController::AddDebuff(const BaseDebuffConfig& debuffConfig, const DamageData& baseDamage) {
  if (!_unit || !_unit->IsAlive()) return;

  PlayParticleFx(debuffConfig);
  const std::string& kind = debuffConfig.DebuffTypeName();
  std::shared_ptr<IUnitDebuff> debuff = FindDebuff(kind);
  if (!debuff) {
    debuff = debuffConfig.CreateDebuffInstance(baseDamage, *_unit);
    debuff->OnComplete.Add({this, &UnitDebuffController::RemoveDebuff});
    _activeDebuffs.push_back({&debuffConfig, debuff});
  }

  debuff->IncrementDebuffStack();
  if (FindDebuff(kind)) _unit->HealthController().OnDebuffStackChanged(kind, debuff->CurrentStack());
}

void UnitDebuffController::RemoveDebuff(const BaseDebuffConfig& debuffConfig) {
  if (ParticleContainer* particle = TryGetDebuffParticle(debuffConfig)) particle->Stop();

  const std::string& kind = debuffConfig.DebuffTypeName();
  _unit->HealthController().OnDebuffStackChanged(kind, 0);
  std::erase_if(_activeDebuffs, [&](const ActiveDebuff& active) { return active.config->DebuffTypeName() == kind; });
}

std::shared_ptr<IUnitDebuff> UnitDebuffController::FindDebuff(std::string_view debuffTypeName) const {
  for (const auto& [config, instance] : _activeDebuffs) {
    if (config->DebuffTypeName() == debuffTypeName) return instance;
  }
  return nullptr;
}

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
  for (const auto& [config, instance] : std::exchange(_activeDebuffs, {})) {
    instance->OnComplete.Clear();
    if (isLevelRunning) {
      instance->OnUnitDied();
    } else {
      instance->StopDebuff();
    }
  }
}

}  // namespace ingame
