#pragma once

#include "support/Harness.h"
#include "support/Script.h"

namespace playtest {

/// Plays a script and gives the program's exit code; what goes wrong is printed with its line, a crash too. Every run
/// of the game is a child process, so that `restart` and `kill` start afresh, and the caller must not have booted one.
/// Without a data folder, a temporary one is used.
int RunScript(const Script& script, Harness::Options options);

}  // namespace playtest
