/*
 * Finds the hero once, in OnStart, for the range checks of every pet, and gives a walking pet's
 * path agent its speed after the base class has taken the config.
 */
#include "ingame/monsters/PetControllers.h"

#include "engine/paths/PathAgent.h"
#include "ingame/hero/HeroController.h"
#include "ingame/units/UnitService.h"
#include "sdk/logger/Logger.h"

namespace ingame {
namespace {

constexpr float EndOfWayDistance = 0.1f;

}  // namespace

REGISTER_TYPE(WalkingPetController, FlyingPetController);

void PetController::OnStart() {
  _heroController = _unitService->TryGetHero();
  if (!HasHero()) Logger::LogError(this, "Pet can not find hero!");
}

void WalkingPetController::Initialize(const UnitConfig& unitConfig) {
  PetController::Initialize(unitConfig);
  pathAgent->SetMaxSpeed(PetConfig().CurrentSpeed());
}

// Strictly below: 0.05 left counts as arrived, 0.1 does not.
bool WalkingPetController::IsAtEndOfWay() const { return pathAgent->RemainingDistance() < EndOfWayDistance; }

}  // namespace ingame
