#pragma once

#include "app/level/Events.h"
#include "app/level/LevelConfig.h"
#include "app/ui/ButtonController.h"
#include "app/windows/OpensWindow.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace metagame {

/// One level on the map. Unless it is locked, a tap opens its deck.
class LevelDotController final : public Component, public app::IOpensWindowOnClick {
 public:
  enum class LevelState { Locked, Active, Completed };

  struct Model {
    LevelState levelState = LevelState::Locked;
    LevelId levelId;
    int variantIdx = 0;
  };

  struct SpriteVariant {
    const Sprite* lockedSprite = nullptr;
    const Sprite* completedSprite = nullptr;
    const Sprite* activeSprite = nullptr;

    FIELDS(lockedSprite, completedSprite, activeSprite)
  };

  /// Also registers it with the map's service.
  void UpdateView(const Model& model, GameModeId gameModeId, int levelIndex);

  /// In world units: its rectangle, and its disc's at the largest of the pictures that it may show.
  Rect Reach() const;

  LevelState State() const { return _model.levelState; }

  const ButtonController* OpeningButton() const override { return Button(); }
  WindowID OpenedWindow() const override { return WindowID::DeckOverviewScreen; }
  const LevelId& GetLevelId() const { return _model.levelId; }
  int LevelIndex() const { return _levelIndex; }
  /// The button to which the code gives the id Leveldot while its level is the one to play.
  const ButtonController* Button() const { return button.Get(); }

 private:
  void OnClick() const;

  std::vector<SpriteVariant> variants;
  Ref<Image> levelDotImage;
  Ref<Text> labelText;
  Ref<GameObject> checkMarkIcon;
  Ref<ButtonController> button;
  Ref<GameObject> currentLevelParticle;

  Model _model;
  GameModeId _gameModeId = GameModeId::None;
  int _levelIndex = 0;

  FIELDS(Required(variants), Required(levelDotImage), Required(labelText), Required(checkMarkIcon), Required(button),
         Required(currentLevelParticle))
};

/// The dots of one island with the paths between them, authored on the negative side of x.
class LevelDotGroup final : public Component {
 public:
  /// Heights above the group's origin: where its lowest and its highest dot stand, and how far down and up the dots
  /// reach.
  struct DotSpan {
    float lowestDot = 0.f;
    float highestDot = 0.f;
    float bottom = 0.f;
    float top = 0.f;
  };

  std::vector<LevelDotController*> LevelDots() const;
  /// Over the first `count` dots.
  DotSpan Span(int count) const;
  Vec2 EnemyPosition() const { return enemyLocator->Position(); }
  float YSize() const { return ySize; }

  /// A right row keeps its objects at negative x, and a left row has them mirrored.
  void SetLeftRight(bool isRight);

 private:
  /// Refuses a group whose `allObjects` leaves out one of its objects, which a left row would then not mirror.
  void OnAssembled() override;

  std::vector<Ref<GameObject>> allObjects;
  Ref<Transform> allPaths;
  Ref<Transform> enemyLocator;
  float ySize = 0.f;

  FIELDS(allObjects, Required(allPaths), Required(enemyLocator), Within(ySize, 0, 100))
};

/// Opens the deck of the level that the player has come to.
class NexLevelButton final : public ButtonController, public app::IOpensWindowOnClick {
  void OnEnable() override;
  const ButtonController* OpeningButton() const override { return this; }
  WindowID OpenedWindow() const override { return WindowID::DeckOverviewScreen; }
};

}  // namespace metagame
