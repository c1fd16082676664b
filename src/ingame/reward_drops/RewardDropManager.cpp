/*
 * Turns the rewards generated for a wave into tiles that fall from dead monsters and later fly to
 * the hero. Events drive it: enabling it has the service generate the drops, a countdown takes
 * that wave's share and works out how many fall per kill, deaths release them, and the wave's end
 * sends them off. The tiles come from a pool and go back to it one by one on arrival. What the
 * player is paid is settled by the service when the level is resolved, whatever the tiles did.
 */
#include "app/gain_tiles/GainableVisualService.h"
#include "app/ids/ValueContainers.h"
#include "app/level/Events.h"
#include "engine/scene/TreeLoader.h"
#include "engine/tween/Tweens.h"
#include "ingame/hero/HeroController.h"
#include "ingame/reward_drops/RewardDropService.h"
#include "ingame/units/Events.h"
#include "ingame/units/UnitService.h"
#include "ingame/waves/WaveService.h"
#include "ingame/wood/FlyingCollectibleController.h"
#include "sdk/logger/Logger.h"
#include "sdk/pool/ComponentPool.h"

namespace ingame {

/// A dropped reward, shown as its tile.
class MetaGameResourceController final : public FlyingCollectibleController {
 public:
  void Drop(Vec2 position, const RewardDropData& drop, Callback<> onDropAnimationComplete) {
    // A pooled object may still hold the tile of an earlier reward, so that goes before the new
    // one is made.
    DestroyChildren(canvas->GetTransform());
    GainableVisualExtensions::InstantiateGainAble(GainTileExtensions::ToGainTileData(drop), *canvas, 1.f);

    // An earlier drop may have left the view displaced by its move; without this reset the next
    // one would start from there.
    viewParent->SetLocalPosition(Vec2(0.f));
    _dropMoveTween = Tweens::LocalMoveY(*viewParent, dropMoveAmount, dropMoveDuration)
                         .SetEase(dropMoveEase)
                         .Unscaled()
                         .OnComplete(std::move(onDropAnimationComplete));
    _scaleTween = Tweens::Scale(*viewParent, 1.f, dropScaleDuration).From(0.f).SetEase(dropScaleEase).Unscaled();
    FlyingCollectibleController::Drop(position);
  }

 private:
  void OnDisable() override {
    _scaleTween.Kill();
    _dropMoveTween.Kill();
  }

  Ref<Transform> viewParent;
  Ref<GameObject> canvas;
  float dropMoveAmount = 2.f;
  float dropMoveDuration = 1.5f;
  Curve dropMoveEase;
  float dropScaleDuration = 0.5f;
  Ease dropScaleEase = Ease::OutQuad;

  Tween _scaleTween;
  Tween _dropMoveTween;

  FIELDS_WITH(FlyingCollectibleController, Required(viewParent), Required(canvas), dropMoveAmount,
              Within(dropMoveDuration, 0, 60), dropMoveEase, Within(dropScaleDuration, 0, 60), dropScaleEase)
};

/// Has the level's drops generated and granted, and in between shows them: each wave's fall from its monsters at even
/// steps, and fly to the hero when it ends.
class RewardDropManager final : public Component {
  static constexpr int PoolRefillAmount = 30;

  void OnCreate() override { _metaGameResourcePool.emplace(templateContainer, PoolRefillAmount); }

  void OnEnable() override {
    EventBus<WaveCountDownStartedEvent>::Register({this, &RewardDropManager::OnWaveCountDownStarted});
    EventBus<WaveEndedEvent>::Register({this, &RewardDropManager::OnWaveEnded});
    EventBus<LevelStateChangedEvent>::Register({this, &RewardDropManager::OnLevelStateChanged});
    EventBus<UnitDiedEvent>::Register({this, &RewardDropManager::HandleUnitDeath});
    _rewardDropService->GenerateRewardDrops();
  }

  void OnDisable() override {
    EventBus<WaveCountDownStartedEvent>::Deregister({this, &RewardDropManager::OnWaveCountDownStarted});
    EventBus<WaveEndedEvent>::Deregister({this, &RewardDropManager::OnWaveEnded});
    EventBus<LevelStateChangedEvent>::Deregister({this, &RewardDropManager::OnLevelStateChanged});
    EventBus<UnitDiedEvent>::Deregister({this, &RewardDropManager::HandleUnitDeath});
  }

