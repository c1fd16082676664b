#pragma once

#include "engine/Engine.h"

// Each layer sees the names of those below it.

namespace sdk {
using namespace engine;
}

namespace app {
using namespace sdk;
}

namespace ingame {
using namespace app;
}

namespace metagame {
using namespace app;
}
