/*
 * Shows small pieces of UI from inline JSON and drives them as a player would, with taps, drags
 * and passing time. The fixture starts only the button configuration, and callbacks leave letters
 * in a shared string, so one comparison checks both how often and in what order things happened.
 * Widgets are looked up by the names given in the JSON or in the templates it extends.
 */
#include "app/buttons/Events.h"
#include "app/ui/ButtonController.h"
#include "app/ui/FillbarController.h"
#include "app/ui/NoInternetPopup.h"
#include "app/ui/ParticlesMoveToTarget.h"
#include "app/ui/TextController.h"
#include "engine/text/Text.h"
#include "engine/ui/Controls.h"
#include "engine/ui/UiTesting.h"
#include "sdk/events/EventBus.h"
#include "support/Services.h"

namespace app {
namespace {

class WidgetsTest : public UiTest, public Object {
 protected:
  void SetUp() override { test::StartServices({.app = {"config/services/app/button"}}); }
  // The fixture is an Object so that it can be named as the owner of the callback. Each run
  // appends the letter, so a repeated call is visible.
  Callback<> Note(char letter) {
    return {this, [this, letter] { _notes += letter; }};
  }

  std::string _notes;
  AppServiceField<ButtonService> _buttons;
};

TEST_F(WidgetsTest, AButtonActsOnceAClickButNotAtTheEndOfADrag) {
  Show(R"("List": {"extends": "templates/ui/list/column", "children": {
    "Items": {"children": {"Ok": {"extends": "templates/ui/button/green"}}}}})");
  EventBus<ButtonClickedEvent>::Register({this, [this] { _notes += 'e'; }});
  Get<ButtonController>("Ok").SetOnClick(Note('a'));
  // Switching the button off and on again must not hook up its click a second time, which would
  // add another letter to the notes.
  At("Ok").SetActive(false);
  At("Ok").SetActive(true);
  Tap("Ok");
  Drag("Ok", {0.f, 50.f}, 5);
  // One tap gives the button's own action first and the event second. The drag starts on the
  // button but adds nothing.
  EXPECT_EQ(_notes, "ae");
}

TEST_F(WidgetsTest, LocksSpareOneIdAndUnlockingRestoresEachButtonsWish) {
  Show(R"("A": {"extends": "templates/ui/button/plain", "ButtonController": {"buttonId": "Old"}},
          "B": {"extends": "templates/ui/button/plain"}, "C": {"extends": "templates/ui/button/plain"})");
  // Lists the buttons that accept input, so "AB" means that A and B do and C does not.
  const auto unlocked = [this] {
    std::string names;
    for (const char* name : {"A", "B", "C"}) names += Get<Button>(name).IsInteractable() ? name : "";
    return names;
  };
  Get<ButtonController>("A").SetButtonId("Play");
  Get<ButtonController>("C").SetShouldBeInteractable(false);

  // The id from the template data was replaced by "Play", so "Old" matches no button. The call
  // then reports false and locks nothing; C is missing from the list only because it was switched
  // off by its own wish.
  EXPECT_FALSE(_buttons->TryLockAllButtonsExcept("Old"));
  EXPECT_EQ(unlocked(), "AB");
  EXPECT_TRUE(_buttons->TryLockAllButtonsExcept("Play"));
  EXPECT_EQ(unlocked(), "A");
  _buttons->UnlockAllButtons();
  // Unlocking gives back what each button asked for rather than enabling all, so C stays off.
  EXPECT_EQ(unlocked(), "AB");

  // A destroyed button must also leave the service's lookup, or a later lock would reach a dead
  // object.
  DestroyNow(&At("A").GetGameObject());
  EXPECT_TRUE(_buttons->TryGetButtons(HashedKey("Play")).empty());
}

TEST_F(WidgetsTest, ATextFillsItsPlaceholdersCountsAndStaysPlainOnceItIs) {
  Show(R"("Label": {"extends": "templates/ui/text/normal", "Text": {"localized": "Kit/FRACTION"}})");
  auto& label = Get<TextController>("Label");
  const Text& text = label.GetText();
  label.Show(200, 7);
  // An empty localized text changes nothing, so the filled fraction stays.
  label.Show(LocalizedString());
  EXPECT_EQ(text.Value(), "200/7");

  label.Show(200, 7);
  label.AnimateFromZero(1.f, Ease::Linear);
  test::RunSeconds(0.5f);
  // Halfway through a linear second the count is near 100 of 200. The conversion stops at the
  // slash, so only the first number is read, and the tolerance allows for frame steps.
  EXPECT_NEAR(std::stoi(text.Value()), 100, 5);
  test::RunSeconds(0.6f);
  label.SetStyle(QuenloTextStyles::CoinIcon);
  EXPECT_EQ(&text.Style(), TextStyle::Find("Coin Icon"));
  EXPECT_EQ(text.Value(), "200/7");

  // Plain text has no placeholders and ends the localized mode: neither the localized text nor the
  // number shown after it replaces the word.
  label.Show("plain");
  label.Show(LocalizedString("Kit", "NUMBER"));
  label.Show(3);
  EXPECT_EQ(text.Value(), "plain");
}

