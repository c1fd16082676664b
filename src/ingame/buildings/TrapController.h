#pragma once

#include "ingame/buildings/BuildingController.h"

namespace ingame {

class TrapController;

/// What a trap does when it goes off.
class ITrapBehaviour : public Object {
 public:
  virtual void Initialize(TrapController&) {}
  virtual void Execute(TrapController& trap) = 0;
};

/// Goes off under the first monster that it can attack, and is used up. Its trigger is on its own object.
class TrapController final : public BuildingController {
 public:
  void Initialize(const UnitConfig& unitConfig) override;
  void Spawn(bool isRespawn) override;

  ConfigClass TakenConfig() const override { return ConfigClass::Of<app::TrapConfig>(); }
  const app::TrapConfig& TrapConfig() const { return static_cast<const app::TrapConfig&>(BaseConfig()); }

 private:
  void OnTriggerEnter(Collider& other) override;
  bool IsSetOffBy(const UnitController& unit) const;

  bool _hasExecuted = false;
};

}  // namespace ingame
