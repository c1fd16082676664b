#include "app/wallet/Events.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace app {
namespace {

/// The world point under the screen's middle pixel: each half of the screen's size rounded down to whole pixels, so on
/// a screen of odd size it lies half a pixel left of and below the true centre.
Vec2 ScreenCentreInWorld() {
  const Camera* camera = Camera::Main();
  if (!camera) return Vec2(0.f);
  const Vec2 size = Screen::Size();
  return camera->ScreenToWorldPoint({std::floor(size.x / 2), std::floor(size.y / 2)});
}

}  // namespace

ReleaseCurrencyVisuallyEvent::ReleaseCurrencyVisuallyEvent(std::string walletId, std::string identifier)
    : ReleaseCurrencyVisuallyEvent(ScreenCentreInWorld(), std::move(walletId), std::move(identifier)) {}

}  // namespace app
