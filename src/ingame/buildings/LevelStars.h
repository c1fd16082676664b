/*
 * Declares a row of level stars shown over a building, and the single star that the row is made
 * of. The group keeps its stars in one list and, apart from it, a count of how many belong to the
 * present row, so the list may be longer than what is in use. A star holds separate tweens for
 * upgrading, showing and hiding, while the group has a sequence and a countdown timer of its own.
 */
#pragma once

#include "app/ids/Names.h"
#include "app/services/ServiceField.h"
#include "engine/tween/Tween.h"
#include "sdk/timer/Timer.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace ingame {

class WaveService;

/// One level of a building's chain, reached or not.
class BuildingLevelStarController final : public Component {
 public:
  void Initialize();
  void SetActive(bool value, bool animate);
  void PlayUpgradeAnimation();
  Tween PlayShowAnimation();
  void Hide();
  // Scales the star to zero at once, with no tween, and leaves the object itself active.
  void InstantHide() { GetTransform().SetLocalScale(0.f); }

 private:
  void OnDisable() override;

  Ref<Image> image;
  const Sprite* activeSprite = nullptr;
  const Sprite* passiveSprite = nullptr;
  float upgradeDuration = 0.6f;
  Ease upgradeEase = Ease::OutElastic;
  float upgradeFromScale = 0.5f;
  float showDuration = 0.2f;
  Ease showEase = Ease::OutElastic;
  float hideDuration = 0.2f;
  Ease hideEase = Ease::InElastic;

  // Kept as members so that a running tween can still be reached after the call that started it.
  Tween _upgradeAnimation;
  Tween _showAnimation;
  Tween _hideAnimation;
  Vec2 _initScale{1.f};

  FIELDS(Required(image), activeSprite, passiveSprite, Within(upgradeDuration, 0, 60), upgradeEase,
         Within(upgradeFromScale, 0, 10), Within(showDuration, 0, 60), showEase, Within(hideDuration, 0, 60), hideEase)
};

/// How high the stars hang over some buildings.
struct LevelStarGroupYPosition {
  // One entry can serve several buildings that share a height.
  std::vector<app::BuildingName> unitIds;
  float yPosition = 0.f;

  FIELDS(unitIds, yPosition)
};

/// The row of stars over a spot or a building. It hides by itself a moment after it was last asked for.
class BuildingLevelStarGroupController final : public Component {
 public:
  void Initialize();
  void OnBuildingSpawn(int totalLevelCount, int buildingLevel, bool show, const std::string& unitId);

  /// Only during a build time.
  void Show();
  void Hide(bool animate);

 private:
  // The sequence is held by the group, so it is ended here rather than left to play on while the
  // row is disabled.
  void OnDisable() override { _showSequence.Kill(true); }
  void AddStarsUpTo(int count);
  float GetLocalYPosition(const std::string& unitId) const;
  // A view of the first stars, not a copy: with five in the list and a count of three, the last
  // two are left out. The count must not be negative, and the list must not grow while the view is
  // being walked.
  auto ShownStars() const { return _stars | std::views::take(_totalLevelCount); }

  Ref<Transform> starsContainer;
  Ref<BuildingLevelStarController> starTemplate;
  float starSpacing = 0.45f;
  std::vector<LevelStarGroupYPosition> localYPositions;
  float fallbackLocalYPosition = 0.f;
  float showAnimationInterval = 0.01f;
  float hideTime = 1.f;

  std::vector<Ref<BuildingLevelStarController>> _stars;
  int _totalLevelCount = 0;
  CountdownTimer::Ptr _hideTimer;
  bool _isShowing = false;
  Sequence _showSequence;
  InGameServiceField<WaveService> _waveService;

  FIELDS(starsContainer, Required(starTemplate), starSpacing, localYPositions, fallbackLocalYPosition,
         Within(showAnimationInterval, 0, 60), Within(hideTime, 0, 60))
};

}  // namespace ingame
