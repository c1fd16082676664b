/*
 * Runs the life of gained tiles: a tile is filled with data, pops in, leaves in the way its
 * outVisualisationMode sets, and is destroyed by its panel. Currency for the resource bar is
 * handed over in two steps: AnimateOut has the amount held back, and Release later lets it fly.
 * GainedTilesPanel combines the sequences of its tiles and calls Release on them at the end of the
 * pop-out.
 */
#include "app/gain_tiles/GainedTileController.h"

#include "app/gain_tiles/GainableVisualService.h"
#include "app/items/ItemConfigs.h"
#include "app/items/ItemService.h"
#include "app/notifications/NotificationVisualizer.h"
#include "app/sound/SoundService.h"
#include "app/ui/TextController.h"
#include "app/wallet/WalletExtensions.h"
#include "app/windows/WindowExtensions.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "sdk/logger/Logger.h"

namespace app {

REGISTER_TYPE(GainedTileController, GainedItemCaption, GainedTilesPanel);
TEXT_SHOWN_WITH(GainedTileController, textController, 1);

void GainedTileController::ShowGainedTile(TileData data) {
  if (foreground && data.Foreground) foreground->SetSprite(data.Foreground);
  if (background && data.Background) background->SetSprite(data.Background);
  if (textController) textController->Show(data.Amount);
  if (notificationVisualizer) notificationVisualizer->SetId(data.ID);
  // Moved last, since the lines above still read data.
  _gainTileData = std::move(data);
}

void GainedItemCaption::OnEnable() {
  // The ID must be the GUID of an owned item, as the ItemInstance mapper sets it; for another id
  // the caption stays as it was.
  const RarityItemConfig* item = _itemService->TryGetRarityItemConfigByGuid(tile->Shown().ID);
  if (!item) return;
  if (nameText) nameText->Show(item->ItemTypeConfig()->Title());
  const RarityStyleConfig* rarity = _itemService->TryGetRarityStyleConfig(item->RarityValue());
  if (!rarity) return;
  if (rarityText) rarityText->Show(rarity->RarityTitle());
  // A negative rarity turns into a huge index, so the one comparison below refuses it as well as
  // one past the last tag.
  const auto index = static_cast<std::size_t>(rarity->RarityValue());
  if (rarityTag && index < rarityTags.size()) rarityTag->SetSprite(rarityTags[index]);
  if (glow) glow->SetColor(rarity->Tintcolor().WithAlpha(glow->Alpha()));
}

Sequence GainedTileController::AnimateIn() {
  _inTween.Kill();
  if (!scaleTransform) {
    Logger::LogWarning(this, "No Scale Transform found");
    return {};
  }
  _inTween = Tweens::Sequence()
                 .Append(Tweens::Scale(*scaleTransform, 1.f, 0.28f).From(0.f).SetEase(Ease::OutBounce))
                 .JoinCallback({this, &GainedTileController::PlaySound});
  _inTween.SetId("Animate In" + Name());
  return _inTween;
}

Sequence GainedTileController::AnimateOut() {
  // Completing a pop-in that is still running brings the card to its full scale before it leaves.
  _inTween.Kill(/*complete=*/true);
  _outTween.Kill(/*complete=*/true);
  _outTween = Tweens::Sequence();
  if (outVisualisationMode == OutVisualisation::FlyToMainMenu) FlyToMainMenu();
  if (outVisualisationMode == OutVisualisation::FlyToResourceBar) HoldBackCurrency();
  return _outTween;
}

void GainedTileController::Release() {
  if (outVisualisationMode != OutVisualisation::FlyToResourceBar) return;
  EventBus<ReleaseCurrencyVisuallyEvent>::Raise({scaleTransform->Position(), _gainTileData.ID, ""});
}

void GainedTileController::OnDisable() {
  _inTween.Kill();
  // The field is emptied before the call, so the callback runs once and may itself set a new one
  // for the next time.
  std::exchange(_onDisable, {})();
}

void GainedTileController::PlaySound() {
  if (playPopInSound) AppServiceField<SoundService>()->PlaySound(popInSoundId);
}

void GainedTileController::FlyToMainMenu() {
  Transform* tab = MainMenuExtensions::GetMainMenuButtonTransform(mainMenuButton);
  if (!tab) return;
  // With the tab as parent, a local position of 0 is the tab's own origin, where the move below
  // ends. With the default values, the wait of 0.3 and the move of 0.38 take 0.68 seconds.
  GetTransform().SetParent(tab);
  scaleTransform->SetLocalScale(scaleTransformLocalScale);
  _outTween.AppendInterval(delay).Append(Tweens::LocalMove(GetTransform(), Vec2(0.f), duration));
}

void GainedTileController::HoldBackCurrency() {
  if (!WalletExtensions::IsCurrencyType<ResourceBarCurrency>(_gainTileData.ID)) return;
  // The event is raised when the sequence plays, not while it is built, and carries the data that
  // the tile has at that moment.
  _outTween.AppendCallback(
      {this, [this] { EventBus<AddCurrencyToReleaseEvent>::Raise({_gainTileData.Amount, _gainTileData.ID, ""}); }});
}

void GainedTilesPanel::ShowAllTiles(const std::vector<GainTileData>& tiles) {
  for (const GainTileData& tile : tiles) {
    _tiles.emplace_back(&GainableVisualExtensions::InstantiateGainAble(tile, *tileParent, 0.7f));
  }
}

void GainedTilesPanel::DestroyAllTiles() {
  _inSequence.Kill(/*complete=*/true);
  for (GainedTileController* tile : _tiles | std::views::reverse) {
    if (!tile) continue;
    // Disabling comes first, so that the callback from SetOnDisable runs while the tile still
    // exists.
    tile->SetActive(false);
    Destroy(&tile->GetGameObject());
  }
  _tiles.clear();
}

Sequence GainedTilesPanel::PopInSequence() {
  _inSequence.Kill();
  _inSequence = Tweens::Sequence();
  // Append puts the tiles one after another: three of them take 3 times 0.28, or 0.84 seconds.
  for (const auto& tile : _tiles) _inSequence.Append(tile->AnimateIn());
  _inSequence.SetId("GainedWindowPopIn");
  return _inSequence;
}

Sequence GainedTilesPanel::PopOutSequence() {
  _outSequence.Kill();
  _outSequence = Tweens::Sequence();
  // Join lets the tiles leave side by side, and the release appended below waits for the longest
  // of them.
  for (const auto& tile : _tiles) _outSequence.Join(tile->AnimateOut());
  _outSequence.AppendCallback({this, &GainedTilesPanel::SendReleaseEvent}).SetId("GainedWindowPopOut");
  return _outSequence;
}

void GainedTilesPanel::SendReleaseEvent() {
  for (const auto& tile : _tiles) tile->Release();
}

}  // namespace app
