#pragma once

#include "app/pool/KeyedComponentPool.h"
#include "app/services/BaseService.h"
#include "ingame/telegraphs/TrajectoryLauncher.h"
#include "ingame/throwables/ThrowAttackBehaviour.h"

namespace ingame {

class UnitTargetIndicatorService;

/// A pooled thrown object: it flies its arc, marks where it will land, and runs its behaviour's landing there.
class ThrowableController final : public Component {
 public:
  /// Called once, by the pool that makes it.
  void Initialize(const ThrowAttackBehaviour& behaviour);
  void Launch(UnitController& attacker, Vec2 targetPosition);

 private:
  void OnDisable() override;
  void HandleDrop(Ref<UnitController> attacker, Vec2 attackPosition);

  Ref<Transform> transformToMove;
  Ref<Transform> transformToAnimate;

  std::optional<TrajectoryLauncher> _trajectoryLauncher;
  const ThrowAttackBehaviour* _attackBehaviour = nullptr;
  InGameServiceField<UnitTargetIndicatorService> _targetIndicatorService;
  InGameServiceField<ThrowableService> _throwableService;

  FIELDS(Required(transformToMove), Required(transformToAnimate))
};

/// Keeps one pool of throwables for each throw behaviour, for the length of a level.
class ThrowableService final : public BaseService, public IInGameService {
 public:
  bool HasPool(const ThrowAttackBehaviour& behaviour) const { return _pools.HasPool(behaviour); }
  void Pool(const ThrowableController* throwableTemplate, const ThrowAttackBehaviour& behaviour, int count);
  ThrowableController* GetThrowableFromPool(const ThrowAttackBehaviour& behaviour);
  void ReturnToPool(const ThrowAttackBehaviour& behaviour, ThrowableController& throwable);

 private:
  void Dispose() override { _pools.ClearAllPools(); }

  ThrowableComponentPoolDictionary<ThrowableController, const ThrowAttackBehaviour> _pools;
};

}  // namespace ingame
