#pragma once

#include "engine/render/Camera.h"
#include "sdk/Prelude.h"

namespace ingame {

/// Pins the level camera's depth once its body stage has placed it, so that following the hero never moves it in depth.
class LockCameraZ final : public CameraExtension {
 public:
  void PostPipelineStageCallback(Camera& camera, CameraStage stage) override;

 private:
  float zPosition = -100.f;

  FIELDS(zPosition)
};

}  // namespace ingame
