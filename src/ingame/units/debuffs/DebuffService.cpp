#include "ingame/units/debuffs/DebuffService.h"

#include "ingame/units/debuffs/Debuff.h"

namespace ingame {

REGISTER_TYPE(DebuffService);

}  // namespace ingame
