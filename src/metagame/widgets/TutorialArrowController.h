#pragma once

#include "sdk/Prelude.h"

namespace engine {
class Animator;
}

namespace metagame {

/// A pointing arrow, which its animator brings in and takes out by the bool "isShown".
class TutorialArrowController final : public Component {
 public:
  /// Without animation the animator hears of it only at the next enable.
  void Show(bool isShown, bool animated);

 private:
  void OnEnable() override;

  Ref<Animator> animator;
  bool _isShown = false;
  bool _wasEnabled = false;

  FIELDS(Required(animator))
};

}  // namespace metagame
