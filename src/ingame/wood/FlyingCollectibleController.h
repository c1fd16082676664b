#pragma once

#include "engine/tween/Curve.h"
#include "sdk/Prelude.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace ingame {

class InGameResourceController;

/// Pieces that lie on the ground, in the order in which they fell. Shared, since flying pieces outlast their list's
/// owner.
using DropList = std::shared_ptr<std::vector<Ref<InGameResourceController>>>;

/// A pick-up that is dropped somewhere and later flies to a target, which may move meanwhile.
class FlyingCollectibleController : public Component {
 public:
  using ArrivalCallback = Callback<FlyingCollectibleController&>;

  virtual void Drop(Vec2 position);

  /// Ignored during a flight. A piece whose target goes arrives at once.
  virtual void MoveToTarget(Transform& target, ArrivalCallback onComplete, DropList dropList = nullptr,
                            bool scaleDown = false);

  /// The list that it is to leave when it arrives.
  const DropList& GetDropList() const { return _dropList; }
  bool IsMoving() const { return _isMoving; }

  /// Counts its flights, so that an order given long ago can tell that the piece has been reused since.
  int CompletedFlights() const { return _completedFlights; }

 protected:
  void OnFixedUpdate() override;

 private:
  void Arrive();

  float minScale = 1.f;
  float minDistanceToCollect = 0.f;
  Curve movementSpeedCurve = Curve::Constant(1.f);  ///< Over the share of the way that lies behind it.
  float speed = 50.f;

  DropList _dropList;
  Ref<Transform> _targetTransform;
  ArrivalCallback _onComplete;
  float _initDistance = 0.f;
  float _initScale = 0.f;
  int _completedFlights = 0;
  bool _isMoving = false;
  bool _scaleDown = false;

  FIELDS(Within(minScale, 0, 10), Within(minDistanceToCollect, 0, 10), movementSpeedCurve, Within(speed, 0.01, 100))
};

/// A piece of a level's own resource.
class InGameResourceController : public FlyingCollectibleController {
 public:
  /// Flies from the counter to what was bought, shrinking.
  virtual void Spend(Vec2 position, Transform& collectorTransform, ArrivalCallback onCollected);
};

/// A log. On the ground it is sorted among the units; in flight it passes over them.
class WoodDropController final : public InGameResourceController {
 public:
  void Drop(Vec2 position) override;
  void MoveToTarget(Transform& target, ArrivalCallback onComplete, DropList dropList = nullptr,
                    bool scaleDown = false) override;
  void Spend(Vec2 position, Transform& collectorTransform, ArrivalCallback onCollected) override;

 private:
  Ref<Animator> animator;
  Ref<SpriteRenderer> woodSpriteRenderer;

  FIELDS_WITH(InGameResourceController, Required(animator), Required(woodSpriteRenderer))
};

}  // namespace ingame
