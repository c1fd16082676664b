#pragma once

#include "app/gain_tiles/GainTileData.h"
#include "app/items/ItemConfigs.h"
#include "app/services/ServiceField.h"
#include "app/sound/SoundId.h"
#include "app/windows/WindowID.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace app {

class GeneralNotificationVisualizer;
class ItemService;
class TextController;

/// What a tile shows. A missing picture leaves the template's.
struct TileData {
  const Sprite* Foreground = nullptr;
  const Sprite* Background = nullptr;
  int Amount = 0;
  std::string ID;
};

enum class OutVisualisation { None, FlyToMainMenu, FlyToResourceBar };

/// The small card of one gained thing. It pops in, and leaves by flying into a tab or by handing its currency to the
/// resource panel.
class GainedTileController final : public Component {
 public:
  void ShowGainedTile(TileData data);
  const TileData& Shown() const { return _gainTileData; }

  Sequence AnimateIn();
  Sequence AnimateOut();

  /// Lets the currency that AnimateOut had the resource panel hold back fly to it.
  void Release();

  /// The callback runs once, the next time the tile is disabled.
  void SetOnDisable(Callback<> callback) { _onDisable = std::move(callback); }

 private:
  void OnDisable() override;
  void PlaySound();
  void FlyToMainMenu();
  void HoldBackCurrency();

  Ref<Image> foreground;
  Ref<Image> background;
  Ref<TextController> textController;
  Ref<GeneralNotificationVisualizer> notificationVisualizer;
  Ref<Transform> scaleTransform;
  bool playPopInSound = false;
  SoundId popInSoundId;
  OutVisualisation outVisualisationMode = OutVisualisation::None;
  MainMenuButton mainMenuButton = MainMenuButton::None;
  Vec2 scaleTransformLocalScale{0.7f};
  float delay = 0.3f;
  float duration = 0.38f;

  Callback<> _onDisable;
  Sequence _inTween;
  Sequence _outTween;
  TileData _gainTileData;

  FIELDS(foreground, background, textController, notificationVisualizer, scaleTransform, playPopInSound, popInSoundId,
         outVisualisationMode, mainMenuButton, Within(scaleTransformLocalScale, -10, 10), delay, duration)
};

/// Names the owned item that the tile shows, with a tag and a glow in the colours of its rarity, so that a prize reads
/// as one. It reads the tile when it comes into view: the tile's template is inactive until it has been shown.
class GainedItemCaption final : public Component {
 private:
  void OnEnable() override;

  Ref<GainedTileController> tile;
  Ref<TextController> nameText;
  Ref<TextController> rarityText;
  Ref<Image> rarityTag;
  std::vector<const Sprite*> rarityTags;  ///< By rarity, lowest first.
  Ref<Image> glow;                        ///< Keeps its alpha.
  AppServiceField<ItemService> _itemService;

  FIELDS(tile, nameText, rarityText, rarityTag,
         Counted(Required(rarityTags), HighestRarity + 1, "the rarities, from common to legendary"), glow)
};

/// Tiles that pop in one after another, and leave all at once.
class GainedTilesPanel final : public Component {
 public:
  /// Adds them after those that it shows already.
  void ShowAllTiles(const std::vector<GainTileData>& tiles);
  void DestroyAllTiles();
  const std::vector<Ref<GainedTileController>>& Tiles() const { return _tiles; }

  Sequence PopInSequence();

  /// It ends with SendReleaseEvent.
  Sequence PopOutSequence();
  void SendReleaseEvent();

 private:
  Ref<GameObject> tileParent;

  std::vector<Ref<GainedTileController>> _tiles;
  Sequence _inSequence;
  Sequence _outSequence;

  FIELDS(Required(tileParent))
};

}  // namespace app
