/*
 * Keeps the level's wood count and runs the pieces that stand for wood on the ground and in
 * flight. During a wave, drops take pieces from a pool and leave them in a shared list; when the
 * wave ends that list is emptied towards the counter, and later pieces fly there as soon as they
 * drop. A collected piece adds its income on arrival, then can be lent out again. Changes to the
 * count go through ChangeAmount, which tells listeners. Initialize has to run before a drop, since
 * it creates both the list and the pool.
 */
#include "ingame/wood/WoodService.h"

#include "app/level/LevelConfig.h"
#include "app/level/LevelDataService.h"
#include "app/level/LevelExtensions.h"
#include "app/services/ServiceField.h"
#include "engine/tween/Tweens.h"
#include "ingame/waves/Events.h"
#include "ingame/wood/InGameResourcePanelController.h"
#include "sdk/extensions/Collections.h"
#include "sdk/extensions/Helpers.h"
#include "sdk/logger/Logger.h"

namespace ingame {
namespace {

constexpr int PoolRefillAmount = 10;
constexpr int PoolStartAmount = 40;
// Seconds between two pieces of a spending flight, so ten pieces set off over one second.
constexpr float SpendInterval = 0.1f;
constexpr float SpendStartScale = 2.f;

}  // namespace

/// Lets the wood service follow the waves while the level's scene is enabled.
class WoodDropManager final : public Component {
  void OnEnable() override {
    EventBus<WaveStartedEvent>::Register({&*_woodDropService, &WoodService::HandleWaveStart});
    EventBus<WaveEndedEvent>::Register({&*_woodDropService, &WoodService::StartAutoCollectingResources});
  }

  // Deregisters with the same object and method pairs that OnEnable registered.
  void OnDisable() override {
    EventBus<WaveStartedEvent>::Deregister({&*_woodDropService, &WoodService::HandleWaveStart});
    EventBus<WaveEndedEvent>::Deregister({&*_woodDropService, &WoodService::StartAutoCollectingResources});
  }

