#pragma once

#include "sdk/Prelude.h"

namespace ingame {

/// Keeps its object's depth equal to its height, so that what is lower on the screen draws in front.
class YSorting final : public Component {
  void OnLateUpdate() override { GetTransform().SetDepth(GetTransform().Position().y); }
};

}  // namespace ingame
