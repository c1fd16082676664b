/*
 * Feeds raw pointer, wheel and key events and checks what the widgets make of them. Fed events
 * take effect when frames run, so a gesture is a feed followed by frames, while hit tests ask
 * directly for the object under a point. The fixture is also an Object, which lets it own the
 * click callbacks that count into one shared number.
 */
#include "UiTesting.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// The center of the 1080 by 1920 screen that Show sets up, where widgets without an anchor are
// placed.
const Vec2 Middle(540, 960);

class PointerTest : public UiTest, public Object {
 protected:
  std::string HitName(Vec2 point = Middle) const {
    const GameObject* hit = Pointer::HitTest(point);
    // An empty name stands for a point with nothing to hit.
    return hit ? hit->Name() : "";
  }

  void CountClicksOf(std::string_view path) {
    // Buttons share one counter, so a click that reaches the wrong one changes the total too.
    Get<Button>(path).OnClick().Add({this, [this] { ++_clicks; }});
  }

  /// An upright list, 600 high with 1800 of content, whose first row is a strip of three pages.
  void ShowShop() {
    // The list can scroll by 1800 - 600 = 1200, and the pages of the strip rest at offsets 0, 600
    // and 1200.
    Show(R"("List": {"size": 600, "ScrollView": {}, "children": {
      "Content": {"anchor": "stretch-top", "ColumnLayout": {}, "ContentFitter": {}, "children": {
        "Strip": {"size": [600, 400], "ScrollView": {"axis": "Horizontal", "snapToPages": true}, "children": {
          "Pages": {"anchor": "stretch-left", "RowLayout": {}, "ContentFitter": {"width": true, "height": false},
                    "children": {"Offer": {"size": [600, 400], "Button": {}}, "B": {"size": [600, 400]},
                                 "C": {"size": [600, 400]}}}}},
        "Rest": {"size": [600, 1400]}}}}})");
    CountClicksOf("Offer");
  }

  int _clicks = 0;
};

TEST_F(PointerTest, TheTopmostCatcherIsHit) {
  Show(R"("Raised": {"Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 1}},
          "Floor": {"anchor": "stretch", "HitArea": {}},
          "Clip": {"size": 200, "RectClip": {}, "CanvasGroup": {"alpha": 0},
                   "children": {"Wide": {"size": [800, 100], "Image": {}}}},
          "Label": {"size": 100, "Text": {"text": "Texts let the pointer through"}})");
  EXPECT_EQ(HitName(), "Raised");
  // Raised comes first in the tree but was on top through its sorting order. At scale zero it
  // covers nothing, and the hit goes to Wide, because a group with alpha 0 still catches; the text
  // above it does not.
  At("Raised").SetLocalScale(0.f);
  EXPECT_EQ(HitName(), "Wide");
  // Wide reaches 400 to each side, but its clip cuts it off at 100.
  EXPECT_EQ(HitName(Middle + Vec2(150, 0)), "Floor");
  Get<CanvasGroup>("Clip").SetBlocksInput(false);
  EXPECT_EQ(HitName(), "Floor");
}

TEST_F(PointerTest, AWorldCanvasOffersOnlyItsHandlersAndOnlyOverANegativeOrder) {
  Show(R"("Stick": {"anchor": "stretch", "HitArea": {}})");
  test::Spawn(R"({"Camera": {}})");
  test::Spawn(R"({"size": 400, "scale": 0.0104, "Canvas": {"mode": "World"},
                  "children": {"Bar": {"size": 400, "Image": {}}, "Accept": {"Button": {}}}})");
  test::RunFrames(1);
  EXPECT_EQ(HitName(), "Stick");
  _root->GetComponent<Canvas>()->SetSortingOrder(-1);
  // With the screen canvas at -1 the world canvas is asked first. Its button answers, while the
  // plain image Bar is passed over and leaves the point beside the button to Stick.
  EXPECT_EQ(HitName(), "Accept");
  EXPECT_EQ(HitName(Middle + Vec2(150, 0)), "Stick");
}

TEST_F(PointerTest, AClickBubblesToItsButtonUnlessLockedCancelledOrLeft) {
  Show(R"("Behind": {"anchor": "stretch", "Button": {}},
          "Group": {"CanvasGroup": {}, "children": {"Buy": {"size": 200, "Button": {}, "children": {"Icon": {"Image": {}}}}}})");
  CountClicksOf("Behind");
  CountClicksOf("Buy");
  Tap("Icon");
  Drag("Icon", {80, 0}, 3);
  // Both count for Buy: the icon handles no clicks itself, and a drag of 80 ends within the
  // button's half width of 100.
  EXPECT_EQ(std::exchange(_clicks, 0), 2);

  // Released outside Buy, over Behind, and neither gets a click, since press and release belong to
  // different buttons.
  Drag("Icon", {300, 0}, 3);
  Input::FeedPointerDown(Middle);
  test::RunFrames(1);
  EXPECT_TRUE(Get<Button>("Buy").IsPressed());
  Input::FeedReleaseAll();
  test::RunFrames(1);
  EXPECT_FALSE(Get<Button>("Buy").IsPressed());

  // A locked group or button still stops the tap, which must not fall through to Behind; that
  // would raise the count.
  Get<CanvasGroup>("Group").SetInteractable(false);
  Tap("Icon");
  Get<CanvasGroup>("Group").SetInteractable(true);
  Get<Button>("Buy").SetInteractable(false);
  Tap("Icon");
  EXPECT_EQ(_clicks, 0);
}

