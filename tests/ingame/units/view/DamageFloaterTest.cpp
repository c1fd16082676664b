#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "ingame/BattleTesting.h"
#include "ingame/units/view/DamageFloater.h"
#include "support/Inspection.h"

namespace ingame {
namespace {

using DamageFloaterTest = BattleTest;

/// The label of the floater that shows this text, once one does.
const GameObject* FloaterShowing(std::string_view shown) {
  for (const GameObject* label : playtest::FindAll("Label")) {
    const Text* text = label->GetComponent<Text>();
    if (label->GetComponentInParent<DamageFloater>() && text && text->Value() == shown) return label;
  }
  return nullptr;
}

// As tall on the screen as the numbers of the HUD for most of its life, so that it can be read while it stands; and a
// critical hit's in a colour of its own.
TEST_F(DamageFloaterTest, ANumberStaysAsBigAsTheHudsForMostOfItsLifeAndACriticalHitShowsInItsOwnColour) {
  const float hudNumber = 48.f * Canvas::ScaleFor(std::nullopt);
  std::map<bool, Color> colours;
  for (const bool isCrit : {false, true}) {
    SCOPED_TRACE(isCrit ? "critical" : "plain");
    const std::string shown = isCrit ? "17" : "7";
    SpawnNearHero("Goblin Melee", {0.f, 3.f}).TakeDamage({std::stoi(shown), isCrit, nullptr});
    const GameObject* label = FloaterShowing(shown);
    ASSERT_TRUE(label);
    const Text& text = *label->GetComponent<Text>();
    colours[isCrit] = text.GetColor();

    int frames = 0;
    int readable = 0;
    for (; label->IsActiveInHierarchy() && text.Value() == shown && frames < 600; ++frames) {
      const float fontOnScreen =
          playtest::ScreenBounds(*label).Height() * text.FontSize() / label->GetTransform().AsRect()->Size().y;
      if (fontOnScreen >= hudNumber) ++readable;
      game.Step();
    }
    EXPECT_GT(frames, 30);
    EXPECT_GE(readable, frames / 2) << "of " << frames << " frames";
  }
  EXPECT_NE(colours[true], colours[false]);
}

}  // namespace
}  // namespace ingame
