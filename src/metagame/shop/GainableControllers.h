#pragma once

#include "app/services/ServiceField.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace app {
class AssetBoardService;
class GainedTileController;
class IGainable;
class ImageController;
}  // namespace app

namespace metagame {

/// Shows one of the things that an offer grants.
class GainableControllerBase : public Component {
 public:
  virtual void Init(const IGainable& gainable) = 0;
  /// Whether it has a way to show a gainable of that kind.
  virtual bool Shows(const IGainable& gainable) const = 0;
  virtual const LocalizedString& AmountLoca() const { return amountLoca; }

 private:
  LocalizedString amountLoca;

  FIELDS(amountLoca)
};

/// Shows it with the pictures of the asset board.
class GainableController final : public GainableControllerBase {
 public:
  void Init(const IGainable& gainable) override;
  /// A kind that has no pictures on the asset board, as a hero, would show the board's blank.
  bool Shows(const IGainable& gainable) const override;
  const LocalizedString& AmountLoca() const override { return amount; }

 private:
  const Sprite* FindSprite(const std::string& key) const;

  Ref<ImageController> foregroundImageController;
  Ref<ImageController> backgroundImageController;
  Ref<ImageController> shadowImageController;
  NamedText<"amount"> amount;
  Ref<Text> amountText;

  AppServiceField<AssetBoardService> _assetBoardService;

  FIELDS_WITH(GainableControllerBase, foregroundImageController, backgroundImageController, shadowImageController,
              amount, amountText)
};

/// Shows it as the tile that it has in the gained window.
class GainableControllerFromGainVisualService final : public GainableControllerBase {
 public:
  void Init(const IGainable& gainable) override;
  bool Shows(const IGainable& gainable) const override;

 private:
  Ref<GameObject> parent;
  float scale = 1.f;

  FIELDS_WITH(GainableControllerBase, Required(parent), Within(scale, -10, 10))
};

/// False for a chest or a hero, which have no tile.
bool HasTile(const IGainable& gainable);
/// Null, with a warning, for one that has no tile.
GainedTileController* TryInstantiateTile(const IGainable& gainable, GameObject& parent, float scale);

}  // namespace metagame
