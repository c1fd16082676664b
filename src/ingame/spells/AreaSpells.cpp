/*
 * Runs spells that leave a damaging area behind. A subclass's Cast keeps what later hits need,
 * opens the area through StartArea and lets SpellView::Cast place the view. From then on trigger
 * events drive it: a unit that enters is hit and given a looping timer of its own, which ends when
 * the unit leaves or dies or the area closes. Once the duration is over the particles are stopped,
 * and their end completes the cast.
 */
#include "app/ids/ValueContainers.h"
#include "engine/physics/Collider.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/effects/ParticleContainer.h"
#include "ingame/spells/Spell.h"
#include "ingame/units/Events.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitService.h"
#include "ingame/units/debuffs/Debuff.h"
#include "ingame/units/debuffs/UnitDebuffController.h"
#include "sdk/events/EventBus.h"
#include "sdk/timer/Timer.h"

namespace ingame {

/// A lasting area that hits the other side's units when they enter it, and again at every interval while they stay.
/// Its damage is rolled once, at the cast.
class AreaSpell : public SpellView {
 protected:
  // Starting the timer is what opens the area, as OnTriggerEnter ignores everything until it runs.
  // The faction, interval and damage are therefore set first.
  void StartArea(UnitController& attacker, float duration, float interval, const DamageData& damage) {
    _attackerFaction = attacker.Faction();
    _intervalDuration = interval;
    _damageToApply = damage;
    _durationTimer->SetDuration(duration)->Restart();
  }

  // Asked only on entry. A unit that has been let in is hit until it leaves, dies or the area
  // closes.
  virtual bool Takes(const UnitController&) const { return true; }
  virtual void Hit(UnitController& unit) { unit.TakeDamage(_damageToApply); }

  DamageData _damageToApply;

 private:
  void OnCreate() override {
    SpellView::OnCreate();
    _durationTimer = CountdownTimer::Create(Name(), 0.f)->OnComplete({this, &AreaSpell::StopSpell});
  }

  void OnEnable() override {
    SpellView::OnEnable();
    EventBus<UnitDiedEvent>::Register({this, &AreaSpell::HandleUnitDied});
  }

  void OnDisable() override {
    // This also stops the particles, which is all that SpellView::OnDisable does.
    StopSpell();
    EventBus<UnitDiedEvent>::Deregister({this, &AreaSpell::HandleUnitDied});
  }

  void OnTriggerEnter(Collider& other) override {
    if (!_durationTimer->IsRunning() || other.GetGameObject().Tag() != TagName::HitBox) return;
    UnitController* unit = _unitService->TryGetUnitWithCollider(other);
    if (!unit || !Takes(*unit) || !unit->IsAlive() || unit->Faction() == _attackerFaction) return;

    // A repeated entry drops the unit's earlier timer, so a unit has at most one and its interval
    // starts afresh.
    RemoveUnit(unit->GetHandle());
    // With an interval of 0.5, a unit that stays for 1.2 is hit on entry, at 0.5 and at 1.0, three
    // times in all. If it leaves at 0.4 and comes back, it is hit again at once.
    _unitDamageTimers[unit->GetHandle()] = CountdownTimer::Create(Name(), _intervalDuration, CountdownTimer::Forever)
                                               ->OnLoop({this, [this, target = Ref(unit)] { Hit(*target); }});
    // Comes after the timer is stored: if this hit kills the unit, HandleUnitDied must find the
    // timer in order to stop it.
    Hit(*unit);
  }

  void OnTriggerExit(Collider& other) override {
    if (_unitDamageTimers.empty()) return;
    if (const UnitController* unit = _unitService->TryGetUnitWithCollider(other)) RemoveUnit(unit->GetHandle());
  }

  void HandleUnitDied(const UnitDiedEvent& event) { RemoveUnit(event.Unit.GetHandle()); }

  // Died events also come for units that never entered this area, so a handle without a timer is
  // normal and is ignored.
  void RemoveUnit(Handle unit) {
    if (const auto entry = _unitDamageTimers.extract(unit)) entry.mapped()->Stop();
  }

