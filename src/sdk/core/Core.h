#pragma once

#include "sdk/Prelude.h"

namespace sdk {

struct SceneRef;

/// Starts the SDK's services one after another, and disposes them when the application quits.
namespace Core {

/// Runs the start-up steps, the last of which changes to the entry scene. Reports the share that is done after each.
Task<> InitializeSdk(Callback<float> onProgressChanged, CancellationToken token);
void Dispose();

/// Tells the player why, past the logger, which may be silent, and ends the program with a failure.
void AbortStartUp(std::string_view reason);

bool Initialized();

/// False until the SDK is initialised, whatever the configuration says.
bool CheatsEnabled();
const SceneRef& EntrySceneRef();

}  // namespace Core

namespace AppLifetime {

/// Cancelled when the application quits.
CancellationToken Token();

}  // namespace AppLifetime
}  // namespace sdk
