#pragma once

#include "app/services/BaseService.h"
#include "engine/tween/Tween.h"
#include "ingame/wood/Events.h"
#include "ingame/wood/FlyingCollectibleController.h"
#include "sdk/pool/ComponentPool.h"

namespace engine {
class Sprite;
}

namespace ingame {

class InGameResourcePanelController;
struct WaveStartedEvent;

/// How a level's resource looks, drops and flies.
class InGameResourceConfig : public Asset {
 public:
  const Sprite* icon = nullptr;
  Ref<InGameResourceController> pieceTemplate;
  int incomeAmountPerEntity = 1;
  float totalCollectAllResourcesDuration = 2.f;  ///< Over which all pieces on the ground set off.
  float totalDropDuration = 0.8f;                ///< Over which the pieces of one drop appear.
  float spreadAmount = 0.2f;

  FIELDS(icon, pieceTemplate, incomeAmountPerEntity, Within(totalCollectAllResourcesDuration, 0, 60),
         Within(totalDropDuration, 0, 60), Within(spreadAmount, 0, 10))
};

/// Wood's look and flight.
class WoodResourceConfig final : public InGameResourceConfig {};

/// Wood, the level's own currency. Monsters drop it in pieces, within each wave's budget; the pieces fly to the
/// counter when the wave ends, and count when they arrive.
class WoodService final : public BaseService, public IInGameService {
 public:
  int CurrentResourceAmount() const { return _currentResourceAmount; }
  int IncomeAmountPerEntity() const { return config->incomeAmountPerEntity; }
  bool CanAfford(int cost) const { return _currentResourceAmount >= cost; }

  void SetResourceAmount(int value);
  void AddResource(int value);

  /// The caller has asked CanAfford.
  void SpendResource(int value);

  /// Amounts are pieces. A wave without a budget lets monsters drop nothing.
  void Drop(int amount, Vec2 position, bool useWaveLimit);
  Sequence Drop(int valueToDrop, Vec2 origin, const DropList& droppedWoodBuffer);
  int DroppableWoodValue() const { return _woodDropLimit > 0 ? _woodDropLimit - _droppedWoodValuePerWave : 0; }

  /// Without a list it joins the ground's. Between waves it flies to the counter at once.
  InGameResourceController* DropOneWoodAtPosition(Vec2 position, DropList dropList = nullptr);

  /// Sends the list's pieces to the counter one by one, and empties it at once.
  void CollectWoodsFromGround(const DropList& dropList);

  /// Only the look of spending: the wood is gone already.
  Sequence FlyResourceToTarget(Transform& toTransform, int count);

  void HandleWaveStart(const WaveStartedEvent& event);
  void StartAutoCollectingResources();
  void StopAutoCollectingResources() { _isAutoCollectActive = false; }
  void ResetDroppedWoodAmount() { _droppedWoodValuePerWave = 0; }

  void RegisterPanel(InGameResourcePanelController& panel);
  void DeregisterPanel(const InGameResourcePanelController& panel);

 private:
  void Initialize() override;
  void Dispose() override;

  void ChangeAmount(int amount, ChangeType changeType);
  void SendToCounter(InGameResourceController& piece, DropList dropList);
  void CollectResource(FlyingCollectibleController& piece);
  void ReturnToPool(FlyingCollectibleController& piece);
  void FlySingleResourceToTarget(Transform& toTransform);
  Transform* CounterIcon();
  ComponentPool<InGameResourceController>& Pool();

  const InGameResourceConfig* config = nullptr;

  int _currentResourceAmount = 0;
  int _droppedWoodValuePerWave = 0;
  int _woodDropLimit = 0;
  bool _isAutoCollectActive = false;
  std::map<InGameResourceType, Ref<InGameResourcePanelController>> _panelDictionary;
  DropList _defaultDropList;
  std::optional<ComponentPool<InGameResourceController>> _pool;
  Sequence _flySequence;

  FIELDS_WITH(BaseService, Required(config))
};

}  // namespace ingame
