/*
 * Shows objectives as list rows, login days and a chain of chests, and keeps them up to date while
 * they are enabled. Each view is given its data by Initialize, which also has it follow that
 * objective; from then on ObjectiveView passes matching update events to the view's Refresh.
 * Claiming goes through the ClaimRewards callback in the data, which is wired to a button, and the
 * view changes when the next update arrives. A list row also reports its refreshes to the list,
 * which then sorts its rows again.
 */
#include "metagame/objectives/ObjectiveViews.h"

#include "app/gain_tiles/GainTileExtensions.h"
#include "app/gain_tiles/GainableVisualService.h"
#include "app/gain_tiles/GainedTileController.h"
#include "app/objectives/AppObjectiveService.h"
#include "app/ui/ButtonController.h"
#include "app/ui/FillbarController.h"
#include "app/ui/TextController.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "sdk/events/EventBus.h"

namespace metagame {

REGISTER_TYPE(ObjectiveController, ObjectiveListController, LoginObjectiveController, ChestController,
              ObjectiveChestController);
// Each chest of the chain shows the step of its place in the list.
LISTS_EACH(ChestController, ObjectiveChestController, chestController, "chest");
DRIVEN_THROUGH_A_FIELD(ChestController);
// A list's rows are claimed through their own button, which nothing else wires: a login day's is its tile's.
MAKES_WITH(ObjectiveListController, objectiveControllerTemplate, ObjectiveController, claimButton, ButtonController,
           "through which alone the list's rows are claimed");
TEXT_SHOWN_WITH(LoginObjectiveController, titleText, 1);
TEXT_SHOWN_WITH(ChestController, requirementText, 1);
TEXT_SHOWN_WITH(ObjectiveChestController, currentCountText, 1);

namespace {

constexpr float RewardTileScale = 0.6f;

// Steps are claimed in order, so at most one can be collected at a time. With two rewards claimed
// and the state CanCollectRewards, steps 0 and 1 are Collected, step 2 is CanCollect and step 3 is
// Closed.
ChestController::ShowState StateOfStep(const ObjectiveData& data, int step) {
  using enum ChestController::ShowState;
  if (step < data.ClaimedRewards) return Collected;
  return step == data.ClaimedRewards && data.State == ObjectiveState::CanCollectRewards ? CanCollect : Closed;
}

}  // namespace

void ObjectiveView::OnEnable() {
  EventBus<ObjectiveUpdatedEvent>::Register({this, &ObjectiveView::OnObjectiveUpdated});
}

void ObjectiveView::OnDisable() {
  EventBus<ObjectiveUpdatedEvent>::Deregister({this, &ObjectiveView::OnObjectiveUpdated});
}

// Every enabled view hears of each objective's update, so the key picks out its own. An objective
// without data leaves the view as it was.
void ObjectiveView::OnObjectiveUpdated(const ObjectiveUpdatedEvent& event) {
  if (!event.Objective || event.Objective->SaveDataKey() != _objectiveSaveDataKey) return;
  if (const auto data = event.Objective->GetData()) Refresh(*data);
}

void ObjectiveController::Initialize(const ObjectiveData& data, Callback<> reorderList) {
  _reorderListAction = std::move(reorderList);
  Follow(data);
  // Calls this and not Refresh, which would sort the list while it is still being filled; the list
  // sorts once at its end.
  VisualizeObjective(data);
}

// The override has to call the base, or the view would stay registered for updates. The tiles go
// too, and come back with the next VisualizeObjective.
void ObjectiveController::OnDisable() {
  ObjectiveView::OnDisable();
  RemoveTiles();
}

void ObjectiveController::Refresh(const ObjectiveData& data) {
  VisualizeObjective(data);
  _reorderListAction();
}

void ObjectiveController::VisualizeObjective(const ObjectiveData& data) {
  const bool isCompleted = data.State == ObjectiveState::Completed;
  ShowDescription(data);
  if (fillbarController) fillbarController->Init(data.CurrentRequirement, data.ShownCount());
  ShowRewards(data);
  if (claimButton) {
    claimButton->SetOnClick(data.ClaimRewards);
    claimButton->GetGameObject().SetActive(data.State == ObjectiveState::CanCollectRewards);
  }
  if (checkmark) checkmark->SetActive(isCompleted);
  // A row whose reward can be claimed counts as Active too, so among the active rows only the
  // progress decides the order.
  _visualState = isCompleted ? ObjectiveVisualState::Collected : ObjectiveVisualState::Active;
  _progress = data.Progress();
}

TEXT_FILLED_WITH_NAMES(ObjectiveController, descriptionText, RequirementCountName);

void ObjectiveController::ShowDescription(const ObjectiveData& data) {
  const auto* description = AppServiceField<AppObjectiveService>()->TryGetRequirementLocalization(data.RequirementName);
  // Without a localization for the requirement the text keeps what it showed before.
  if (description && descriptionText)
    descriptionText->UpdateView(*description, {DescriptionVariable(RequirementCountName, data.CurrentRequirement)});
}

void ObjectiveController::ShowRewards(const ObjectiveData& data) {
  // Each refresh builds the tiles anew, so the old ones have to go first or they would pile up.
  RemoveTiles();
  for (const auto& reward : data.Rewards) {
    // Rewards beyond the limit get no tile: with five rewards and a maxRewardCount of 3, the first
    // three are shown.
    if (std::ssize(_tiles) >= maxRewardCount) break;
    auto& tile = GainableVisualExtensions::InstantiateGainAble(GainTileExtensions::ToGainTileData(*reward),
                                                               *rewardParent, RewardTileScale);
    _tiles.emplace_back(&tile.GetGameObject());
  }
}

void ObjectiveController::RemoveTiles() {
  for (const auto& tile : std::exchange(_tiles, {})) Destroy(tile.Get());
}

void ObjectiveListController::Initialize(const std::vector<ObjectiveData>& objectives) {
  // Rows are reused and not destroyed. After five objectives, a call with three fills rows 0 to 2
  // and leaves rows 3 and 4 hidden. Hiding comes before filling, since a row's OnDisable removes
  // its tiles.
  for (const auto& row : _objectiveControllers) row->GetGameObject().SetActive(false);
  for (std::size_t i = 0; i < objectives.size(); ++i) {
    if (i == _objectiveControllers.size()) {
      _objectiveControllers.emplace_back(&Instantiate(*objectiveControllerTemplate, objectiveListParent.Get()));
    }
    _objectiveControllers[i]->Initialize(objectives[i], {this, &ObjectiveListController::SortObjectivesByState});
    _objectiveControllers[i]->GetGameObject().SetActive(true);
  }
  SortObjectivesByState();
}

void ObjectiveListController::SortObjectivesByState() {
  // Sorts a copy, so that row i of the member list still belongs to objective i. The greater
  // visual state comes first, then the greater progress, such as 0.8 before 0.3; equal rows keep
  // their order in the member list.
  auto rows = _objectiveControllers;
  std::ranges::stable_sort(rows, std::greater{},
                           [](const auto& row) { return std::pair(row->VisualState(), row->Progress()); });
  int position = 0;
  for (const auto& row : rows) row->GetTransform().SetSiblingIndex(position++);
}

void LoginObjectiveController::Initialize(const ObjectiveData& data, int day) {
  Follow(data);
  titleText->Show(day);
  Refresh(data);
}

void LoginObjectiveController::Refresh(const ObjectiveData& data) {
  const bool canClaim = data.State == ObjectiveState::CanCollectRewards;
  const bool isCollected = data.State == ObjectiveState::Completed;
  // No reorder callback, as a login day belongs to no sorted list.
  objectiveController->Initialize(data, nullptr);
  for (const auto& decoration : activeDeco) decoration->SetActive(canClaim);
  for (const auto& decoration : checkedDeco) decoration->SetActive(isCollected);
  backGround->SetSprite(canClaim || isCollected ? activeImage : inactiveImage);
  // Outside the claimable state the callback is cleared as well, so one from an earlier refresh
  // can't be left on the button.
  loginButton->SetOnClick(canClaim ? data.ClaimRewards : nullptr);
  loginButton->SetShouldBeInteractable(canClaim);
}

void ChestController::Initialize(Callback<> gainReward, int requirement, ShowState showState) {
  const bool canCollect = showState == ShowState::CanCollect;
  requirementText->Show(requirement);
  chestImageController->SetSprite(showState == ShowState::Collected ? collectedImage : closedImage);
  canCollectGlow->SetActive(canCollect);
  button->SetOnClick(canCollect ? gainReward : nullptr);
  // The wiggle is optional, so steps that each chest needs have to stand above this line.
  if (!canCollectTween) return;

  const Tween wiggle = canCollectTween->Rebuild();
  if (canCollect) {
    wiggle.Play();
  } else {
    wiggle.Kill();
  }
}

// The last step's count is the full length of the bar, so RequirementData must not be empty. With
// steps at 5, 10 and 20 and a current count of 7, the bar runs to 20 and starts at 7, or with
// animateGain at 6, from where AnimateGain takes it to 7.
void ObjectiveChestController::Initialize(const ObjectiveData& data, bool animateGain) {
  Follow(data);
  ShowChests(data);
  fillbar->Init(static_cast<int>(data.RequirementData.back().count), data.CurrentCount - (animateGain ? 1 : 0));
}

Tween ObjectiveChestController::AnimateGain() { return fillbar->SetCurrentFillAnimated(_currentCount); }

void ObjectiveChestController::Refresh(const ObjectiveData& data) {
  // Comes first because it stores the count that AnimateGain moves the bar to.
  ShowChests(data);
  AnimateGain();
}

void ObjectiveChestController::ShowChests(const ObjectiveData& data) {
  _currentCount = data.CurrentCount;
  if (currentCountText) currentCountText->Show(_currentCount);

  // Stops at the shorter of the two lists: with three chests and five steps, the first three steps
  // are shown, and chests beyond the last step are left untouched.
  const int steps = static_cast<int>(std::min(chestController.size(), data.RequirementData.size()));
  for (int step = 0; step < steps; ++step) {
    chestController[step]->Initialize(data.ClaimRewards, static_cast<int>(data.RequirementData[step].count),
                                      StateOfStep(data, step));
  }
}

}  // namespace metagame
