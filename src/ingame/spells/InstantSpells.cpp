#include "engine/tween/Tweens.h"
#include "ingame/combat/Reach.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/effects/FxSizeHandler.h"
#include "ingame/effects/ParticleContainer.h"
#include "ingame/spells/Spell.h"
#include "ingame/units/UnitController.h"

namespace ingame {

/// The numbers of an ExplosionSpellView.
class ExplosionSpellSettings final : public SpellBehaviourSettings {
 public:
  float damageMultiplier = 0.f;
  float radius = 0.f;

  FIELDS_WITH(SpellBehaviourSettings, Within(damageMultiplier, 0, app::MaxShare), Within(radius, 0, 10))
};

/// One hit on every unit of the other side within a radius. Its particles must end by themselves.
class ExplosionSpellView final : public SpellView {
  void Cast(UnitController& attacker, Vec2 targetPos, const SpellBehaviourSettings& settings,
            Callback<> onComplete) override {
    const auto& explosion = settings.As<ExplosionSpellSettings>();
    DealDamage(attacker, targetPos, explosion);
    if (particleSizeHandler) particleSizeHandler->SetShaderRadius(explosion.radius);
    SpellView::Cast(attacker, targetPos, settings, std::move(onComplete));
  }

  void DealDamage(UnitController& attacker, Vec2 targetPos, const ExplosionSpellSettings& settings) {
    const DamageData damage = attacker.CombatController().GenerateDamageData(settings.damageMultiplier);
    const Faction opponents = FactionHelper::Opponent(attacker.Faction());
    for (UnitController* target : UnitsIn(ReachOf(attacker, opponents, targetPos, settings.radius))) {
      if (settings.Reaches(target->CategoryId())) target->TakeDamage(damage);
    }
  }

  Ref<FxSizeHandler> particleSizeHandler;

  FIELDS_WITH(SpellView, particleSizeHandler)
};

/// The numbers of a MovingLineSpell, and the spell that it casts at each step.
class MovingLineSpellSettings final : public SpellBehaviourSettings {
 public:
  const SpellConfig* spellToCast = nullptr;
  int stepCount = 10;
  float stepIntervals = 0.f;      ///< The distance between steps.
  float firstStepInterval = 0.f;  ///< The first step's distance from the caster.
  float timeInterval = 0.f;

 private:
  void OnLoaded() override {
    if (!spellToCast) throw ContentError("spellToCast is missing");
  }

  FIELDS_WITH(SpellBehaviourSettings, Required(spellToCast), stepCount, stepIntervals, Within(firstStepInterval, 0, 60),
              Within(timeInterval, 0, 60))
};

/// A row of casts that marches away from the caster, whatever becomes of the caster. Its first point is struck twice.
class MovingLineSpell final : public IMultiCastSpellLogic {
  void Cast(UnitController& attacker, Vec2 targetPosition, const SpellBehaviourSettings& settings,
            Callback<> onComplete) const override {
    const auto& line = settings.As<MovingLineSpellSettings>();
    const Vec2 direction = Normalized(targetPosition - attacker.Position());
    const Vec2 firstPosition = attacker.Position() + direction * line.firstStepInterval;
    line.spellToCast->Cast(attacker, firstPosition);

    Sequence steps = Tweens::Sequence();
    for (int step = 0; step < line.stepCount; ++step) {
      const Vec2 position = firstPosition + direction * (line.stepIntervals * static_cast<float>(step));
      steps.AppendCallback({&attacker, [&line, &attacker, position] { line.spellToCast->Cast(attacker, position); }})
          .AppendInterval(line.timeInterval);
    }
    steps.OnComplete(std::move(onComplete));
  }
};

REGISTER_TYPE(ExplosionSpellSettings, ExplosionSpellView, MovingLineSpellSettings, MovingLineSpell);

}  // namespace ingame
