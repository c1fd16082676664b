#include "sdk/Prelude.h"

namespace ingame {

/// Moves a piece of decoration to the middle of the nearest cell.
class GridSnapper final : public Component {
  void OnStart() override {
    const Vec2 position = GetTransform().Position();
    GetTransform().SetPosition(Vec2(RoundToInt(position.x), RoundToInt(position.y)));
  }
};

REGISTER_TYPE(GridSnapper);

}  // namespace ingame
