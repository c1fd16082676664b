#pragma once

#include "app/ids/Names.h"
#include "app/services/ServiceField.h"
#include "app/sound/SoundId.h"

namespace ingame {

class ParticleContainer;
class SpellService;
class UnitController;

/// The numbers of one spell. Each kind of view or multi-cast has a class of its own.
class SpellBehaviourSettings : public Asset {
 public:
  /// True for every category when the filter is empty.
  bool Reaches(const std::string& categoryId) const;

  /// Throws when content has paired these settings with another kind of spell.
  template <class T>
  const T& As() const {
    return *engine::detail::Expect<const T>(const_cast<SpellBehaviourSettings*>(this));
  }

  std::vector<app::UnitCategoryName> categoryFilter;
  SoundId spellSoundId;

  FIELDS(categoryFilter, spellSoundId)
};

/// The pooled look and logic of one cast. Its effect plays while it is active, and the cast is over when that stops.
class SpellView : public Component {
 public:
  virtual void Cast(UnitController& attacker, Vec2 targetPos, const SpellBehaviourSettings& settings,
                    Callback<> onComplete);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<ParticleContainer> particleContainer;

 private:
  void OnParticleStopped() { std::exchange(_onParticleAnimationComplete, {})(); }

  Callback<> _onParticleAnimationComplete;

  FIELDS(Required(particleContainer))
};

/// An effect cast at a point on behalf of a unit.
class BaseSpellConfig : public Asset {
 public:
  virtual void Cast(UnitController& attacker, Vec2 targetPosition, Callback<> onComplete = {}) const = 0;

 protected:
  const SpellBehaviourSettings* spellBehaviourSettings = nullptr;

  FIELDS(Required(spellBehaviourSettings))
};

/// A spell that one pooled view shows. It is complete when the view's effect has died away.
class SpellConfig final : public BaseSpellConfig {
 public:
  void Cast(UnitController& attacker, Vec2 targetPosition, Callback<> onComplete = {}) const override;
  const SpellView* SpellViewTemplate() const { return spellViewTemplate; }

 private:
  Ref<SpellView> spellViewTemplate;
  InGameServiceField<SpellService> _spellInGameService;

  FIELDS_WITH(BaseSpellConfig, spellViewTemplate)
};

/// A spell made of several casts of another, spread over space or time.
class IMultiCastSpellLogic : public Object {
 public:
  virtual void Cast(UnitController& attacker, Vec2 targetPosition, const SpellBehaviourSettings& settings,
                    Callback<> onComplete) const = 0;
};

/// A spell made of several casts.
class MultiSpellCastConfig final : public BaseSpellConfig {
 public:
  void Cast(UnitController& attacker, Vec2 targetPosition, Callback<> onComplete = {}) const override;

 private:
  std::shared_ptr<IMultiCastSpellLogic> multiCastSpellLogic;

  FIELDS_WITH(BaseSpellConfig, Required(multiCastSpellLogic))
};

}  // namespace ingame
