#pragma once

#include "sdk/ads/LocalAdNetwork.h"
#include "sdk/iap/LocalStore.h"

namespace playtest {

/// The stand-ins that the game's configuration names, for scripting them.
sdk::LocalStore& TestStore();
sdk::LocalAdNetwork& TestVideos();

}  // namespace playtest
