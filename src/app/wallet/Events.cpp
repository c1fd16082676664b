#include "app/wallet/Events.h"

#include "engine/render/Camera.h"

namespace app {
namespace {

Vec2 ScreenCentreInWorld() {
  const Camera* camera = Camera::Main();
  return camera ? camera->GetTransform().Position() : Vec2(0.f);
}

}  // namespace

ReleaseCurrencyVisuallyEvent::ReleaseCurrencyVisuallyEvent(std::string walletId, std::string identifier)
    : ReleaseCurrencyVisuallyEvent(ScreenCentreInWorld(), std::move(walletId), std::move(identifier)) {}

}  // namespace app
