/*
 * Registers the asset type that holds the settings of one kind of orb ring.
 */
#include "ingame/orbs/RotatingOrbConfig.h"

namespace ingame {

REGISTER_TYPE(RotatingOrbConfig);

}  // namespace ingame
