/*
 * Shows a stack count above zero, and stores it so that OnCreate can apply it again.
 */
#include "ingame/units/debuffs/DebuffStackIndicator.h"

#include "engine/text/Text.h"

namespace ingame {

REGISTER_TYPE(DebuffStackIndicator);

void DebuffStackIndicator::SetStackCount(int value) {
  _stackCount = value;
  debuffStackText->SetText(std::to_string(value));
  SetActive(value > 0);
}

}  // namespace ingame