TEST_F(PointerTest, AButtonMayBeDestroyedWhileItIsHeld) {
  Show(R"("Buy": {"Button": {}})");
  CountClicksOf("Buy");
  Input::FeedPointerDown(Middle);
  test::RunFrames(1);
  DestroyNow(&At("Buy").GetGameObject());
  test::RunFrames(1);
  // The release arrives after the pressed button is gone and must neither reach it nor count as a
  // click.
  Input::FeedPointerUp(Middle + Vec2(50));
  test::RunFrames(1);
  EXPECT_EQ(_clicks, 0);
}

TEST_F(PointerTest, ADragGoesToTheViewOfItsAxisAndCancelsTheClick) {
  ShowShop();
  const auto& list = Get<ScrollView>("List");
  const auto& strip = Get<ScrollView>("Strip");
  // The mostly vertical drag passes the strip and moves the list. Holding for 0.5 s before letting
  // go takes the speed out, so the list stays at 100 without gliding on.
  Drag("Offer", {10, 100}, 2, 0.5f);
  test::RunSeconds(1.f);
  EXPECT_NEAR(list.Offset(), 100.f, 0.1f);
  EXPECT_NEAR(strip.Offset(), 0.f, 0.1f);

  Drag("Offer", {-100, 10}, 2, 0.5f);
  test::RunSeconds(1.f);
  EXPECT_NEAR(strip.Offset(), 0.f, 0.1f) << "a short, slow drag falls back";
  Drag("Offer", {-100, 10}, 2);
  test::RunSeconds(1.f);
  EXPECT_NEAR(strip.Offset(), 600.f, 0.1f) << "a flick turns the page";
  EXPECT_NEAR(list.Offset(), 100.f, 0.1f);
  EXPECT_EQ(_clicks, 0);
}

TEST_F(PointerTest, AListGlidesWheelsAndStaysWithinItsEndsEvenInAPause) {
  ShowShop();
  Time::SetScale(0.f);
  auto& list = Get<ScrollView>("List");
  // A quick drag of 400 keeps gliding after the release and stops at the end, 1800 - 600 = 1200,
  // although scaled time stands still.
  Drag("List", {0, 400}, 4);
  test::RunSeconds(2.f);
  EXPECT_NEAR(list.Offset(), 1200.f, 0.1f);

  Input::FeedWheel(Middle, {0, 2});
  test::RunSeconds(1.f);
  // Two wheel steps go back by 320.
  EXPECT_NEAR(list.Offset(), 880.f, 0.1f);

  At("Rest").GetRect().SetSize({600, 500});
  list.ScrollToEnd();
  // The content is now 400 + 500 = 900 high, so the end lies at 300. Without Rest, the remaining
  // 400 fit into the view and the offset returns to 0.
  EXPECT_NEAR(list.Offset(), 300.f, 0.1f);
  At("Rest").SetActive(false);
  test::RunFrames(2);
  EXPECT_NEAR(list.Offset(), 0.f, 0.1f);
}

TEST_F(PointerTest, AFingerStopsAGlideAlsoWhenItLandsOnAButton) {
  Show(R"("List": {"size": 600, "ScrollView": {}, "children": {
            "Card": {"anchor": "top", "size": [600, 9000], "Button": {}}}})");
  const auto& list = Get<ScrollView>("List");
  Drag("List", {0, 200}, 4);
  test::RunFrames(2);
  const float caughtAt = list.Offset();
  // More than the finger's 200 proves that the list is gliding when it is caught; otherwise the
  // check below would pass for no reason.
  ASSERT_GT(caughtAt, 220.f);

  Input::FeedPointerDown(Middle);
  test::RunSeconds(0.5f);
  EXPECT_NEAR(list.Offset(), caughtAt, 0.1f);
}

TEST_F(PointerTest, SlidersAndTogglesFollowTheFinger) {
  Show(R"("Volume": {"size": [400, 48], "Slider": {"knob": "Knob"}, "children": {"Knob": {}}},
          "Switch": {"anchor": "top", "Toggle": {"onObject": "On"}, "children": {"On": {}}})");
  Drag("Volume", {100, 0}, 2);
  // The drag starts at the center of a 400 wide slider: (200 + 100) / 400 = 0.75, with the knob at
  // 540 + 100 = 640.
  EXPECT_NEAR(Get<Slider>("Volume").Value(), 0.75f, 0.001f);
  EXPECT_NEAR(ScreenPosition(At("Knob")).x, 640.f, 0.1f);

  EXPECT_FALSE(At("On").GetGameObject().IsActiveSelf());
  Tap("Switch");
  EXPECT_TRUE(At("On").GetGameObject().IsActiveSelf());
}

TEST(InputTest, EdgesLastOneFrameAndLosingTheFocusLetsGo) {
  Input::FeedKey(Key::W, true);
  Input::FeedKey(Key::Left, true);
  Input::FeedPointerDown(Middle);
  test::RunFrames(1);
  EXPECT_TRUE(Input::WasPressed(Key::W));
  EXPECT_EQ(Input::Touches().front().phase, TouchPhase::Began);

  Input::FeedKey(Key::W, true);
  Input::FeedPointerMove(Middle + Vec2(5, 0));
  test::RunFrames(1);
  EXPECT_FALSE(Input::WasPressed(Key::W)) << "a repeating key is not pressed anew";
  // Left and W are still held, giving -1 and 1, although neither was pressed in this frame.
  EXPECT_EQ(Input::Axes(), Vec2(-1, 1));
  EXPECT_EQ(Input::Touches().front().delta, Vec2(5, 0));

  Input::FeedReleaseAll();
  // After two frames the released touch has left the list as well.
  test::RunFrames(2);
  EXPECT_EQ(Input::Axes(), Vec2(0));
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace engine
