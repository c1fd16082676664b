#pragma once

#include "ingame/buildings/BuildingController.h"

namespace ingame {

class WoodService;

/// Drops one piece of wood at each of its drop points whenever a wave starts.
class WoodMillController final : public BuildingController {
 public:
  void Spawn(bool isRespawn) override;
  void DropWood();

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<Transform>> dropPointTransforms;
  float intervalBetweenDrops = 0.5f;
  Ease dropSequenceEase = Ease::OutCirc;
  InGameServiceField<WoodService> _woodDropService;

  FIELDS_WITH(BuildingController, dropPointTransforms, intervalBetweenDrops, dropSequenceEase)
};

}  // namespace ingame