  /// The view goes back to its pool once the particles have faded.
  void StopSpell() {
    _durationTimer->Stop();
    // The map is emptied before the timers are stopped, so the loop walks a copy that nothing else
    // can change. A second call, as when the view is disabled after its duration ran out, finds no
    // timers left.
    for (const auto& [unit, timer] : std::exchange(_unitDamageTimers, {})) timer->Stop();
    particleContainer->Stop();
  }

  CountdownTimer::Ptr _durationTimer;
  float _intervalDuration = 0.f;
  Faction _attackerFaction = Faction::Heroes;
  std::map<Handle, CountdownTimer::Ptr> _unitDamageTimers;
  InGameServiceField<UnitService> _unitService;
};

/// The numbers of a DebuffAreaSpell.
class DebuffAreaSpellSettings final : public SpellBehaviourSettings {
 public:
  float totalDuration = 0.f;
  float hitInterval = 0.f;
  float damageMultiplier = 0.f;
  const BaseDebuffConfig* debuffToApply = nullptr;
  Color damageColor{0.f, 0.f, 1.f, 1.f};

  // The upper bound of the interval depends on the duration: with a totalDuration of 4,
  // hitInterval lies between 0.05 and 4.
  FIELDS_WITH(SpellBehaviourSettings, Within(totalDuration, 0, 60), Within(hitInterval, 0.05, totalDuration),
              Within(damageMultiplier, 0, app::MaxShare), debuffToApply, damageColor)
};

/// Each hit also applies a debuff. It heeds no category filter.
class DebuffAreaSpell final : public AreaSpell {
  void Cast(UnitController& attacker, Vec2 targetPos, const SpellBehaviourSettings& settings,
            Callback<> onComplete) override {
    const auto& area = settings.As<DebuffAreaSpellSettings>();
    // Views are reused, so this is set on every cast, and before StartArea lets units in.
    _debuffToApply = area.debuffToApply;
    StartArea(attacker, area.totalDuration, area.hitInterval,
              attacker.CombatController().GenerateDamageData(area.damageMultiplier, area.damageColor));
    SpellView::Cast(attacker, targetPos, settings, std::move(onComplete));
  }

  void Hit(UnitController& unit) override {
    AreaSpell::Hit(unit);
    // The debuff gets the same rolled damage as the hit, and is added anew at each interval.
    // Without one the area still deals its damage.
    if (_debuffToApply) unit.DebuffController().AddDebuff(*_debuffToApply, _damageToApply);
  }

  const BaseDebuffConfig* _debuffToApply = nullptr;
};

/// The numbers of a DotAreaSpell.
class DotSpellSettings final : public SpellBehaviourSettings {
 public:
  float totalDuration = 0.f;
  float damageInterval = 0.f;
  float damageMultiplier = 0.f;
  Color damageColor{1.f, 0.f, 0.f, 1.f};

  FIELDS_WITH(SpellBehaviourSettings, Within(totalDuration, 0, 60), Within(damageInterval, 0.05, totalDuration),
              Within(damageMultiplier, 0, app::MaxShare), damageColor)
};

/// Plain damage over time, to the categories of its filter.
class DotAreaSpell final : public AreaSpell {
  void Cast(UnitController& attacker, Vec2 targetPos, const SpellBehaviourSettings& settings,
            Callback<> onComplete) override {
    // Set before StartArea because Takes reads it without a null test, and is asked only while the
    // duration timer runs.
    _settings = &settings.As<DotSpellSettings>();
    StartArea(attacker, _settings->totalDuration, _settings->damageInterval,
              attacker.CombatController().GenerateDamageData(_settings->damageMultiplier, _settings->damageColor));
    SpellView::Cast(attacker, targetPos, settings, std::move(onComplete));
  }

  bool Takes(const UnitController& unit) const override { return _settings->Reaches(unit.CategoryId()); }

  // Borrowed from the caller and read at every entry, so the settings must outlive the area and
  // not just the call to Cast.
  const DotSpellSettings* _settings = nullptr;
};

REGISTER_TYPE(DebuffAreaSpellSettings, DebuffAreaSpell, DotSpellSettings, DotAreaSpell);

}  // namespace ingame