TEST_F(WidgetsTest, ABarShowsItsShareAndIsFullWhenThereIsNothingToReach) {
  Show(R"("Bar": {"extends": "templates/ui/bar/progress"})");
  auto& bar = Get<FillbarController>("Bar");
  // The share is measured from the laid-out widths, so it checks what is drawn and not a stored
  // value.
  const auto level = [this] { return At("Level").GetRect().Size().x / At("Fill").GetRect().Size().x; };
  // Too much is capped, as 12 of 10 gives 1, and 0 of 0 counts as full rather than dividing by
  // zero.
  for (const auto& [current, max, share] : {std::tuple{12, 10, 1.f}, {0, 0, 1.f}, {3, 10, 0.3f}}) {
    bar.Init(max, current);
    EXPECT_FLOAT_EQ(level(), share);
    EXPECT_EQ(At("Filled").GetGameObject().IsActiveSelf(), share == 1.f);
    EXPECT_EQ(At("Filling").GetGameObject().IsActiveSelf(), share < 1.f);
  }

  bar.SetCurrentFillAnimated(8);
  // The numbers jump to the new value at once while the bar still stands at 0.3 and catches up
  // over time.
  EXPECT_EQ(Get<Text>("Numbers").Value(), "8/10");
  EXPECT_FLOAT_EQ(level(), 0.3f);
  test::RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(level(), 0.8f);

  bar.SetCurrentFillAnimated(10);
  // Setting the fill directly must cancel the running animation, which would otherwise carry the
  // bar on to 10 after it was put at 5.
  bar.SetCurrentFill(5);
  test::RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(level(), 0.5f);
}

TEST_F(WidgetsTest, EveryParticleArrivesBeforeTheFlightIsComplete) {
  Show(R"("Target": {}, "Coins": {"ParticleSystem": {"lifetime": 2, "speed": 100},
                                  "ParticlesMoveToTarget": {"sourceParticleSystems": ["."]}})");
  for (const int count : {10, 1, 0}) {
    Get<ParticlesMoveToTarget>("Coins").EmitParticles(count, {50.f, 50.f}, &At("Target"), Note('a'), Note('!'));
    test::RunSeconds(2.5f);
    // Taking the notes also empties them for the next count. The completion mark must come once
    // and last, and with a count of 0 it comes alone.
    EXPECT_EQ(std::exchange(_notes, ""), std::string(count, 'a') + "!");
  }
}

TEST_F(WidgetsTest, TheSafeAreaLeavesOutANotch) {
  Screen::SetSafeArea(Rect{{0.f, 0.f}, {1080.f, 1830.f}});
  Show(R"("Screen": {"extends": "templates/ui/canvas"})");
  EXPECT_EQ(Box("Safe Area"), (std::vector{0, 90, 1080, 1830}));
}

TEST_F(WidgetsTest, RetryHidesThePopupAndActsASecondLaterEvenInAPause) {
  Show(R"("Popup": {"CanvasGroup": {}, "NoInternetPopup": {"retryButton": "Retry", "canvasGroup": "."},
                    "children": {"Retry": {"Button": {}}}})");
  // With the time scale at 0, anything that waits on scaled time would never finish, so the retry
  // delay has to run on unscaled time.
  Time::SetScale(0.f);
  Get<NoInternetPopup>("Popup").Show(Note('r'));
  test::RunSeconds(0.3f);
  Tap("Retry");
  test::RunSeconds(0.5f);
  // Half a second after the tap the popup already lets input through, but the action waits until
  // the full second is over.
  EXPECT_FALSE(Get<CanvasGroup>("Popup").BlocksInput());
  EXPECT_EQ(_notes, "");
  test::RunSeconds(0.6f);
  EXPECT_EQ(_notes, "r");
}

}  // namespace
}  // namespace app
