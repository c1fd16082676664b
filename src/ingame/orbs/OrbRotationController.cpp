/*
 * Surrounds a unit with pooled orbs that circle it and hurt units of other factions on touch.
 * Starting attaches the controller to the unit, takes orbs from the pool and grows the circle from
 * its centre while the parent spins. Stopping, by call or by timer, shrinks the circle and then
 * resets, or resets at once. Reset returns the orbs and only then tells the caller.
 */
#include "ingame/orbs/OrbRotationController.h"

#include "engine/tween/Tweens.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/orbs/RotatingOrbConfig.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitService.h"
#include "sdk/extensions/Collections.h"

namespace ingame {
namespace {

constexpr int OrbRefillAmount = 20;
constexpr float GrowDuration = 0.5f;
constexpr float OrbMoveDuration = 0.3f;

// Speed based, so the second number is a rate: 360 degrees at 90 per second make a turn of 4
// seconds. Linear easing and relative loops join the turns without a visible stop.
Tween Spin(Transform& transform, float degrees, float degreesPerSecond) {
  return Tweens::Rotate(transform, degrees, degreesPerSecond)
      .Relative()
      .SpeedBased()
      .SetEase(Ease::Linear)
      .SetLoops(Tween::Forever);
}

}  // namespace

REGISTER_TYPE(RotatingOrbConfig, OrbController, OrbRotationController);

void OrbController::Activate(UnitController& attackerUnit, const RotatingOrbConfig& config) {
  _attackerUnit = &attackerUnit;
  _config = &config;
  if (shouldLookAwayFromUnit) return;
  // Turns against the orbit, which spins by +360; a multiplier of 1 gives the same speed in the
  // opposite direction.
  _rotationTween = Spin(*rotationTransform, -360.f, rotationSpeedMultiplier * config.rotationSpeed);
}

void OrbController::Deactivate() {
  _attackerUnit = nullptr;
  _rotationTween.Kill();
}

void OrbController::OnUpdate() {
  if (!shouldLookAwayFromUnit || !_attackerUnit) return;
  // Points the orb outwards along the line from the unit. An offset at 90 degrees gives rotation
  // 0, one at 0 degrees gives -90.
  GetTransform().SetRotation(AngleOf(GetTransform().Position() - _attackerUnit->Position()) - 90.f);
}

void OrbController::OnTriggerEnter(Collider& other) {
  // An orb without an attacker, as after Deactivate, hits nothing.
  UnitController* unit = _attackerUnit ? _unitService->TryGetUnitWithCollider(other) : nullptr;
  if (!unit || unit->Faction() == _attackerUnit->Faction()) return;
  // An empty filter lets every category through. The damage below is generated at each hit, not
  // when the orb is activated.
  if (!_config->unitCategoryFilter.empty() && !Contains(_config->unitCategoryFilter, unit->CategoryId())) return;
  unit->TakeDamage(_attackerUnit->CombatController().GenerateDamageData(_config->damageMultiplier));
}

void OrbRotationController::OnCreate() {
  _orbPool.emplace(orbTemplate, OrbRefillAmount);
  orbsParent->SetActive(false);
}

void OrbRotationController::OnDisable() {
  _radiusTween.Kill();
  _rotationTween.Kill();
}

void OrbRotationController::StartRotatingAround(UnitController& unit, const RotatingOrbConfig& config,
                                                Callback<> onStop) {
  _onStop = std::move(onStop);
  _config = &config;
  _isShrinking = false;
  // Without a duration the orbs circle until StopRotating is called.
  if (config.hasDuration) {
    _durationTimer = CountdownTimer::Create(config.Name() + " spell duration", config.duration);
    _durationTimer->OnComplete({this, [this] { StopRotating(false); }});
    _durationTimer->Start();
  }

  GetTransform().SetParent(&unit.GetTransform(), false);
  GetTransform().SetLocalPosition(Vec2(0.f));
  for (int i = 0; i < config.orbCount; ++i) {
    OrbController* orb = _orbPool ? _orbPool->GetItem() : nullptr;
    // If the pool gives no orb, the circle is made of those taken so far; FormCircle spaces them
    // by their real number, not by orbCount.
    if (!orb) break;
    orb->Activate(unit, config);
    orb->GetTransform().SetParent(orbsParent, false);
    orb->GetTransform().SetLocalPosition(Vec2(0.f));
    _activeOrbs.emplace_back(orb);
  }
  orbsParent->SetActive(true);

  TweenRadius(config.radius);
  _rotationTween = Spin(*orbsParent, 360.f, config.rotationSpeed);
}

void OrbRotationController::StopRotating(bool instant) {
  if (_durationTimer) _durationTimer->Stop();
  if (instant) return Reset();
  // A second gradual stop is ignored, so the shrinking does not start over. An instant stop has
  // already gone to Reset above, even in the middle of shrinking.
  if (std::exchange(_isShrinking, true)) return;
  TweenRadius(0.f);
  // Has to follow TweenRadius, which replaces the tween and would drop a handler set earlier.
  _radiusTween.OnComplete({this, &OrbRotationController::Reset});
}

void OrbRotationController::TweenRadius(float radius) {
  _radiusTween.Kill();
  _radiusTween =
      Tweens::To(*this, _currentRadius, radius, GrowDuration).OnUpdate({this, &OrbRotationController::FormCircle});
}

// Spreads the orbs evenly: four stand at 0, 90, 180 and 270 degrees. Runs at each update of the
// radius tween, and the orbs glide to their places, trailing the radius a little.
void OrbRotationController::FormCircle() {
  for (std::size_t i = 0; i < _activeOrbs.size(); ++i) {
    const float degrees = 360.f * static_cast<float>(i) / static_cast<float>(_activeOrbs.size());
    Tweens::LocalMove(_activeOrbs[i]->GetTransform(), Rotated({_currentRadius, 0.f}, degrees), OrbMoveDuration);
  }
}

void OrbRotationController::Reset() {
  _rotationTween.Kill();
  _radiusTween.Kill();
  for (OrbController* orb : std::exchange(_activeOrbs, {})) {
    orb->Deactivate();
    if (_orbPool) _orbPool->ReturnItemToPool(*orb);
  }
  orbsParent->SetLocalRotation(0.f);
  // Comes last, when the orbs are back in the pool, and empties the callback before calling it, so
  // the callback may itself start a new rotation.
  std::exchange(_onStop, {})();
}

}  // namespace ingame
