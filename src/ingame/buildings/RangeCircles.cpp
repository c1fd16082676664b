/*
 * Draws range rings on the ground while the hero's collider is inside a trigger. One controller
 * puts the tower's current range on the inner ring, the other puts the next tower's range on the
 * outer ring. Both hide through the same call, which switches off both rings of the circle it is
 * made on. Until a controller has been given its config through Initialize, its trigger events do
 * nothing.
 */
#include "ingame/buildings/RangeCircles.h"

#include "app/cheats/CheatsService.h"
#include "app/units/BuildingConfigs.h"
#include "engine/physics/Collider.h"
#include "engine/render/RingRenderer.h"
#include "ingame/hero/HeroController.h"

namespace ingame {
namespace {

// Searches up through the parents, so a collider on a child object of the hero counts too, while
// other things entering the trigger are ignored.
bool BelongsToHero(const Collider& collider) { return collider.GetComponentInParent<HeroController>(); }

// The radius is set before the ring is enabled, so that it does not appear at its former size.
void Show(RingRenderer& ring, float radius) {
  ring.SetRadius(radius);
  ring.SetEnabled(true);
}

}  // namespace

REGISTER_TYPE(RangeCircle, TowerRangeCircleController, TowerUpgradeRangeCircleController);

void RangeCircle::ActivateInnerCircle(float radius) { Show(*innerRing, radius); }

void RangeCircle::ActivateOuterCircle(float radius) { Show(*outerRing, radius); }

// Tolerates a missing ring, unlike the two activating methods, which need theirs to be set.
void RangeCircle::DisableRangeCircle() {
  if (innerRing) innerRing->SetEnabled(false);
  if (outerRing) outerRing->SetEnabled(false);
}

void TowerRangeCircleController::Initialize(RangeCircle& rangeCircle, const TowerConfig& towerConfig) {
  _rangeCircle = &rangeCircle;
  _towerConfig = &towerConfig;
}

float TowerRangeCircleController::CalculateCurrentRadius() const {
  // Without a config, or for a pacifist tower, the ring is still enabled but with radius 0.
  return _towerConfig && !_towerConfig->IsPacifist() ? _towerConfig->CurrentRange() : 0.f;
}

void TowerRangeCircleController::OnTriggerEnter(Collider& other) {
  if (_rangeCircle && BelongsToHero(other)) ShowRangeCircle();
}

void TowerRangeCircleController::OnTriggerExit(Collider& other) {
  if (_rangeCircle && BelongsToHero(other)) HideRangeCircle();
}

void TowerUpgradeRangeCircleController::Initialize(const TowerConfig* nextTowerConfig,
                                                   const TowerConfig* currentTowerConfig) {
  _nextTowerConfig = nextTowerConfig;
  _currentTowerConfig = currentTowerConfig;
}

// With the cheat on, the ring is up without waiting for the hero. If no next config has been
// handed over by then, its radius is 0.
void TowerUpgradeRangeCircleController::OnCreate() {
  if (rangeCircle && CheatsService::IsShowAllRangeCirclesActive()) ShowRangeCircle();
}

void TowerUpgradeRangeCircleController::HideRangeCircle() {
  // While the cheat is on, the hero's leaving must not switch the ring off.
  if (!CheatsService::IsShowAllRangeCirclesActive()) rangeCircle->DisableRangeCircle();
}

float TowerUpgradeRangeCircleController::CalculateNextCircleRadius() const {
  if (!_nextTowerConfig || _nextTowerConfig->IsPacifist()) return 0.f;

  // The bonus is carried over as a distance, not as a ratio: a standing tower with base 3 and
  // current range 3.5 gives 0.5, so a next tower with base 4 previews 4.5. On an empty spot there
  // is no current tower and the bonus is 0.
  const float bonus =
      _currentTowerConfig ? _currentTowerConfig->CurrentRange() - _currentTowerConfig->BaseRange() : 0.f;
  return _nextTowerConfig->BaseRange() + bonus;
}

void TowerUpgradeRangeCircleController::OnTriggerEnter(Collider& other) {
  if (_nextTowerConfig && BelongsToHero(other)) ShowRangeCircle();
}

void TowerUpgradeRangeCircleController::OnTriggerExit(Collider& other) {
  if (_nextTowerConfig && rangeCircle && BelongsToHero(other)) HideRangeCircle();
}

}  // namespace ingame
