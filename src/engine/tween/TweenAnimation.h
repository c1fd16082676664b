#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A tween authored as data, which animates its own object. An object may have several.
///
/// The tween is built when the object is created, or when it is first asked for, so it works on an inactive object
/// too. It outlives its completion, and so can be rewound and played again.
class TweenAnimation final : public Component {
 public:
  /// Position is the anchored position of a rect, and otherwise the local one.
  enum class Property { Position, X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Color, Fill };

  /// The tween, built anew if it is gone. It may be handed to a sequence, which then owns it.
  Tween GetTween();
  /// Restores the start value and makes a new, paused tween.
  Tween Rebuild();

  void Play() { GetTween().Play(); }
  void PlayForward() { GetTween().PlayForward(); }
  void PlayBackwards() { GetTween().PlayBackwards(); }
  void Restart() { GetTween().Restart(); }
  void Rewind() { _tween.Rewind(); }
  void Pause() { _tween.Pause(); }
  void Kill(bool complete = false) { _tween.Kill(complete); }

  void SetAutoPlay(bool value) { autoPlay = value; }

  bool Animates(const Transform& transform) const override {
    const bool scales = property == Property::Scale || property == Property::ScaleX || property == Property::ScaleY;
    return scales && &transform == &GetTransform();
  }
  bool Moves(const Transform& transform) const override {
    const bool moves = property == Property::Position || property == Property::X || property == Property::Y;
    return moves && &transform == &GetTransform();
  }

 private:
  void OnCreate() override;
  /// An alpha or a fill is a share: from 0 to 1, or, for a change of one, from -1 to 1. A scale is bounded as the
  /// object's own is.
  void OnAssembled() override;

  Tween Build();

  Property property = Property::Scale;
  /// Whichever of the two is left out is the object's authored value.
  std::optional<TweenValue> from;
  std::optional<TweenValue> to;
  bool relative = false;
  /// Swings out by `to` and comes back to rest.
  bool punch = false;
  int vibrato = 10;
  float elasticity = 1.f;

  float duration = 1.f;
  float delay = 0.f;
  std::optional<Curve> ease;
  /// -1 loops for ever.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoPlay = false;

  Tween _tween;
  std::optional<TweenValue> _rest;

  FIELDS(property, from, to, relative, punch, Within(vibrato, 0, 100), Within(elasticity, 0, 1),
         Within(duration, 0, 600), Within(delay, 0, 600), ease, Within(loops, -1, 1000), loopType, unscaled, autoPlay)
};

}  // namespace engine
