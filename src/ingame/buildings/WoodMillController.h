#pragma once

#include "ingame/buildings/BuildingController.h"

namespace ingame {

class WoodService;

/// Drops one piece of wood at each of its drop points whenever a wave starts.
class WoodMillController final : public BuildingController {
 public:
  void Spawn(bool isRespawn) override;
  void DropWood();
  /// Where it drops a log at a wave's start, one log at each, in turn.
  const std::vector<Ref<Transform>>& DropPoints() const { return dropPointTransforms; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<Transform>> dropPointTransforms;
  /// Seconds between two drops of a wave's start: at most 10, or the wood would come waves late.
  float intervalBetweenDrops = 0.5f;
  Ease dropSequenceEase = Ease::OutCirc;
  InGameServiceField<WoodService> _woodDropService;

  FIELDS_WITH(BuildingController, dropPointTransforms, Within(intervalBetweenDrops, 0, 10), dropSequenceEase)
};

}  // namespace ingame
