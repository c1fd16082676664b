#pragma once

#include "app/ids/Names.h"
#include "app/services/ServiceField.h"
#include "ingame/units/debuffs/Debuff.h"

namespace ingame {

class ParticleContainer;

/// The effect on a unit that shows one kind of debuff.
struct UnitDebuffParticle {
  Ref<ParticleContainer> debuffParticle;
  app::DebuffName debuffType;

  FIELDS(debuffParticle, debuffType)
};

/// Runs a unit's debuffs, at most one of each kind: a second application adds a stack to the first.
class UnitDebuffController final : public Component {
 public:
  void Initialize(UnitController& unit);

  /// Ignored by a unit that is not alive.
  void AddDebuff(const BaseDebuffConfig& debuffConfig, const DamageData& baseDamage);
  void RemoveDebuff(const BaseDebuffConfig& debuffConfig);

  /// The running debuff of that kind, if any.
  std::shared_ptr<IUnitDebuff> FindDebuff(std::string_view debuffTypeName) const;

  ParticleContainer* TryGetDebuffParticle(const BaseDebuffConfig& debuffConfig) const;
  void PlayParticleFx(const BaseDebuffConfig& debuffConfig);

 private:
  struct ActiveDebuff {
    const BaseDebuffConfig* config = nullptr;
    std::shared_ptr<IUnitDebuff> instance;
  };

  void OnDisable() override;

  std::vector<UnitDebuffParticle> debuffParticles;
  std::vector<ActiveDebuff> _activeDebuffs;
  Ref<UnitController> _unit;

  FIELDS(debuffParticles)
};

}  // namespace ingame
