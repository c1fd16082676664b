/*
 * Plays the coin burst at the end of a wave. CoinDropManager hears of each unit's death, and when
 * the last monster of a fully spawned wave falls it adds the wave's reward to a running total and
 * takes a CoinDropController from its pool. That one shows the coin panel, sends its particles
 * there and, when they are done, sets the panel to the total and hides it.
 */
#include "app/sound/SoundService.h"
#include "app/ui/ParticlesMoveToTarget.h"
#include "engine/scene/TreeLoader.h"
#include "ingame/reward_drops/CoinPanelController.h"
#include "ingame/reward_drops/RewardDropService.h"
#include "ingame/ui/InGameUiService.h"
#include "ingame/units/Events.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitService.h"
#include "ingame/waves/WaveService.h"
#include "sdk/pool/ComponentPool.h"

namespace ingame {

/// One burst of coins, which flies to the coin panel and leaves it showing the level's total.
class CoinDropController final : public Component {
 public:
  // `finalTotal` is the sum of the bursts so far, not this burst's share. Without a panel nothing
  // is shown, but the manager has already counted the amount, so the next burst's total includes
  // it.
  void Drop(Vec2 position, int finalTotal) {
    const Ref<CoinPanelController> panel = InGameServiceField<InGameUiService>()->CoinPanel();
    if (!panel) return;

    GetTransform().SetPosition(position);
    panel->Show();
    _soundService->PlaySound(dropSoundId);
    _collectSoundDelayTimer = CountdownTimer::Create("Coin Collect Sound Delay", particle->MovementDelay())
                                  ->OnComplete({this, [this] { _soundService->PlaySound(collectSoundId); }});

    // Runs after Drop has returned, so it holds the panel and the total by value. The total is set
    // outright: what the particles add on their way need not sum up to it.
    const auto finish = [panel, finalTotal] {
      panel->SetValue(finalTotal);
      panel->Hide();
    };
    particle->EmitParticles(particleCountPerParticleSystem, position, &panel->IconTransform(),
                            {panel.Get(), &CoinPanelController::IncreaseValue}, {panel.Get(), finish});
  }

 private:
  Ref<ParticlesMoveToTarget> particle;
  int particleCountPerParticleSystem = 3;
  SoundId dropSoundId;
  SoundId collectSoundId;

  CountdownTimer::Ptr _collectSoundDelayTimer;
  AppServiceField<SoundService> _soundService;

  FIELDS(Required(particle), particleCountPerParticleSystem, dropSoundId, collectSoundId)
};

/// Lets a wave's last monster drop its coins. That is only their look: they are granted when the level ends.
class CoinDropManager final : public Component {
  void OnCreate() override { _coinDropPool.emplace(coinDropTemplate, 1); }
  // Deaths are heard only while this component is enabled, so a wave that ends while it is
  // disabled adds nothing to the total.
  void OnEnable() override { EventBus<UnitDiedEvent>::Register({this, &CoinDropManager::HandleUnitDeath}); }
  void OnDisable() override { EventBus<UnitDiedEvent>::Deregister({this, &CoinDropManager::HandleUnitDeath}); }

  void HandleUnitDeath(const UnitDiedEvent& event) {
    // While the wave is still spawning, an empty field doesn't mean that it is beaten.
    if (event.Unit->Faction() != Faction::Monsters || _waveService->IsSpawning()) return;
    // Relies on the dead monster having left the alive units before the event is raised. With two
    // left, the first death finds one alive and drops nothing; the second finds none and drops the
    // coins.
    _unitService->GetAliveUnitsWithFaction(Faction::Monsters, _allMonstersBuffer);
    if (_allMonstersBuffer.empty() && _waveService->CurrentWaveNr() > 0) DropCoins(event.Position);
  }

  void DropCoins(Vec2 position) {
    const int amount = InGameServiceField<RewardDropService>()->GetCoinRewardAmount(_waveService->CurrentWaveNr());
    // Counted before a burst is sought, so the total holds even when the pool gives none. Waves
    // worth 5 and 7 send 5 and then 12 to the panel. A negative amount counts as 0, yet the burst
    // still plays.
    _droppedCoinAmount += std::max(amount, 0);
    if (CoinDropController* coins = _coinDropPool ? _coinDropPool->GetItem() : nullptr) {
      coins->Drop(position, _droppedCoinAmount);
    }
  }

  Ref<CoinDropController> coinDropTemplate;

  std::optional<ComponentPool<CoinDropController>> _coinDropPool;
  // Kept as a member so that its storage can be reused from one death to the next.
  UnitList _allMonstersBuffer;
  int _droppedCoinAmount = 0;
  InGameServiceField<WaveService> _waveService;
  InGameServiceField<UnitService> _unitService;

  FIELDS(coinDropTemplate)
};

REGISTER_TYPE(CoinDropController, CoinDropManager);
MAKES_FROM(CoinDropManager, coinDropTemplate);
REQUIRE_IN_SCENE("scenes/ingame", "Drops", CoinDropManager);

}  // namespace ingame
