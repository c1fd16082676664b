/*
 * Fills the cards of the events screen. Both kinds of card hand a level type and at most two
 * rewards to InitBase, which sets the look and rebuilds the reward tiles. A level's card takes its
 * rewards from the level's drop instructions and then sets up its start buttons; the last played
 * card takes the rewards just gained. StartLevel relies on the index that Init stored.
 */
#include "metagame/events/EventLevelCards.h"

#include "app/gain_tiles/GainableVisualService.h"
#include "app/level/LevelExtensions.h"
#include "app/level/MultiProgressGameMode.h"
#include "app/reward_drops/RewardDropInstruction.h"
#include "app/ui/TextController.h"
#include "engine/tween/TweenAnimation.h"
#include "metagame/buy_buttons/BuyButtons.h"
#include "sdk/logger/Logger.h"

namespace metagame {

REGISTER_TYPE(LevelTypeVisualConfig, EventLevelCardController, LastPlayedLevelCard);

namespace {

template <class T>
std::vector<T> LastTwo(std::vector<T> all) {
  // Four entries a, b, c, d leave c, d in that order. The size check also keeps end() - 2 inside
  // the vector for shorter lists.
  if (all.size() > 2) all.erase(all.begin(), all.end() - 2);
  return all;
}

}  // namespace

void EventLevelCardControllerBase::AppendAllTweenAnimations(Sequence sequence) const {
  // The events screen passes one sequence to two cards in turn, so the second card's tweens play
  // after the first's.
  for (TweenAnimation* animation : animationContainer->GetComponents<TweenAnimation>())
    sequence.Append(animation->Rebuild());
}

void EventLevelCardControllerBase::InitBase(LevelType levelType, const std::vector<GainTileData>& tiles) {
  // Content gives a look for every kind; a card without one still shows its rewards.
  const auto found = levelTypeVisualConfig->levelTypeVisuals.find(levelType);
  if (found == levelTypeVisualConfig->levelTypeVisuals.end()) {
    Logger::LogError(this, fmt::format("No look is given for the level type {}", EnumName(levelType)));
  } else {
    const LevelTypeVisual& visual = found->second;
    titleTextController->Show(visual.title);
    detailTextController->Show(visual.description);
    for (const auto& [colour, frame] : decoration) {
      // Each frame is set, not just the matching one, so a card that changes its level type drops
      // the old colour.
      if (frame) frame->SetActive(colour == visual.cardColour);
    }
  }

  // Cards are filled again on each refresh, and without this the old tiles would stay beside the
  // new ones.
  DestroyChildren(rewardParent->GetTransform());
  for (const GainTileData& tile : tiles)
    GainableVisualExtensions::InstantiateGainAble(tile, *rewardParent, rewardTileScale);
  rewardParent->SetActive(true);
}

void EventLevelCardController::Init(int selectionIndex) {
  const Level* level = LevelExtensions::TryGetLevel(gameModeId, selectionIndex);
  // Without a level the card stays as it was, its stored index included.
  if (!level) return;

  std::vector<GainTileData> tiles;
  for (const auto& instruction : level->itemDropInstructions) {
    // Repeating drops are left out before LastTwo cuts the list. With A, B and a repeating C the
    // card shows A and B; cutting first would leave B alone.
    if (!instruction->IsRepeating()) tiles.push_back(GainTileExtensions::ToGainTileData(*instruction));
  }
  // Must be set before InitStartControls, which looks up the attempts by it.
  _selectionIndex = selectionIndex;
  InitBase(level->levelType, LastTwo(std::move(tiles)));
  InitStartControls();
}

void EventLevelCardController::InitStartControls() {
  const auto* mode = LevelExtensions::TryGetGameMode<MultiProgressGameMode>(gameModeId);
  if (!mode) return;

  const Callback<> start{this, &EventLevelCardController::StartLevel};
  const CurrencyAmountData price = mode->PlayPrice();
  startButtonController->SetOnClick(start);
  payForStartController->Init(start, price.WalletId(), {price});

  // With 0 attempts the plain start button shows; from 1 on, the paid button and the failed
  // overlay take its place. An index outside the saved levels makes at() throw.
  const bool wasTried = mode->SaveDataBuffer().levelSaves.at(_selectionIndex).attempts > 0;
  startButtonController->GetGameObject().SetActive(!wasTried);
  payForStartController->GetGameObject().SetActive(wasTried);
  failedOverlay->SetActive(wasTried);
}

void EventLevelCardController::StartLevel() {
  LevelExtensions::TryPayForLevelThenStart(gameModeId, _selectionIndex, startIngameDelay);
}

void LastPlayedLevelCard::Init(LevelType levelType) {
  InitBase(levelType, GainTileExtensions::ToGainTileData(LastTwo(LevelExtensions::GetGainedRewards())));
}

}  // namespace metagame
