/*
 * Carries a spell from a unit's attack to what is seen of it. SpellCast picks the point and calls
 * its config, which either takes a view from the service's pool or hands over to a multi-cast
 * logic. A view keeps the completion callback until its particles stop; then the caller is told
 * and the view goes back to the pool.
 */
#include "ingame/spells/Spell.h"

#include "app/sound/SoundService.h"
#include "ingame/combat/UnitCombatBehaviour.h"
#include "ingame/effects/ParticleContainer.h"
#include "ingame/spells/SpellService.h"
#include "ingame/units/UnitController.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace ingame {

/// Attacks by casting a spell, which always runs to its end. The unit's cooldown starts only then.
class SpellCast final : public UnitCombatBehaviour {
  void Initialize() override {}
  void Cancel() override {}
  void Patch(const CombatBehaviourConfigPatch&) override {}
  void Unpatch(const CombatBehaviourConfigPatch&) override {}

  void Execute(const AttackRequest& attack) override {
    if (!attack.attackPosition && !attack.target) {
      return Logger::LogWarning(this, spellToCast->Name() + " received a null vector2 position. Can't cast spell!");
    }
    // A given position wins over the target. The target's position is read once, so the spell does
    // not follow a target that moves.
    const Vec2 point = attack.attackPosition ? *attack.attackPosition : attack.target->GetTransform().Position();
    spellToCast->Cast(*attack.attacker, point, attack.onComplete);
  }

  void OnLoaded() override {
    if (!spellToCast) throw ContentError("spellToCast is missing");
  }

  const BaseSpellConfig* spellToCast = nullptr;

  FIELDS(Required(spellToCast))
};

REGISTER_TYPE(SpellCast, SpellConfig, MultiSpellCastConfig);

bool SpellBehaviourSettings::Reaches(const std::string& categoryId) const {
  return categoryFilter.empty() || Contains(categoryFilter, categoryId);
}

// Added once in the view's life and not per cast, so a reused view does not report its end twice.
void SpellView::OnCreate() { particleContainer->AddOnCompleteListener({this, &SpellView::OnParticleStopped}); }

void SpellView::OnEnable() { particleContainer->Play(); }

void SpellView::OnDisable() { particleContainer->Stop(); }

void SpellView::Cast(UnitController&, Vec2 targetPos, const SpellBehaviourSettings& settings, Callback<> onComplete) {
  _onParticleAnimationComplete = std::move(onComplete);
  GetTransform().SetPosition(targetPos);
  AppServiceField<SoundService>()->PlaySound(settings.spellSoundId);
}

void SpellConfig::Cast(UnitController& attacker, Vec2 targetPosition, Callback<> onComplete) const {
  // The settings are tested first, so that no view is taken from the pool for a cast that cannot
  // start.
  SpellView* view = spellBehaviourSettings ? _spellInGameService->GetSpellFromPool(spellViewTemplate) : nullptr;
  if (!view) {
    Logger::LogError(this, "The spell has no settings or no view");
    // The caller waits for this call to end its attack, so it is made even when nothing was cast.
    return onComplete();
  }
  const auto complete = [this, view, onComplete] {
    // The caller is told while the view is still out of the pool, so a callback that casts the
    // same spell again cannot be handed this view.
    onComplete();
    _spellInGameService->ReturnSpellToPool(spellViewTemplate, *view);
  };
  view->Cast(attacker, targetPosition, *spellBehaviourSettings, {view, complete});
}

void MultiSpellCastConfig::Cast(UnitController& attacker, Vec2 targetPosition, Callback<> onComplete) const {
  if (!multiCastSpellLogic || !spellBehaviourSettings) {
    Logger::LogError(this, "The spell has no settings or no logic");
    return onComplete();
  }
  // No view is taken here; the logic receives onComplete and decides when the whole series is
  // over.
  multiCastSpellLogic->Cast(attacker, targetPosition, *spellBehaviourSettings, std::move(onComplete));
}

}  // namespace ingame
