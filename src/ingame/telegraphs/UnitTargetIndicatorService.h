#pragma once

#include "app/services/BaseService.h"
#include "sdk/pool/ComponentPool.h"

namespace engine {
class SpriteRenderer;
}

namespace ingame {

/// A pooled mark on the ground: where something will land, or whom the hero aims at.
class UnitTargetIndicator final : public Component {
 public:
  void Show(Vec2 position);
  void Show(Transform& lockTarget);
  void Hide();

 private:
  void OnCreate() override { Hide(); }

  Ref<SpriteRenderer> spriteRenderer;

  FIELDS(Required(spriteRenderer))
};

/// Which indicator to show, and for whom. One owner has at most one.
struct IndicateInstruction {
  const UnitTargetIndicator* Template = nullptr;
  const Object* Reference = nullptr;
};

/// An indicator that stays on one point.
struct IndicatePositionInstruction : IndicateInstruction {
  Vec2 Position{0.f};
};

/// An indicator that follows a transform.
struct IndicateTransformInstruction : IndicateInstruction {
  Ref<Transform> LockTarget;
};

/// Shows target indicators from pools. A template must be pooled before it is shown.
class UnitTargetIndicatorService final : public BaseService, public IInGameService {
 public:
  void Pool(const UnitTargetIndicator* indicatorTemplate, int initCount);
  void ShowIndicator(const IndicatePositionInstruction& instruction);
  void ShowIndicator(const IndicateTransformInstruction& instruction);

  /// Does nothing for an owner without an indicator.
  void StopShowingIndicator(const Object* reference);

 private:
  struct Shown {
    const UnitTargetIndicator* indicatorTemplate;
    Ref<UnitTargetIndicator> indicator;
  };

  void Dispose() override;
  UnitTargetIndicator* GetIndicator(const IndicateInstruction& instruction);

  std::unordered_map<Handle, Shown> _activeIndicatorDictionary;
  ComponentPoolDictionary<UnitTargetIndicator> _targetIndicatorPool;
};

}  // namespace ingame
