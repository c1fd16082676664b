#pragma once

#include <functional>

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

/// Each kind has one look of a sort in a unit's template, as a particle entry or a stack indicator: of the fields that
/// name the looks' kinds, a second for one kind, of which the game shows only the first or both alike (`shows`), is
/// refused at its kind, naming the first (by `describe`, asked only then) and the kinds then left without one.
void RefuseSecondLookOfKind(const std::vector<const std::string*>& kinds,
                            const std::function<std::string(std::size_t)>& describe, std::string_view shows);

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

  void OnAssembled() override;
  void OnDisable() override;

  std::vector<UnitDebuffParticle> debuffParticles;
  std::vector<ActiveDebuff> _activeDebuffs;
  Ref<UnitController> _unit;

  FIELDS(debuffParticles)
};

}  // namespace ingame