  void OnWaveCountDownStarted(const WaveCountDownStartedEvent& event) {
    _isCollectingRewards = false;
    _killedMonsterCount = 0;
    _droppedCount = 0;
    // A tile still in flight is merely forgotten here: when it arrives, OnRewardCollected finds
    // nothing to erase and still returns it to the pool.
    _droppedRewards.clear();

    _rewardsToDrop.clear();
    _rewardDropService->AddWaveNrRewardToBuffer(event.Wave->waveNr, _rewardsToDrop);
    // Wave coins don't fall as tiles. Only this buffer loses them; the service's own list still
    // has them to pay out.
    std::erase_if(_rewardsToDrop, [](const RewardDropData& drop) { return drop.Tag == RewardTag::WaveCoins; });
    const std::size_t monsters = InGameServiceField<WaveService>()->MonstersToSpawn().size();
    // The share may be a fraction: 3 rewards over 12 monsters give 0.25, so one falls at the 4th,
    // 8th and 12th kill. With no monsters it is 0, which avoids a division by zero.
    _dropPerMonster = monsters > 0 ? static_cast<float>(_rewardsToDrop.size()) / static_cast<float>(monsters) : 0.f;
  }

  void HandleUnitDeath(const UnitDiedEvent& event) {
    if (event.Unit->Faction() != Faction::Monsters) return;
    const float amountToDrop = _dropPerMonster * static_cast<float>(++_killedMonsterCount);
    // One death can release several: with 5 rewards and 2 monsters the share is 2.5, so the first
    // kill drops 2 and the second the other 3.
    while (amountToDrop - static_cast<float>(_droppedCount) >= 1.f) {
      // More deaths than the monsters counted at the countdown would push the index past the list,
      // so this stops there with an error.
      if (_droppedCount == _rewardsToDrop.size()) {
        return Logger::LogError(this, "Dropped amount value exceeded actual drop count for this wave!");
      }
      Drop(_rewardsToDrop[_droppedCount++], event.Position);
    }
  }

  void Drop(const RewardDropData& drop, Vec2 position) {
    MetaGameResourceController* collectible = _metaGameResourcePool ? _metaGameResourcePool->GetItem() : nullptr;
    if (!collectible) return;

    // The last monster's drop falls after the wave has ended.
    const Callback<> collect{this, &RewardDropManager::MoveAllDroppedRewardsToHero};
    collectible->Drop(position, drop, _isCollectingRewards ? collect : nullptr);
    _droppedRewards.emplace_back(collectible);
  }

  void OnWaveEnded(const WaveEndedEvent& event) {
    MoveAllDroppedRewardsToHero();
    // This keeps the running list up to date; GainRewards later replaces it rather than adding to
    // it, so no wave is paid twice.
    _rewardDropService->FillGainedRewardsList(event.EndedWave->waveNr);
  }

  void MoveAllDroppedRewardsToHero() {
    HeroController* hero = InGameServiceField<UnitService>()->TryGetHero();
    // Without a hero the tiles stay where they are, and the flag that gives later drops their
    // collect callback is not set.
    if (!hero) return;
    _isCollectingRewards = true;
    for (MetaGameResourceController* collectible : _droppedRewards) {
      collectible->MoveToTarget(hero->GetTransform(), {this, &RewardDropManager::OnRewardCollected});
    }
  }

  void OnRewardCollected(FlyingCollectibleController& collectible) {
    // The cast holds because MoveAllDroppedRewardsToHero hands this callback to
    // MetaGameResourceController objects alone.
    auto& reward = static_cast<MetaGameResourceController&>(collectible);
    std::erase(_droppedRewards, &reward);
    if (_metaGameResourcePool) _metaGameResourcePool->ReturnItemToPool(reward);
  }

  void OnLevelStateChanged(const LevelStateChangedEvent& event) {
    if (event.IsLevelResolved()) _rewardDropService->GainRewards();
  }

  Ref<MetaGameResourceController> templateContainer;

  RewardDrops _rewardsToDrop;
  std::vector<Ref<MetaGameResourceController>> _droppedRewards;
  std::optional<ComponentPool<MetaGameResourceController>> _metaGameResourcePool;
  float _dropPerMonster = 0.f;
  std::size_t _droppedCount = 0;
  int _killedMonsterCount = 0;
  bool _isCollectingRewards = false;
  InGameServiceField<RewardDropService> _rewardDropService;

  FIELDS(templateContainer)
};

REGISTER_TYPE(MetaGameResourceController, RewardDropManager);
MAKES_FROM(RewardDropManager, templateContainer);
REQUIRE_IN_SCENE("scenes/ingame", "Drops", RewardDropManager);

}  // namespace ingame
