/*
 * Puts sprites given by code into an Image, and checks content for a sprite written into the
 * controller itself. Show keeps the last sprite in the same field that content could write, and
 * the check goes over the written components to refuse that.
 */
#include "app/ui/ImageController.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "sdk/logger/Logger.h"

namespace app {

REGISTER_TYPE(ImageController);

namespace {

void CheckNoImageControllerHoldsAWrittenSprite() {
  for (const ImageController* controller : Scenes::FindWrittenComponents<ImageController>()) {
    controller->RefuseWrittenSprite();
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckNoImageControllerHoldsAWrittenSprite);

void ImageController::RefuseWrittenSprite() const {
  if (!sprite) return;
  Assets::RefuseValue(&sprite, "sprite",
                      "an ImageController shows only what the code gives it, and never this; a picture that the "
                      "object shows from the start is its Image's sprite");
}

void ImageController::OnAssembled() {
  if (!image) image = GetComponent<Image>();
  if (!image) throw ContentError(GetGameObject().Path() + " has an ImageController but no Image");
}

void ImageController::Show(const Sprite* newSprite) {
  // Returns before the sprite is stored, so a later RefreshView does not bring it up either.
  if (!image->GetSprite()) {
    Logger::LogWarning(this, "No Image");
    return;
  }
  // Null is stored too, after which RefreshView changes nothing.
  sprite = newSprite;
  if (sprite) image->SetSprite(sprite);
}

}  // namespace app
