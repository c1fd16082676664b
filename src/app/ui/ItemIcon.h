#pragma once

#include "sdk/Prelude.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace app {

/// Shows the frame of a rarity, and that rarity's lock over it while it is locked.
class ItemIcon final : public Component {
 public:
  enum class Rarity { Common, Uncommon, Rare, Epic, Legendary };

  void UpdateIcon();

  Rarity rarity = Rarity::Common;
  bool isLocked = false;

 private:
  void Show(const Sprite* frame, const Sprite* lock);

  Ref<Image> iconImage;
  Ref<Image> lockImage;
  const Sprite* commonImage = nullptr;
  const Sprite* uncommonImage = nullptr;
  const Sprite* rareImage = nullptr;
  const Sprite* epicImage = nullptr;
  const Sprite* legendaryImage = nullptr;
  const Sprite* uncommonLockImage = nullptr;
  const Sprite* rareLockImage = nullptr;
  const Sprite* epicLockImage = nullptr;
  const Sprite* legendaryLockImage = nullptr;

  FIELDS(rarity, isLocked, Required(iconImage), Required(lockImage), commonImage, uncommonImage, rareImage, epicImage,
         legendaryImage, uncommonLockImage, rareLockImage, epicLockImage, legendaryLockImage)
};

}  // namespace app
