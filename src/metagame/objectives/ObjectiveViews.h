#pragma once

#include "app/objectives/Objective.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Sprite;
class TweenAnimation;
}  // namespace engine

namespace app {
class ButtonController;
class FillbarController;
class TextController;
}  // namespace app

namespace metagame {

enum class ObjectiveVisualState { Collected, Active, NotActive };

/// Shows one objective and, while enabled, follows its updates.
class ObjectiveView : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

  void Follow(const ObjectiveData& data) { _objectiveSaveDataKey = data.SaveDataKey; }
  virtual void Refresh(const ObjectiveData& data) = 0;

 private:
  void OnObjectiveUpdated(const ObjectiveUpdatedEvent& event);

  std::string _objectiveSaveDataKey;
};

/// A row: description, bar, reward, claim button and check mark. All but the reward are optional.
class ObjectiveController final : public ObjectiveView {
 public:
  void Initialize(const ObjectiveData& data, Callback<> reorderList);

  ObjectiveVisualState VisualState() const { return _visualState; }
  float Progress() const { return _progress; }

 private:
  void OnDisable() override;
  void Refresh(const ObjectiveData& data) override;
  void VisualizeObjective(const ObjectiveData& data);
  void ShowDescription(const ObjectiveData& data);
  void ShowRewards(const ObjectiveData& data);
  void RemoveTiles();

  Ref<TextController> descriptionText;
  Ref<FillbarController> fillbarController;
  Ref<ButtonController> claimButton;
  Ref<GameObject> rewardParent;
  int maxRewardCount = 1;
  Ref<GameObject> checkmark;

  std::vector<Ref<GameObject>> _tiles;
  Callback<> _reorderListAction;
  ObjectiveVisualState _visualState = ObjectiveVisualState::Collected;
  float _progress = 0.f;

  FIELDS(descriptionText, fillbarController, claimButton, Required(rewardParent), maxRewardCount, checkmark)
};

/// Rows, with the claimable and the nearly finished on top and the collected last.
class ObjectiveListController final : public Component {
 public:
  void Initialize(const std::vector<ObjectiveData>& objectives);

 private:
  void SortObjectivesByState();

  Ref<Transform> objectiveListParent;
  Ref<ObjectiveController> objectiveControllerTemplate;

  std::vector<Ref<ObjectiveController>> _objectiveControllers;

  FIELDS(objectiveListParent, Required(objectiveControllerTemplate))
};

/// One day of the login chain. It lights up only while it can be claimed.
class LoginObjectiveController final : public ObjectiveView {
 public:
  void Initialize(const ObjectiveData& data, int day);

 private:
  void Refresh(const ObjectiveData& data) override;

  Ref<TextController> titleText;
  Ref<ObjectiveController> objectiveController;
  Ref<ButtonController> loginButton;
  Ref<Image> backGround;
  std::vector<Ref<GameObject>> activeDeco;
  std::vector<Ref<GameObject>> checkedDeco;
  const Sprite* activeImage = nullptr;
  const Sprite* inactiveImage = nullptr;

  FIELDS(Required(titleText), Required(objectiveController), Required(loginButton), Required(backGround),
         Distinct(activeDeco), Distinct(checkedDeco), activeImage, inactiveImage)
};

/// One step of a chain.
class ChestController final : public Component {
 public:
  enum class ShowState { Closed, CanCollect, Collected };

  void Initialize(Callback<> gainReward, int requirement, ShowState showState);

 private:
  Ref<ButtonController> button;
  Ref<TextController> requirementText;
  Ref<Image> chestImageController;
  Ref<GameObject> canCollectGlow;
  Ref<TweenAnimation> canCollectTween;
  const Sprite* closedImage = nullptr;
  const Sprite* collectedImage = nullptr;

  FIELDS(Required(button), Required(requirementText), Required(chestImageController), Required(canCollectGlow),
         canCollectTween, closedImage, collectedImage)
};

/// A chained objective as a row of chests over one bar.
class ObjectiveChestController final : public ObjectiveView {
 public:
  /// With `animateGain` the bar starts one short, for AnimateGain to fill.
  void Initialize(const ObjectiveData& data, bool animateGain);
  Tween AnimateGain();

 private:
  void Refresh(const ObjectiveData& data) override;
  void ShowChests(const ObjectiveData& data);

  Ref<TextController> currentCountText;
  std::vector<Ref<ChestController>> chestController;
  Ref<FillbarController> fillbar;

  int _currentCount = 0;

  FIELDS(currentCountText, Distinct(chestController), Required(fillbar))
};

}  // namespace metagame
