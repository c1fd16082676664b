/*
 * Takes a hit through four defences, dodge, block, resistance and cap, and lowers the unit's
 * health by what is left. Every change of health goes through SetHealth, which clamps it, updates
 * the views and tells listeners. Initialize must run before OnSpawn and HandleDamage, since they
 * need the unit's config and the protection timer. A hit that gets through the timer may restart
 * it, and while it runs further hits are dropped.
 */
#include "ingame/units/UnitHealthController.h"

#include "engine/text/Localization.h"
#include "ingame/units/Events.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/debuffs/DebuffStackIndicator.h"
#include "ingame/units/debuffs/UnitDebuffController.h"
#include "ingame/units/view/BaseUnitView.h"
#include "ingame/units/view/HealthBar.h"
#include "ingame/units/view/UnitDamageStateController.h"
#include "sdk/extensions/Helpers.h"
#include "sdk/timer/Timer.h"

namespace ingame {
namespace {

// A chance of zero or less is settled here, without a random draw.
bool Draw(float chance) { return chance > 0.f && GetBoolByChance(chance); }

// A hit of 50 with a share of 0.5 leaves 25. The result stays unrounded because block and
// resistance round it differently.
float ReducedBy(int damage, float share) { return static_cast<float>(damage) - share * static_cast<float>(damage); }

ReceivedDamage Averted(std::string text) { return {0, std::move(text)}; }

}  // namespace

REGISTER_TYPE(UnitHealthController);

void UnitHealthController::FindAndFillViewObjects() {
  if (!unitDamageStateController) unitDamageStateController = GetComponentInChildren<UnitDamageStateController>(true);
  if (!debuffStackIndicators.empty()) return;

  const auto indicators = GetComponentsInChildren<DebuffStackIndicator>(true);
  debuffStackIndicators.assign(indicators.begin(), indicators.end());
  // Every indicator of the stack's kind shows it, so a second for one kind shows it twice.
  std::vector<const std::string*> kinds;
  for (const DebuffStackIndicator* indicator : indicators) kinds.push_back(&indicator->DebuffTypeName());
  RefuseSecondLookOfKind(
      kinds,
      [&](std::size_t first) {
        const GameObject& object = indicators[first]->GetGameObject();
        const std::string written = Assets::WhereWritten(object);
        return fmt::format("the stack indicator at {}", written.empty() ? object.Path() : written);
      },
      "both count its stacks");
}

void UnitHealthController::Initialize(UnitController& unit) {
  _unit = &unit;
  // The duration of zero is a placeholder: HandleDamage sets the real one from the config with
  // each hit that starts protection.
  _protectionTimer = CountdownTimer::Create(unit.BaseConfig().UnitId() + "_Damage_Protection", 0.f);
}

void UnitHealthController::OnSpawn() {
  HealToMax();
  for (DebuffStackIndicator* indicator : debuffStackIndicators) indicator->SetStackCount(0);
}

void UnitHealthController::OnDisable() {
  // OnDisable can run on a new pooled unit before Initialize has made the timer.
  if (_protectionTimer) _protectionTimer->Stop();
}

UnitConfig& UnitHealthController::Config() const { return _unit->Config(); }

float UnitHealthController::CurrentHealthPercent01() const {
  return InverseLerp(0.f, static_cast<float>(Config().MaxHealth()), static_cast<float>(_currentHealth));
}

void UnitHealthController::HandleDamage(const DamageData& damageData) {
  if (_protectionTimer->IsRunning() && _protectionTimer->Seconds() > 0.f) {
    _lastDamageTaken = 0;
    return;
  }

  const ReceivedDamage received = CalculateDamageToReceive(damageData);
  // Stored before SetHealth, so that listeners to the health change already read this hit's
  // amount.
  _lastDamageTaken = received.amount;
  SetHealth(_currentHealth - received.amount);
  // Raised for averted hits too, with 0. The amount is not cut to the health that was left: 50 on
  // a unit with 20 reports 50.
  EventBus<UnitDamagedEvent>::Raise({_unit, received.amount});

  // An averted hit also starts the protection, as nothing here looks at the amount.
  if (const float protection = Config().TimeToReceiveNextDamage(); protection > 0.f) {
    _protectionTimer->SetDuration(protection)->Restart();
  }
  _unit->UnitView().PlayDamageEffect(received.text, damageData.isCrit, damageData.color);
}

ReceivedDamage UnitHealthController::CalculateDamageToReceive(const DamageData& damageData) const {
  const UnitConfig& config = Config();
  if (Draw(config.DodgeChance())) return Averted(Localization::Get<"Combat", "MISS">());

  int damage = damageData.damage;
  if (Draw(config.BlockChance())) {
    if (config.BlockPercentage() >= 1.f) return Averted(Localization::Get<"Combat", "BLOCK">());
    // Rounding up keeps a partial block from swallowing a hit: 5 blocked by 0.75 leaves 1.25,
    // which becomes 2.
    damage = CeilToInt(ReducedBy(damage, config.BlockPercentage()));
  }

  if (const auto resistance = config.IsResistantTo(damageData.attackerUnit)) {
    // Rounding to the nearest lets a strong resistance avert a small hit: 1 resisted by 0.75
    // leaves 0.25, which becomes 0.
    damage = RoundToInt(ReducedBy(damage, *resistance));
    if (damage <= 0) return Averted(Localization::Get<"Combat", "RESISTANT">());
  }

  // A cap of 0 means none. With 0.25 of a maximum of 90, the limit is 22.5 rounded up, so a hit of
  // 40 becomes 23.
  if (const float cap = config.ReceivedDamageCapPercent(); cap > 0.f) {
    damage = std::min(damage, CeilToInt(cap * static_cast<float>(config.MaxHealth())));
  }
  return {damage, std::to_string(damage)};
}

void UnitHealthController::SetHealth(int value) {
  const int health = std::max(0, std::min(value, Config().MaxHealth()));
  if (health == _currentHealth) return;

  // Stored before the views are told, as the percents passed to them are worked out from it. The
  // damage states take 0 to 100, the bar 0 to 1.
  _currentHealth = health;
  if (unitDamageStateController) unitDamageStateController->ChangeHealthState(CurrentHealthPercent());
  if (healthBar) healthBar->SetFill(CurrentHealthPercent01());
  OnHealthChanged();
  EventBus<UnitHealthChangedEvent>::Raise({_unit});
}

void UnitHealthController::SetHealthPercent(float percent) { SetHealth(Scale(Config().MaxHealth(), Clamp01(percent))); }

// Limiting the amount first keeps the sum from overflowing when a caller passes a huge number to
// mean a full heal.
void UnitHealthController::Heal(int amount) { SetHealth(_currentHealth + std::min(amount, Config().MaxHealth())); }

void UnitHealthController::HealWithPercent(float percent) {
  // Rounded up, so a small positive fraction still heals at least 1.
  Heal(CeilToInt(static_cast<float>(Config().MaxHealth()) * percent));
}

void UnitHealthController::HealToMax() { SetHealth(Config().MaxHealth()); }

void UnitHealthController::OnDebuffStackChanged(std::string_view debuffTypeName, int currentStack) {
  for (DebuffStackIndicator* indicator : debuffStackIndicators) {
    if (indicator->DebuffTypeName() == debuffTypeName) indicator->SetStackCount(currentStack);
  }
}

}  // namespace ingame
