/*
 * Holds the program's focus and quit state and tells listeners when either changes. Quit only
 * records a request; AnnounceQuit is what sets the quitting flag and fires the signal.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

bool isFocused = true;
bool isQuitting = false;
std::optional<int> requestedExitCode;

}  // namespace

Application::Settings& Application::GetSettings() {
  static Settings settings;
  return settings;
}

std::string_view Application::Version() { return TOLVENMARK_VERSION; }

bool Application::HasFocus() { return isFocused; }

void Application::SetFocus(bool hasFocus) {
  // Stores the new value before listeners run, so HasFocus already agrees with what they are told.
  if (std::exchange(isFocused, hasFocus) == hasFocus) return;
  Log::Guard("a focus listener", [&] { FocusChanged()(hasFocus); });
}

Signal<bool>& Application::FocusChanged() {
  static Signal<bool> changed;
  return changed;
}

void Application::Quit(int exitCode) {
  // The first non-zero code stays: after Quit(0), Quit(3) and Quit(5) it is 3.
  if (requestedExitCode.value_or(0) == 0) requestedExitCode = exitCode;
}

std::optional<int> Application::RequestedExitCode() { return requestedExitCode; }

Signal<>& Application::Quitting() {
  static Signal<> quitting;
  return quitting;
}

bool Application::IsQuitting() { return isQuitting; }

void Application::AnnounceQuit() {
  if (!std::exchange(isQuitting, true)) Log::Guard("a quit listener", Quitting());
}

}  // namespace engine
