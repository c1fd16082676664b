/*
 * Feeds successive draw lists to Stillness::Watch and checks when the still time grows and when it
 * falls back to zero. Shapes builds the lists, varying a shift, a colour or the number of shapes.
 */
#include <gtest/gtest.h>

#include "engine/render/Stillness.h"

namespace engine {
namespace {

constexpr float Frame = 1.f / 60;

/// Two squares, the second moved by `shift` pixels and coloured `red`.
DrawList Shapes(Vec2 shift = Vec2(0), float red = 1, bool withThird = false) {
  DrawList list;
  list.Begin(Vec2(200));
  list.AddRect({{10, 10}, {20, 20}}, {});
  list.AddRect({Vec2(50) + shift, Vec2(60) + shift}, {.color = {red, 0, 0, 1}});
  if (withThird) list.AddRect({{80, 80}, {90, 90}}, {});
  return list;
}

TEST(Stillness, CountsWhileNothingMovesFasterThanItsSpeedsAndStartsAgainOnAnyChange) {
  // What counts is speed, not distance: one pixel is too much for one frame but not for two. A
  // colour may move one level of 255 in a frame, while three are too many.
  const struct {
    const char* change;
    DrawList next;
    float seconds;
    bool isStill;
  } cases[] = {
      {"nothing", Shapes(), Frame, true},
      {"a move within a frame's reach", Shapes({0.4f, -0.4f}), Frame, true},
      {"a move beyond it", Shapes({0, 1}), Frame, false},
      {"the same move over two frames' time", Shapes({0, 1}), 2 * Frame, true},
      {"a colour's step within reach", Shapes({}, 254.f / 255), Frame, true},
      {"a larger step", Shapes({}, 252.f / 255), Frame, false},
      {"a shape that came", Shapes({}, 1, true), Frame, false},
  };
  for (const auto& [change, next, seconds, isStill] : cases) {
    Stillness stillness;
    stillness.Watch(Shapes(), Frame);
    // The first list has no earlier one to be compared with; this second, equal one gives Watch a
    // still frame.
    stillness.Watch(Shapes(), Frame);
    const float before = stillness.StillFor();
    stillness.Watch(next, seconds);
    EXPECT_FLOAT_EQ(stillness.StillFor(), isStill ? before + seconds : 0) << change;
  }

  Stillness stillness;
  for (int frame = 0; frame < 3; ++frame) stillness.Watch(Shapes(), Frame);
  EXPECT_GT(stillness.StillFor(), 0);
  stillness.Stir();
  EXPECT_EQ(stillness.StillFor(), 0);
}

}  // namespace
}  // namespace engine
