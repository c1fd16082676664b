/*
 * Checks a toggle that reports its changes and a tutorial arrow that decides for itself whether to
 * stay active.
 */
#include <gtest/gtest.h>

#include "metagame/widgets/ToggleController.h"
#include "metagame/widgets/TutorialArrowController.h"
#include "support/Testing.h"

namespace metagame {
namespace {

TEST(MetaGameWidgetsTest, AToggleReportsItsChangesWhileEnabled) {
  GameObject& object = test::Spawn(R"({"extends": "templates/ui/toggle", "ToggleController": {"toggle": "."}})");
  auto& controller = *object.GetComponent<ToggleController>();
  auto& toggle = *object.GetComponent<Toggle>();
  std::vector<bool> reported;
  controller.Init(true, {&controller, [&](bool isOn) { reported.push_back(isOn); }});
  EXPECT_TRUE(toggle.IsOn());

  toggle.OnPointerClick({});
  EXPECT_FALSE(controller.GetModel().isEnabled);

  controller.SetEnabled(false);
  toggle.OnPointerClick({});
  // The first entry comes from Init, which turns the toggle on, and the second from the first
  // click. The click after disabling adds none.
  EXPECT_EQ(reported, (std::vector{true, false}));
}

TEST(MetaGameWidgetsTest, AHiddenArrowSwitchesItselfOffFromItsSecondEnable) {
  GameObject& arrow = test::Spawn(R"({"Animator": {"animations": "config/animation/tower"},
      "TutorialArrowController": {"animator": "."}})");
  // Spawning counts as the first enable, and the arrow stays active through it. Switching it off
  // and on again makes the second, at which it turns itself off.
  EXPECT_TRUE(arrow.IsActiveSelf());

  arrow.SetActive(false);
  arrow.SetActive(true);
  EXPECT_FALSE(arrow.IsActiveSelf());

  arrow.GetComponent<TutorialArrowController>()->Show(true, /*animated=*/false);
  EXPECT_TRUE(arrow.IsActiveSelf());
}

}  // namespace
}  // namespace metagame
