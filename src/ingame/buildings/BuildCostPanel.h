#pragma once

#include "engine/text/Text.h"
#include "sdk/Prelude.h"

namespace ingame {

/// The price tag, in wood, of something that the hero can stand on.
class BuildCostPanel final : public Component {
 public:
  void SetCost(int cost) { costText->SetText(std::to_string(cost)); }

 private:
  Ref<Text> costText;

  FIELDS(Required(costText))
};

}  // namespace ingame
