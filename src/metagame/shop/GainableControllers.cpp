/*
 * Fills one view with one gainable, either by looking up its icon and background sprites on the
 * asset board or by building a gain tile under a parent object. HasTile decides which kinds the
 * tile path can draw, and both Shows on that path and TryInstantiateTile ask it.
 */
#include "metagame/shop/GainableControllers.h"

#include "app/asset_board/AssetBoardService.h"
#include "app/gain_tiles/GainTileExtensions.h"
#include "app/gain_tiles/GainableVisualService.h"
#include "app/gainables/GainableExtensions.h"
#include "app/gainables/Gainables.h"
#include "app/heroes/HeroGainable.h"
#include "app/ui/ImageController.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "sdk/logger/Logger.h"

namespace metagame {

REGISTER_TYPE(GainableController, GainableControllerFromGainVisualService);

void GainableController::Init(const IGainable& gainable) {
  amount.SetValue("amount", gainable.Amount());
  if (amountText && !amount.IsEmpty()) amountText->SetText(amount);
  if (foregroundImageController)
    foregroundImageController->Show(FindSprite(GainableExtensions::IconImageKey(gainable)));

  const Sprite* background = FindSprite(GainableExtensions::BackgroundImageKey(gainable));
  // Background and shadow share one sprite. Without a sprite the image is disabled, and a later
  // Init that finds one enables it again.
  for (ImageController* image : {backgroundImageController.Get(), shadowImageController.Get()}) {
    if (!image) continue;
    image->Show(background);
    image->GetImage().SetEnabled(background != nullptr);
  }
  SetActive(true);
}

bool GainableController::Shows(const IGainable& gainable) const {
  // Tests the key alone; the board may still lack an entry for it, and FindSprite then gives null.
  return !GainableExtensions::BackgroundImageKey(gainable).empty();
}

const Sprite* GainableController::FindSprite(const std::string& key) const {
  return _assetBoardService->Board().TryGetValue<const Sprite*>(AssetBoardKey(key)).value_or(nullptr);
}

void GainableControllerFromGainVisualService::Init(const IGainable& gainable) {
  // Old tiles go first, so a repeated Init does not stack them. For a chest or a hero the parent
  // then stays empty.
  DestroyChildren(parent->GetTransform());
  TryInstantiateTile(gainable, *parent, scale);
}

bool GainableControllerFromGainVisualService::Shows(const IGainable& gainable) const { return HasTile(gainable); }

bool HasTile(const IGainable& gainable) {
  return !dynamic_cast<const Chest*>(&gainable) && !dynamic_cast<const HeroGainable*>(&gainable);
}

GainedTileController* TryInstantiateTile(const IGainable& gainable, GameObject& parent, float scale) {
  if (!HasTile(gainable)) {
    Logger::LogWarning(&parent, "A chest or a hero has no tile");
    return nullptr;
  }
  return &GainableVisualExtensions::InstantiateGainAble(GainTileExtensions::ToGainTileData(gainable), parent, scale);
}

}  // namespace metagame
