#pragma once

#include "app/gain_tiles/GainTileData.h"
#include "app/level/Events.h"
#include "app/level/Level.h"
#include "engine/assets/EnumTable.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"

namespace app {
class ButtonController;
class TextController;
}  // namespace app

namespace metagame {

class BuyButtonController;

enum class CardColour { Gray, Blue, Green, Red, Purple };

/// The title, description and colour of the cards of one kind of level.
struct LevelTypeVisual {
  LocalizedString title;
  LocalizedString description;
  CardColour cardColour = CardColour::Gray;

  FIELDS(Required(title), Required(description), cardColour)
};

/// How each kind of level looks on the events screen.
class LevelTypeVisualConfig final : public Asset {
 public:
  std::map<LevelType, LevelTypeVisual> levelTypeVisuals;

  FIELDS(Required(levelTypeVisuals))
};

/// A card that tells a level's kind and up to two rewards.
class EventLevelCardControllerBase : public Component {
 public:
  /// Builds the card's celebration tweens afresh, and appends them in their order.
  void AppendAllTweenAnimations(Sequence sequence) const;

 protected:
  void InitBase(LevelType levelType, const std::vector<GainTileData>& tiles);

 private:
  std::map<CardColour, Ref<GameObject>> decoration;
  Ref<GameObject> animationContainer;
  Ref<TextController> titleTextController;
  Ref<TextController> detailTextController;
  Ref<GameObject> rewardParent;
  float rewardTileScale = 0.3f;
  const LevelTypeVisualConfig* levelTypeVisualConfig = nullptr;

  // One child for each colour: the card shows its colour's child and hides the others.
  FIELDS(Distinct(decoration), Required(animationContainer), Required(titleTextController),
         Required(detailTextController), Required(rewardParent), Within(rewardTileScale, 0, 10),
         Required(levelTypeVisualConfig))
};

/// One of the day's levels: free to start until it has been tried, and for a price from then on.
class EventLevelCardController final : public EventLevelCardControllerBase {
 public:
  void Init(int selectionIndex);

 private:
  void InitStartControls();
  void StartLevel();

  Ref<ButtonController> startButtonController;
  Ref<BuyButtonController> payForStartController;
  float startIngameDelay = 0.f;
  Ref<GameObject> failedOverlay;
  GameModeId gameModeId = GameModeId::Events;

  int _selectionIndex = 0;

  FIELDS_WITH(EventLevelCardControllerBase, Required(startButtonController), Required(payForStartController),
              Within(startIngameDelay, 0, 60), Required(failedOverlay), gameModeId)
};

/// What the level just won has paid. Its own tweens take it away again.
class LastPlayedLevelCard final : public EventLevelCardControllerBase {
 public:
  void Init(LevelType levelType);
};

}  // namespace metagame
