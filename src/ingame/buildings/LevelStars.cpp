/*
 * Shows a building's level as a centred row of stars that appears on request and hides again when
 * a timer runs out. The group creates the star objects, keeps them for later spawns and activates
 * as many as the chain has levels, while a star picks its own sprite and tweens its own scale.
 * Initialize must run before OnBuildingSpawn or Show, because it creates the timer they restart.
 * The _isShowing flag tells Show and Hide whether there is anything to change.
 */
#include "ingame/buildings/LevelStars.h"

#include "engine/scene/TreeLoader.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ingame/units/UnitService.h"
#include "ingame/waves/WaveService.h"
#include "sdk/extensions/Collections.h"

namespace ingame {

REGISTER_TYPE(BuildingLevelStarController, BuildingLevelStarGroupController);
MAKES_FROM(BuildingLevelStarGroupController, starTemplate);

void BuildingLevelStarController::Initialize() {
  // The scale to which the star returns after hiding, so it has to be taken before any tween runs.
  _initScale = GetTransform().LocalScale();
  GetGameObject().SetActive(false);
}

void BuildingLevelStarController::SetActive(bool value, bool animate) {
  // A pooled building's stars were hidden in its last life.
  GetTransform().SetLocalScale(_initScale);
  // Here active means a reached level, which changes only the sprite; the group switches the game
  // object itself.
  image->SetSprite(value ? activeSprite : passiveSprite);
  if (animate) PlayUpgradeAnimation();
}

void BuildingLevelStarController::PlayUpgradeAnimation() {
  _upgradeAnimation.Kill(true);
  _upgradeAnimation = Tweens::Scale(GetTransform(), upgradeFromScale, upgradeDuration).From().SetEase(upgradeEase);
}

Tween BuildingLevelStarController::PlayShowAnimation() {
  // Both older tweens go first, or they would write the same scale as the new one.
  _showAnimation.Kill();
  _hideAnimation.Kill();
  InstantHide();
  return _showAnimation = Tweens::Scale(GetTransform(), _initScale, showDuration).SetEase(showEase);
}

void BuildingLevelStarController::Hide() {
  _hideAnimation.Kill();
  _hideAnimation = Tweens::Scale(GetTransform(), 0.f, hideDuration).SetEase(hideEase);
}

void BuildingLevelStarController::OnDisable() {
  _upgradeAnimation.Kill(true);
  _hideAnimation.Kill(true);
  _showAnimation.Kill(true);
}

void BuildingLevelStarGroupController::Initialize() {
  AddStarsUpTo(UnitService::MaxBuildingLevel());
  // The timer is made once; a later Initialize only stops it.
  if (!_hideTimer)
    _hideTimer = CountdownTimer::Create("Start Hide Timer", hideTime)->OnComplete({this, [this] { Hide(true); }});
  _hideTimer->Stop();
}

void BuildingLevelStarGroupController::AddStarsUpTo(int count) {
  while (std::ssize(_stars) < count) _stars.emplace_back(&Instantiate(*starTemplate, starsContainer))->Initialize();
}

void BuildingLevelStarGroupController::OnBuildingSpawn(int totalLevelCount, int buildingLevel, bool show,
                                                       const std::string& unitId) {
  GetTransform().SetLocalPosition({GetTransform().LocalPosition().x, GetLocalYPosition(unitId)});
  AddStarsUpTo(totalLevelCount);
  _totalLevelCount = totalLevelCount;
  // Set even when the stars are to be hidden, because Hide(false) below returns at once if nothing
  // is showing.
  _isShowing = true;

  // Centres the row on x = 0. Three levels give a middle of 1 and offsets of -1, 0 and 1 spacings;
  // four give 1.5 and -1.5, -0.5, 0.5 and 1.5.
  const float middle = static_cast<float>(totalLevelCount - 1) / 2.f;
  for (int i = 0; i < std::ssize(_stars); ++i) {
    BuildingLevelStarController& star = *_stars[i];
    star.GetGameObject().SetActive(i < totalLevelCount);
    star.GetTransform().SetLocalPosition({(static_cast<float>(i) - middle) * starSpacing, 0.f});
    // At level 2 of 3 the first two stars are active and only the second animates; at level 0 none
    // does.
    star.SetActive(i < buildingLevel, i + 1 == buildingLevel);
  }

  if (show) {
    _hideTimer->Restart();
  } else {
    Hide(false);
  }
}

float BuildingLevelStarGroupController::GetLocalYPosition(const std::string& unitId) const {
  // Searched from the back, so the last entry that lists the id wins.
  for (const LevelStarGroupYPosition& entry : localYPositions | std::views::reverse) {
    if (Contains(entry.unitIds, unitId)) return entry.yPosition;
  }
  return fallbackLocalYPosition;
}

void BuildingLevelStarGroupController::Show() {
  if (_waveService->CurrentWaveState() != WaveState::BuildTime) return;

  _hideTimer->Restart();
  // Repeated calls only put off the hiding; the animation does not start over.
  if (std::exchange(_isShowing, true)) return;

  _showSequence.Kill(true);
  _showSequence = Tweens::Sequence();
  // A join starts where the last interval does, so each star begins as the one before it ends.
  for (BuildingLevelStarController* star : ShownStars()) {
    _showSequence.Join(star->PlayShowAnimation()).AppendInterval(showAnimationInterval);
  }
}

void BuildingLevelStarGroupController::Hide(bool animate) {
  if (!std::exchange(_isShowing, false)) return;

  // Stopped first, since showing and hiding both drive the scale of the stars.
  _showSequence.Kill(true);
  for (BuildingLevelStarController* star : ShownStars()) {
    if (animate) {
      star->Hide();
    } else {
      star->InstantHide();
    }
  }
}

}  // namespace ingame
