#pragma once

#include "app/ids/Names.h"
#include "app/units/Aspects.h"
#include "sdk/Prelude.h"

namespace ingame {

class OrbRotationController;

/// A ring of orbs that circles a unit and hurts whom it touches.
class RotatingOrbConfig final : public Asset {
 public:
  int orbCount = 0;
  float radius = 0.f;
  float rotationSpeed = 0.f;  ///< Degrees a second.
  bool hasDuration = false;
  float duration = 0.f;
  Ref<OrbRotationController> orbTemplate;
  std::vector<app::UnitCategoryName> unitCategoryFilter;  ///< When not empty, only these categories are hurt.
  float damageMultiplier = 0.2f;                          ///< The share of the owner's damage that one touch deals.

  FIELDS(Within(orbCount, 0, 64), Within(radius, 0, 30), Within(rotationSpeed, -3600, 3600), hasDuration,
         Required(duration, hasDuration), Required(orbTemplate), unitCategoryFilter,
         Within(damageMultiplier, 0, app::MaxShare))
};

}  // namespace ingame
