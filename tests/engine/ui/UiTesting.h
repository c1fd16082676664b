#pragma once

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "support/Testing.h"

namespace engine {

/// A canvas on a screen of the reference size, so that its pixels are the screen's.
class UiTest : public testing::Test {
 protected:
  void Show(const std::string& children) {
    Screen::SetWindowSize(1080, 1920);
    _root = &test::Spawn(R"({"rect": true, "Canvas": {}, "children": {)" + children + "}}");
    test::RunFrames(1);
  }

  Transform& At(std::string_view path) const { return *Ref(_root->GetTransform().Find(path)); }

  template <class T>
  T& Get(std::string_view path) const {
    return *Ref(At(path).GetComponent<T>());
  }

  /// Left, top, width and height, from the upper left corner of its parent.
  std::vector<int> Box(std::string_view path) const {
    const Rect own = ScreenRect(At(path));
    const Rect parent = ScreenRect(*At(path).Parent());
    return {RoundToInt(own.min.x - parent.min.x), RoundToInt(parent.max.y - own.max.y), RoundToInt(own.Width()),
            RoundToInt(own.Height())};
  }

  void Tap(std::string_view path) const { Drag(path, Vec2(0.f), 1); }

  void Drag(std::string_view path, Vec2 travel, int frames, float holdSeconds = 0.f) const {
    const Vec2 start = ScreenRect(At(path)).Center();
    Input::FeedPointerDown(start);
    for (int frame = 1; frame <= frames; ++frame) {
      Input::FeedPointerMove(start + travel * static_cast<float>(frame) / static_cast<float>(frames));
      test::RunFrames(1);
    }
    test::RunSeconds(holdSeconds);
    Input::FeedPointerUp(start + travel);
    test::RunFrames(1);
  }

  Ref<GameObject> _root;
};

}  // namespace engine
