/*
 * Fills the screen that starts a level and moves its parts. Opening takes the mode and level from
 * the window data and looks up the unit ids, which Refresh hands to the cards by place; OnOpened
 * then animates the cards in use. The play button slides in on opening and on coming to the front,
 * and out when the window moves back. Its click reaches HandlePlayButtonClicked, which pays and
 * starts.
 */
#include "metagame/deck/DeckOverviewScreen.h"

#include "app/level/LevelConfig.h"
#include "app/level/LevelExtensions.h"
#include "app/level/LinearGameMode.h"
#include "engine/tween/Tweens.h"
#include "metagame/upgrades/UnitCardConroller.h"
#include "sdk/logger/Logger.h"

namespace metagame {

REGISTER_TYPE(DeckOverviewScreen, LevelPriceLabel);
// The cards are given the level's buildings by their places in the list; one left out would show a blank card.
LISTS_EACH(UnitCardConroller, DeckOverviewScreen, deckCards, "card");
TEXT_SHOWN_WITH(DeckOverviewScreen, title, 1);
OWN_TEXT_SHOWN_WITH(LevelPriceLabel, 1);

namespace {
constexpr float PlayButtonInY = 0.f;
constexpr float PlayButtonOutY = -300.f;
}  // namespace

void DeckOverviewScreen::OnOpen(const IWindowData& windowData) {
  const auto* request = windowData.As<DeckOverviewWindowData>();
  if (!request) throw std::invalid_argument("OpenDeckOverviewWindowRequestEvent expected");

  _gameModeId = request->GameModeId;
  _levelIndex = request->LevelIndex;
  if (const LevelConfig* config = LevelExtensions::TryGetLevelConfig(_gameModeId, _levelIndex)) {
    _unitIds = config->GetAllNonEnemyUnitsUsedInLevel();
  }
  Refresh();
  SlidePlayButton(PlayButtonInY);
}

void DeckOverviewScreen::OnOpened() {
  // Completing the earlier run leaves its cards in their end state before AnimateIn is asked for
  // new tweens.
  _inSq.Kill(/*complete=*/true);
  _inSq = Tweens::Sequence();
  for (const auto& card : deckCards | std::views::take(_unitIds.size())) _inSq.Append(card->AnimateIn());
}

void DeckOverviewScreen::OnMovedToBack() { SlidePlayButton(PlayButtonOutY); }

void DeckOverviewScreen::OnMovedToFront() { SlidePlayButton(PlayButtonInY); }

void DeckOverviewScreen::Refresh() {
  // Indexes count from 0 and titles from 1, so index 4 reads as level 5.
  title->Show(_levelIndex + 1);
  // The loop runs over the cards, so with 3 ids and 5 cards the last two are hidden, and ids
  // beyond the last card are not shown.
  for (std::size_t i = 0; i < deckCards.size(); ++i) {
    const bool isUsed = i < _unitIds.size();
    if (isUsed && !deckCards[i]->Init(_unitIds[i])) {
      Logger::LogWarning(this, "UnitCardController failed to init with unitId " + _unitIds[i]);
    }
    deckCards[i]->SetActive(isUsed);
  }
  // The fields are read at the click, not here, so the button starts the level that the screen
  // holds at that moment.
  playButtonController->SetOnClick({this, [this] { HandlePlayButtonClicked(_gameModeId, _levelIndex); }});
}

void DeckOverviewScreen::HandlePlayButtonClicked(GameModeId gameModeId, int index) const {
  LevelExtensions::TryPayForLevelThenStart(gameModeId, index, startIngameDelay);
}

void DeckOverviewScreen::SlidePlayButton(float y) {
  // The old slide jumps to its end first, so the new one starts from a resting position and two
  // tweens never pull the button at once.
  _playButtonTween.Kill(/*complete=*/true);
  _playButtonTween = Tweens::AnchoredMoveY(*playButtonRect, y, 0.5f).SetEase(Ease::OutCubic);
}

void LevelPriceLabel::OnStart() {
  const auto* mode = LevelExtensions::TryGetGameMode<LinearGameMode>(GameModeId::Main);
  auto* label = GetComponent<TextController>();
  if (mode && label) label->Show(mode->PriceAmount());
}

}  // namespace metagame
