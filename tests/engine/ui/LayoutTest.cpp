/*
 * Builds small widget trees from JSON, lets the layouts settle and compares the resulting
 * rectangles in whole pixels. Showing a tree runs one frame, after which boxes are read as left,
 * top, width and height within the parent. Later changes take effect through another frame or an
 * explicit rebuild, and the tests differ in which of the two they rely on.
 */
#include "UiTesting.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

using LayoutTest = UiTest;
using Ints = std::vector<int>;

TEST_F(LayoutTest, TheReferenceScreenFitsEveryShapeUnlessAMatchIsSet) {
  Show("");
  // The scale is the smaller of the two ratios to 1080 by 1920, so the reference area fits whole
  // and the other axis gains room. A window of 540 by 1200 has scale 0.5 and becomes 1080 by 2400.
  for (const auto& [window, expected] : {std::pair{Vec2i(540, 960), Vec2(1080, 1920)},
                                         {Vec2i(540, 1200), Vec2(1080, 2400)},
                                         {Vec2i(720, 960), Vec2(1440, 1920)}}) {
    Screen::SetWindowSize(window.x, window.y);
    test::RunFrames(1);
    EXPECT_EQ(_root->GetRect().Size(), expected);
  }
  _root->GetComponent<Canvas>()->SetMatch(0.f);
  // The window is still 720 by 960. Matching the width alone gives scale 2/3, and 960 / (2/3) =
  // 1440, without waiting for a frame.
  EXPECT_NEAR(_root->GetRect().Size().y, 1440.f, 0.01f);
}

TEST_F(LayoutTest, WorldPositionsFollowTheCameraWhileScreenPositionsStay) {
  Show(R"("Corner": {"anchor": "top-right", "size": 100})");
  GameObject& camera = test::Spawn(R"({"position": [3, 600], "Camera": {"orthographicSize": 10}})");
  test::RunFrames(1);
  EXPECT_LT(Distance(At("Corner").Position(), camera.GetComponent<Camera>()->WorldRect().max), 0.001f);
  EXPECT_LT(Distance(ScreenPosition(At("Corner")), Vec2(1080, 1920)), 0.1f);
}

TEST_F(LayoutTest, AScreenPointLandsInTheRectItIsOverInsideACanvasAndOutsideOne) {
  Show(R"("Panel": {"position": [100, 50], "size": [200, 100]})");
  test::Spawn(R"({"position": [0, 0], "Camera": {"orthographicSize": 10}})");
  // Outside a canvas a rect is drawn with a sprite's pixels, so a point of the screen must come back in them.
  const GameObject& loose = test::Spawn(R"({"rect": true, "position": [1, 2], "size": [96, 48]})");
  test::RunFrames(1);
  for (const Transform* transform : {&At("Panel"), &loose.GetTransform()}) {
    const Rect drawn = ScreenRect(*transform);
    const Rect local = transform->AsRect()->LocalRect();
    // Maps both opposite corners back, because one corner alone would not reveal a wrong scale.
    EXPECT_LT(Distance(ScreenToLocalPoint(*transform, drawn.min), local.min), 0.01f) << transform->Name();
    EXPECT_LT(Distance(ScreenToLocalPoint(*transform, drawn.max), local.max), 0.01f) << transform->Name();
  }
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndSkipsInactiveAndIgnoredChildren) {
  Show(R"("Row": {"size": [1000, 200], "RowLayout": {"padding": [10, 20, 30, 40], "spacing": 10, "align": "TopLeft"},
    "children": {
      "Fixed": {"size": [140, 50], "scale": 1},
      "Off": {"active": false},
      "Badge": {"anchor": "top-left", "size": 30, "LayoutElement": {"ignore": true}},
      "One": {"anchor": "stretch"},
      "Three": {"size": 60, "LayoutElement": {"flexible": [3, -1]}}}})");
  // Padding is left, top, right, bottom, which leaves 960 by 140. Taking off Fixed and two gaps,
  // 960 - 140 - 20 = 800, split 1 to 3 into 200 and 600. Off costs neither room nor a gap, and
  // Badge keeps to its own anchor.
  EXPECT_EQ(Box("Fixed"), (Ints{10, 20, 140, 50}));
  EXPECT_EQ(Box("One"), (Ints{160, 20, 200, 140}));
  EXPECT_EQ(Box("Three"), (Ints{370, 20, 600, 60}));
  EXPECT_EQ(Box("Badge"), (Ints{0, 0, 30, 30}));

  // A child scaled to zero still keeps its place: Off begins at 10 + 430 + 10 = 450. The room left
  // is 960 - 530 - 30 = 400, split into 100 and 300.
  At("Fixed").SetLocalScale(0.f);
  At("Off").SetActive(true);
  At("Fixed").GetRect().SetSize({430, 50});
  RebuildLayout(At("Row"));
  EXPECT_EQ(Box("Off"), (Ints{450, 20, 100, 100}));
  EXPECT_EQ(Box("Three"), (Ints{670, 20, 300, 60}));
}

