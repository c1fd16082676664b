/*
 * Exercises two telegraph helpers on spawned objects. The indicator half shows and stops a mark
 * for one owner, first without a pool and then with one, and counts the components left in the
 * scene. The launcher half flies a root and its child along an arc, cuts the flight short and
 * counts the landing callbacks.
 */
#include <gtest/gtest.h>

#include "app/services/ServiceField.h"
#include "ingame/telegraphs/TrajectoryLauncher.h"
#include "ingame/telegraphs/UnitTargetIndicatorService.h"
#include "support/Services.h"
#include "support/Testing.h"

namespace ingame {
namespace {

TEST(Telegraphs, AnOwnerHasOneIndicatorAndAnUnpooledOneIsLogged) {
  test::StartServices({.inGame = {test::DefineAsset(R"({"type": "UnitTargetIndicatorService"})")}});
  const InGameServiceField<UnitTargetIndicatorService> service;
  const auto* mark = Assets::Load<GameObject>("templates/combat/indicators/target").GetComponent<UnitTargetIndicator>();
  const GameObject& owner = test::Spawn("{}");
  const IndicatePositionInstruction instruction{{mark, &owner}, Vec2(3.f)};

  service->ShowIndicator(instruction);
  service->StopShowingIndicator(&owner);
  EXPECT_EQ(test::TakeErrors().size(), 1u);

  service->Pool(mark, 2);
  service->ShowIndicator(instruction);
  // The pool holds two, so a second indicator would be available; finding one shows that the limit
  // is per owner.
  service->ShowIndicator(instruction);
  EXPECT_EQ(Scenes::FindComponents<UnitTargetIndicator>().size(), 1u);
  service->StopShowingIndicator(&owner);
  EXPECT_TRUE(Scenes::FindComponents<UnitTargetIndicator>().empty());
}

TEST(Telegraphs, AnArcPeaksHalfWayAndLandsAtOnceWhenKilled) {
  Transform& root = test::Spawn("{}").GetTransform();
  Transform& look = test::Spawn("{}", &root).GetTransform();
  TrajectoryLauncher launcher(
      {.speed = 4.f, .jumpAnimationCurve = Ease::Linear, .moveAnimationCurve = Ease::Linear, .yOffset = 2.f}, root,
      look);
  int landings = 0;
  launcher.Launch({12.f, 0.f}, {&root, [&] { ++landings; }});
  test::RunSeconds(1.5f);
  // A distance of 12 at speed 4 takes 3 seconds, so after 1.5 the root is at 6 and the child at
  // the full yOffset of 2.
  EXPECT_NEAR(root.Position().x, 6.f, 0.15f);
  EXPECT_NEAR(look.Position().y, 2.f, 0.05f);

  launcher.KillAllAnimations();
  EXPECT_EQ(look.Position(), Vec2(12.f, 0.f));
  // Runs past the 3 seconds of the whole flight, so a callback left behind by the kill would raise
  // the count to 2.
  test::RunSeconds(2.f);
  EXPECT_EQ(landings, 1);
}

}  // namespace
}  // namespace ingame
