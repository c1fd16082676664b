#pragma once

#include "sdk/Prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace app {

/// Shows a sprite in an image. The image must be authored with a placeholder: one without a sprite stays empty.
class ImageController final : public Component {
 public:
  /// Null keeps what is shown.
  void Show(const Sprite* newSprite);
  void RefreshView() { Show(sprite); }

  Image& GetImage() const { return *image; }

  /// Its own sprite is shown only when code refreshes it, which no code does: one that content writes here would
  /// never show, where the same on its Image would. Throws a ContentError at that sprite.
  void RefuseWrittenSprite() const;

 private:
  void OnAssembled() override;

  /// By default the one on its own object.
  Ref<Image> image;
  const Sprite* sprite = nullptr;

  FIELDS(image, sprite)
};

}  // namespace app