TEST_F(LayoutTest, ATightRowShrinksTowardsTheMinimums) {
  Show(R"("Row": {"size": [500, 100], "RowLayout": {}, "children": {
    "A": {"LayoutElement": {"min": [100, -1], "preferred": [300, -1]}},
    "B": {"LayoutElement": {"preferred": [600, -1]}}}})");
  // The children would like 900 but get 500. Beyond the minimums of 100 and 0 there is 400 for a
  // wish of 200 + 600, so each gets half of its wish: 100 + 100 and 0 + 300.
  EXPECT_EQ(Box("A"), (Ints{0, 0, 200, 100}));
  EXPECT_EQ(Box("B"), (Ints{200, 0, 300, 100}));
}

TEST_F(LayoutTest, WidthsAreSettledBeforeHeightsThroughNestedLayouts) {
  Show(R"("Panel": {"size": [500, 0], "ColumnLayout": {"spacing": 10}, "ContentFitter": {}, "children": {
    "Line": {"RowLayout": {}, "children": {"Icon": {"size": 40}, "Words": {"Text": {"text": "Hi", "size": 40}}}},
    "Grid": {"anchor": "stretch-x", "GridLayout": {"cellSize": 200, "spacing": 20},
             "children": {"A": {}, "B": {}, "C": {}}}}})");
  // One text line of 46, the gap of 10 and two grid rows of 200 with 20 between. Two columns take
  // 420 of 500, so the grid is centered 40 in, and C starts its row at the left.
  EXPECT_EQ(Box("Panel")[3], 46 + 10 + 420);
  EXPECT_EQ(Box("B"), (Ints{260, 0, 200, 200}));
  EXPECT_EQ(Box("C"), (Ints{40, 220, 200, 200}));

  Get<Text>("Words").SetText("Enough words to fill a second line");
  test::RunFrames(1);
  // The text wraps within 500 - 40 = 460, and its second line doubles the height. The height is
  // known only once the width is, hence the order.
  EXPECT_EQ(Box("Words"), (Ints{40, 0, 460, 92}));
  EXPECT_EQ(Box("Panel")[3], 92 + 10 + 420);
}

TEST_F(LayoutTest, ACopyOfALiveLayoutStillFollowsItsContent) {
  Show(R"("Row": {"size": [900, 100], "RowLayout": {}, "children": {"Price": {"Text": {"text": "1"}}}})");
  Text& price = *Instantiate(At("Row").GetGameObject(), &_root->GetTransform()).GetComponentInChildren<Text>();
  // Set before the copy has been through a frame, so the copied row must notice changes of its own
  // child from the start.
  price.SetText("1,000,000");
  test::RunFrames(1);
  EXPECT_EQ(price.GetRect().Size(), price.PreferredSize());
}

TEST_F(LayoutTest, WhatNeedsARectIsRefusedWithoutOne) {
  // The spawned object has neither a size nor a rect entry, so the component has no rectangle to
  // work with.
  for (const char* type : {"Canvas", "Button", "RowLayout", "ScrollView"}) {
    EXPECT_THROW(test::Spawn(fmt::format(R"({{"{}": {{}}}})", type)), ContentError) << type;
  }
}

TEST_F(LayoutTest, AChildMayBeMovedUntilTheLayoutIsRebuilt) {
  Show(R"("Row": {"size": [300, 100], "RowLayout": {}, "children": {"Card": {}}})");
  At("Card").SetLocalPosition({0, 50});
  test::RunFrames(2);
  // Positions grow upwards while boxes count downwards, so 50 up reads as -50. Plain frames leave
  // the child there, since nothing has asked for a new layout.
  EXPECT_EQ(Box("Card")[1], -50);
  RebuildLayout(At("Row"));
  EXPECT_EQ(Box("Card")[1], 0);
}

}  // namespace
}  // namespace engine
