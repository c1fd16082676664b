#include "ingame/units/view/YSorting.h"

namespace ingame {

REGISTER_TYPE(YSorting);

}  // namespace ingame