  InGameServiceField<WoodService> _woodDropService;
};

REGISTER_TYPE(WoodResourceConfig, WoodService, WoodDropManager);
REQUIRE_IN_SCENE("scenes/ingame", "Level Flow", WoodDropManager);  // wood drops and is collected through it

void WoodService::Initialize() {
  const auto save = AppServiceField<LevelDataService>()->TryLoadStartingState();
  // A saved amount wins over the level's initial resources, even when it is 0, because the test is
  // whether a save exists and not what it holds.
  SetResourceAmount(save ? save->woodAmount : LevelExtensions::LastStartedLevelConfig()->initialResources);

  _panelDictionary.clear();
  _defaultDropList = std::make_shared<DropList::element_type>();
  _pool.emplace(config->pieceTemplate, PoolRefillAmount);
  _pool->PopulatePool(PoolStartAmount);
}

void WoodService::Dispose() {
  // The wood count is left as it is here; Initialize sets it anew.
  _droppedWoodValuePerWave = _woodDropLimit = 0;
  _isAutoCollectActive = false;
  // The list points at pieces of the pool, so the two are emptied together. Clearing the contents,
  // not the pointer, also empties it for callbacks that share the list.
  _defaultDropList->clear();
  if (_pool) _pool->Clear();
}

ComponentPool<InGameResourceController>& WoodService::Pool() {
  if (!_pool) throw std::logic_error("The wood service is not initialised");
  return *_pool;
}

// The direction of the change picks its type: going from 50 to 30 is reported as Spend, from 50 to
// 80 as Earn. An unchanged amount counts as Earn too.
void WoodService::SetResourceAmount(int value) {
  ChangeAmount(value, value < _currentResourceAmount ? ChangeType::Spend : ChangeType::Earn);
}

void WoodService::AddResource(int value) {
  // The sum is made in 64 bits and capped at the largest int, so a large gain stops there where an
  // int sum would overflow.
  const auto sum =
      std::min<std::int64_t>(std::int64_t{_currentResourceAmount} + value, std::numeric_limits<int>::max());
  ChangeAmount(static_cast<int>(sum), ChangeType::Earn);
}

// Subtracts without a floor at zero, which is why the cost must have been checked beforehand.
void WoodService::SpendResource(int value) { ChangeAmount(_currentResourceAmount - value, ChangeType::Spend); }

void WoodService::ChangeAmount(int amount, ChangeType changeType) {
  // Stored before the event goes out, so a listener that reads CurrentResourceAmount sees the new
  // value.
  _currentResourceAmount = amount;
  EventBus<ResourceAmountChangedEvent>::Raise({amount, changeType});
}

void WoodService::Drop(int amount, Vec2 position, bool useWaveLimit) {
  // With a limit of 10 and 7 already dropped, a request for 5 is cut to 3. Once the budget is used
  // up the result is 0, and the next line ends the call.
  if (useWaveLimit) amount = std::min(amount, DroppableWoodValue());
  if (amount <= 0) return;
  Drop(amount, position, _defaultDropList);
  // The cut amount is charged as soon as the drop is ordered, before its pieces have all appeared,
  // so a second drop in the meantime can't use the same budget.
  if (useWaveLimit) _droppedWoodValuePerWave += amount;
}

Sequence WoodService::Drop(int valueToDrop, Vec2 origin, const DropList& droppedWoodBuffer) {
  const Callback<> scatter{this, [this, origin, droppedWoodBuffer] {
                             const Vec2 position = RandomPointInCircle(origin, config->spreadAmount);
                             InGameResourceController* piece = DropOneWoodAtPosition(position, droppedWoodBuffer);
                             // On the ground, DropOneWoodAtPosition has listed the piece already,
                             // and the check prevents a second entry. During auto-collect it sends
                             // the piece off unlisted, so it is entered here and CollectResource
                             // takes it out on arrival.
                             if (piece && droppedWoodBuffer && !Contains(*droppedWoodBuffer, piece)) {
                               droppedWoodBuffer->emplace_back(piece);
                             }
                           }};
  Sequence drops = Tweens::Sequence();
  for (int i = 0; i < valueToDrop; ++i) {
    // Spreads the drop over the configured time: 4 pieces in 0.8 seconds are 0.2 apart before
    // easing. With no pieces the loop doesn't run, so nothing is divided by zero.
    drops.AppendCallback(scatter).AppendInterval(config->totalDropDuration / static_cast<float>(valueToDrop));
  }
  drops.SetEase(Ease::InQuad);
  return drops;
}

InGameResourceController* WoodService::DropOneWoodAtPosition(Vec2 position, DropList dropList) {
  InGameResourceController* piece = Pool().GetItem();
  if (!piece) return nullptr;
  piece->Drop(position);
  if (!dropList) dropList = _defaultDropList;
  // Tested per piece, not per drop, so a drop still under way when the wave ends sends its
  // remaining pieces straight to the counter.
  if (_isAutoCollectActive) {
    SendToCounter(*piece, std::move(dropList));
  } else {
    dropList->emplace_back(piece);
  }
  return piece;
}

void WoodService::CollectWoodsFromGround(const DropList& dropList) {
  // Taking the contents out first means a second call can't send the same pieces again, and pieces
  // dropped from now on gather in an empty list.
  const auto pieces = std::exchange(*dropList, {});
  Sequence departures = Tweens::Sequence();
  for (InGameResourceController* piece : WhereNotNull(pieces)) {
    // A piece that was flying already may have arrived, and been lent out again, before its turn comes.
    const auto depart = [this, piece, dropList, flights = piece->CompletedFlights()] {
      if (piece->CompletedFlights() == flights) SendToCounter(*piece, dropList);
    };
    departures.AppendCallback({piece, depart})
        .AppendInterval(config->totalCollectAllResourcesDuration / static_cast<float>(pieces.size()));
  }
  // The easing covers the whole sequence, so the first pieces leave slowly and the last ones in
  // quick succession.
  departures.SetEase(Ease::InQuart);
}

void WoodService::SendToCounter(InGameResourceController& piece, DropList dropList) {
  // Without a counter the piece is its own target, and counts at once.
  Transform* icon = CounterIcon();
  piece.MoveToTarget(icon ? *icon : piece.GetTransform(), {this, &WoodService::CollectResource}, std::move(dropList));
}

void WoodService::CollectResource(FlyingCollectibleController& piece) {
  // Unlisted before it goes back to the pool; otherwise the list could still name a piece that has
  // been lent out for another drop. A piece without its own list belongs to the ground's.
  RemoveFirst(*(piece.GetDropList() ? piece.GetDropList() : _defaultDropList), &piece);
  ReturnToPool(piece);
  AddResource(config->incomeAmountPerEntity);
}

void WoodService::ReturnToPool(FlyingCollectibleController& piece) {
  Pool().ReturnItemToPool(static_cast<InGameResourceController&>(piece));
}

Sequence WoodService::FlyResourceToTarget(Transform& toTransform, int count) {
  // Ends the previous spending flight before its handle is overwritten, as the field holds one
  // sequence.
  _flySequence.Kill(true);
  _flySequence = Tweens::Sequence();
  const Callback<> flyOne{&toTransform, [this, &toTransform] { FlySingleResourceToTarget(toTransform); }};
  for (int i = 0; i < count; ++i) _flySequence.AppendCallback(flyOne).AppendInterval(SpendInterval);
  return _flySequence;
}

void WoodService::FlySingleResourceToTarget(Transform& toTransform) {
  const Transform* icon = CounterIcon();
  // A piece is borrowed only when there is a counter to start from; taken without one, it would
  // never be given back.
  InGameResourceController* piece = icon ? Pool().GetItem() : nullptr;
  if (!piece) return;
  piece->GetTransform().SetLocalScale(SpendStartScale);
  // Arrival leads to ReturnToPool and not to CollectResource, so a spent piece adds no wood.
  piece->Spend(icon->Position(), toTransform, {this, &WoodService::ReturnToPool});
}

void WoodService::HandleWaveStart(const WaveStartedEvent& event) {
  ResetDroppedWoodAmount();
  // A wave without a limit stores 0, which DroppableWoodValue reads as nothing to drop, not as
  // unlimited.
  _woodDropLimit = event.CurrentWave->hasWaveWoodIncomeLimit ? event.CurrentWave->waveWoodIncomeLimit : 0;
  StopAutoCollectingResources();
}

void WoodService::StartAutoCollectingResources() {
  // Set before the ground is cleared, so pieces that land from here on don't wait for another
  // collection.
  _isAutoCollectActive = true;
  CollectWoodsFromGround(_defaultDropList);
}

void WoodService::RegisterPanel(InGameResourcePanelController& panel) {
  Ref<InGameResourcePanelController>& entry = _panelDictionary[panel.ResourceType()];
  // The first panel keeps its place and another one for the same resource is refused. Registering
  // the same panel again does no harm.
  if (entry && entry != &panel) return Logger::LogError(this, "The resource has a panel already");
  entry = &panel;
}

void WoodService::DeregisterPanel(const InGameResourcePanelController& panel) {
  _panelDictionary.erase(panel.ResourceType());
}

Transform* WoodService::CounterIcon() {
  // The lookup adds an empty entry when no panel is registered. RegisterPanel treats such an entry
  // as free.
  const InGameResourcePanelController* panel = _panelDictionary[InGameResourceType::Wood];
  return panel ? &panel->IconTransform() : nullptr;
}

}  // namespace ingame
