#include "app/ui/ImageController.h"

#include "engine/ui/Image.h"
#include "sdk/logger/Logger.h"

namespace app {

REGISTER_TYPE(ImageController);

void ImageController::OnAssembled() {
  if (!image) image = GetComponent<Image>();
  if (!image) throw ContentError(GetGameObject().Path() + " has an ImageController but no Image");
}

void ImageController::Show(const Sprite* newSprite) {
  if (!image->GetSprite()) {
    Logger::LogWarning(this, "No Image");
    return;
  }
  sprite = newSprite;
  if (sprite) image->SetSprite(sprite);
}

}  // namespace app
