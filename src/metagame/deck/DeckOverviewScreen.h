#pragma once

#include "app/ui/TextController.h"
#include "metagame/windows/BaseWindow.h"

namespace metagame {

class UnitCardConroller;

/// The start of a level: its number, the cards of the buildings that it uses, and the button that pays and plays.
class DeckOverviewScreen final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::DeckOverviewScreen; }
  void OnMovedToBack() override;
  void OnMovedToFront() override;

  void Refresh();
  void HandlePlayButtonClicked(GameModeId gameModeId, int index) const;

 private:
  void OnOpen(const IWindowData& windowData) override;
  void OnOpened() override;
  void SlidePlayButton(float y);

  Ref<TextController> title;
  std::vector<Ref<UnitCardConroller>> deckCards;
  Ref<ButtonController> playButtonController;
  Ref<RectTransform> playButtonRect;
  float startIngameDelay = 0.f;

  std::vector<std::string> _unitIds;
  GameModeId _gameModeId = GameModeId::None;
  int _levelIndex = 0;
  Tween _playButtonTween;
  Sequence _inSq;

  FIELDS_WITH(BaseWindow, Required(title), Distinct(deckCards), Required(playButtonController),
              Required(playButtonRect), Within(startIngameDelay, 0, 60))
};

/// Shows what the start of a main level costs, in the text on its object.
class LevelPriceLabel final : public Component {
  void OnStart() override;
};

}  // namespace metagame
