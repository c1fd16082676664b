/*
 * Draws small SVG figures to bitmaps and reads them back as one letter per unit square, so
 * recolouring, group switching and part extraction can be checked as short strings. Parsing is
 * tested through its results and through the exceptions that malformed text must raise.
 */
#include <gtest/gtest.h>

#include "engine/render/Svg.h"

namespace engine {
namespace {

constexpr std::string_view Figure = R"(<svg viewBox="0 0 4 1" data-pivot="1,1"><!-- a <g> in a comment -->
  <g fill="#FF0000">
    <rect width="1" height="1"/>
    <g id="head" data-joint="2,0">
      <rect x="1" width="1" height="1" fill="#0000ff"/>
      <g id="helmet" display="none"><rect x="2" width="1" height="1"/></g>
    </g>
    <g id="wing" data-joint="3,0" display="none"><rect x="3" width="1" height="1"/></g>
  </g></svg>)";

/// One letter for each of the figure's four squares.
std::string Squares(const Svg& svg) {
  // The 4 by 1 view box becomes 16 by 4 pixels, so each square is 4 pixels wide. The sample lies
  // in row 1, two pixels into the square, away from blended edges: square 2 reads pixel 16 + 8 + 2
  // = 26, at byte 104.
  const Bitmap bitmap = svg.Rasterise(16, 4);
  std::string letters;
  for (int square = 0; square < 4; ++square) {
    const std::uint8_t* pixel = &bitmap.pixels[(16 + square * 4 + 2) * 4];
    letters += pixel[0] > 200 ? 'r' : pixel[2] > 200 ? 'b' : '.';
  }
  return letters;
}

TEST(Svg, SwapsColoursAndSwitchesGroups) {
  Svg svg(Figure);
  EXPECT_EQ(Squares(svg), "rb..");
  // Both replacements must act on the original colours; applied one after the other, they would
  // leave every square red.
  svg.Recolor({{"#ff0000", "#0000ff"}, {"#0000ff", "#ff0000"}});
  svg.SetGroupVisible("helmet", true);
  EXPECT_EQ(Squares(svg), "brb.");
}

TEST(Svg, FindsAndRecoloursAColourInAnyCaseOrShortForm) {
  Svg svg(R"(<svg viewBox="0 0 4 1" data-pivot="1,1">
    <rect width="1" height="1" fill="#F00"/><rect x="1" width="1" height="1" fill="#0000FF"/></svg>)");
  EXPECT_TRUE(svg.HasColor("#ff0000"));
  EXPECT_TRUE(svg.HasColor("#0000ff"));
  EXPECT_FALSE(svg.HasColor("#ff0001"));
  EXPECT_EQ(svg.Colors(), (std::vector<std::string>{"#ff0000", "#0000ff"}));
  svg.Recolor({{"#ff0000", "#0000ff"}});
  EXPECT_EQ(Squares(svg), "bb..");
}

TEST(Svg, PartsKeepInheritedStyleAndPivotOnTheirJoints) {
  Svg svg(Figure);
  svg.SetGroupVisible("helmet", true);
  // The body and the head count as parts; the helmet has no joint, and the wing is hidden.
  ASSERT_EQ(svg.Parts().size(), 2u);
  EXPECT_EQ(Squares(svg.Only(svg.Parts()[0].name)), "r...");
  EXPECT_EQ(Squares(svg.Only(svg.Parts()[1].name)), ".br.");
  EXPECT_EQ(svg.Only("head").Pivot(), Vec2(2, 0));
  EXPECT_THROW(svg.Only("tail"), std::runtime_error);
}

TEST(Svg, RefusesMalformedText) {
  for (const char* text : {"", "<svg/>", "<svg viewBox='0 0 1 1'>", "<svg viewBox='0 0 1 1'></g></svg>",
                           "<svg viewBox=1/>", "<svg viewBox='0 0 1 1' data-pivot='x'/>", "<svg viewBox='0 0 1 1"}) {
    EXPECT_THROW(Svg{text}, std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace engine
