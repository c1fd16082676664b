/*
 * Sets the camera's depth again after the body stage, ignoring other stages.
 */
#include "ingame/camera/LockCameraZ.h"

namespace ingame {

REGISTER_TYPE(LockCameraZ);

void LockCameraZ::PostPipelineStageCallback(Camera& camera, CameraStage stage) {
  if (stage == CameraStage::Body) camera.GetTransform().SetDepth(zPosition);
}

}  // namespace ingame
