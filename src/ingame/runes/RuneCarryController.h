#pragma once

#include "sdk/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace ingame {

class RuneConfig;

/// The rune that the hero carries, shown over his head.
class RuneCarryController final : public Component {
 public:
  const RuneConfig* CarriedRune() const { return _carriedRune; }
  void SetCarriedRune(const RuneConfig& rune);
  void RemoveCarriedRune();

  /// While he is placing it, the rune is in his hands instead.
  void DisableCarriedRuneImage() { Show(true); }
  void EnableCarriedRuneImage() { Show(false); }

 private:
  void OnCreate() override { Show(false); }
  void Show(bool isInHands);

  Ref<SpriteRenderer> carriedRuneImage;
  Ref<SpriteRenderer> runePlaceAnimationSprite;

  const RuneConfig* _carriedRune = nullptr;

  FIELDS(carriedRuneImage, runePlaceAnimationSprite)
};

}  // namespace ingame
