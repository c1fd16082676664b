#pragma once

#include "sdk/Prelude.h"

namespace engine {
class LayoutGroup;
}

namespace app {

/// Shows one of a shop card's coloured backdrops. A backdrop's id is its object's name.
class ShopCardBackDropSelector final : public Component {
 public:
  void Enable(std::string_view id);

  /// Enters the backdrops' ids in the id registry.
  void AddToIds() const;
  void DebugEnable();

 private:
  std::vector<Ref<GameObject>> backDropColor;
  std::string debugId;

  FIELDS(Distinct(backDropColor), debugId)
};

/// Has a layout group place its children in every frame, also those that something else has moved.
class UpdateLayoutGroupSize final : public Component {
  void OnUpdate() override;

  Ref<LayoutGroup> layoutGroup;

  FIELDS(Required(layoutGroup))
};

/// Marks an object that only helps with laying out a scene: it hides before its first frame.
class MetaGameDesignTool final : public Component {
  void OnStart() override { SetActive(false); }
};

}  // namespace app
