/*
 * Checks the level camera's shake, vignette and pinned depth over game time, and that a vignette
 * handler without its volume is refused on loading.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "ingame/BattleTesting.h"
#include "ingame/camera/LockCameraZ.h"
#include "ingame/camera/MainCameraController.h"
#include "support/Testing.h"

namespace ingame {
namespace {

using LevelCamera = BattleTest;

TEST_F(LevelCamera, ASecondShakeReplacesTheFirstAndTheVignetteFades) {
  MainCameraController& controller = *Scenes::FindComponent<MainCameraController>();
  const Camera& camera = controller.GetCamera();
  controller.Vignette().Show({.intensity = 0.5f, .showDuration = 0.1f, .hideDuration = 0.1f, .idleDuration = 0.7f});
  controller.ShakeCamera({.duration = 0.5f, .intensity = 1.f});
  game.Wait(0.3f);
  controller.ShakeCamera({.duration = 0.5f, .intensity = 2.f});
  game.Wait(0.4f);
  // At 0.7 seconds the first shake would have ended at 0.5, while the second runs until 0.8. The
  // value 2 shows that they neither add up to 3 nor that the first one's end stops the second.
  EXPECT_EQ(camera.ShakeAmplitude(), 2.f);
  EXPECT_FLOAT_EQ(camera.VignetteIntensity(), 0.5f);

  // The vignette takes 0.1 + 0.7 + 0.1 = 0.9 seconds, so at 1.1 both effects are over.
  game.Wait(0.4f);
  EXPECT_EQ(camera.ShakeAmplitude(), 0.f);
  EXPECT_EQ(camera.VignetteIntensity(), 0.f);
}

TEST_F(LevelCamera, FollowingTheHeroKeepsItsDepthPinnedWhileTheLockIsOn) {
  Camera& camera = Scenes::FindComponent<MainCameraController>()->GetCamera();
  LockCameraZ& lock = *camera.GetComponent<LockCameraZ>();
  for (const bool isLocked : {true, false}) {
    lock.SetEnabled(isLocked);
    camera.GetTransform().SetDepth(3.f);
    game.Wait(0.1f);
    EXPECT_EQ(camera.GetTransform().Depth(), isLocked ? -100.f : 3.f) << isLocked;
  }
}

TEST(VignetteHandlerTest, AMissingVignetteIsRefused) {
  EXPECT_THAT(
      [] { test::Spawn(R"({"VignetteHandler": {}})"); },
      testing::ThrowsMessage<ContentError>(testing::HasSubstr("VignetteHandler.volume: required, but missing")));
}

}  // namespace
}  // namespace ingame
