/*
 * Sets an icon's frame and lock from its rarity and lock flag; both are plain fields, so
 * UpdateIcon has to be called after a change.
 */
#include "app/ui/ItemIcon.h"

#include "engine/ui/Image.h"
#include "sdk/logger/Logger.h"

namespace app {

REGISTER_TYPE(ItemIcon);

void ItemIcon::UpdateIcon() {
  lockImage->SetActive(isLocked);
  switch (rarity) {
    // Common has no lock sprite of its own, so the lock image keeps the one it has.
    case Rarity::Common: return iconImage->SetSprite(commonImage);
    case Rarity::Uncommon: return Show(uncommonImage, uncommonLockImage);
    case Rarity::Rare: return Show(rareImage, rareLockImage);
    case Rarity::Epic: return Show(epicImage, epicLockImage);
    case Rarity::Legendary: return Show(legendaryImage, legendaryLockImage);
  }
  Logger::LogWarning(this, "Unknown UIState.");
}

void ItemIcon::Show(const Sprite* frame, const Sprite* lock) {
  iconImage->SetSprite(frame);
  lockImage->SetSprite(lock);
}

}  // namespace app
