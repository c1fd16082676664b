#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>

#include "engine/core/Callback.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log, on standard error. Main thread only.
namespace Log {

/// Prints a line and tells the listeners.
void Write(LogLevel level, const std::string& text);

/// Tells the listeners without printing: for lines that tests must see and players need not.
void WriteQuietly(LogLevel level, const std::string& text);

Signal<LogLevel, const std::string&>& Written();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs game code on the engine's behalf: an exception that escapes it is logged, and the engine goes on.
template <class Function>
void Guard(const char* what, Function&& function) {
  try {
    function();
  } catch (const std::exception& exception) {
    Write(LogLevel::Error, std::string("Exception in ") + what + ": " + exception.what());
  }
}

}  // namespace Log
}  // namespace engine
