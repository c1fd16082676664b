/*
 * Keeps the window's size and derives from it a centred screen no wider than 3:4.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2 windowSize{540, 960};
Vec2 screenSize = windowSize;
std::optional<Rect> safeArea;

}  // namespace

Vec2 Screen::Size() { return screenSize; }

Rect Screen::SafeArea() { return safeArea.value_or(Rect{Vec2(0), screenSize}); }

void Screen::SetSafeArea(std::optional<Rect> area) { safeArea = area; }

Vec2 Screen::WindowSize() { return windowSize; }

void Screen::SetWindowSize(int width, int height) {
  // At least one pixel each way, so that Aspect() never divides by zero.
  windowSize = Vec2(std::max(width, 1), std::max(height, 1));
  // A 1000 by 1000 window gives a 750 wide screen, whose viewport starts at x = 125.
  screenSize = {std::min(windowSize.x, std::ceil(windowSize.y * WidestAspect)), windowSize.y};
}

Rect Screen::Viewport() {
  const Vec2 corner{std::floor((windowSize.x - screenSize.x) / 2), 0};
  return {corner, corner + screenSize};
}

}  // namespace engine
