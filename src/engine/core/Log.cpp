/*
 * Prints log lines to standard error, then passes them to the listeners of one signal shared by
 * the whole program.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

Signal<LogLevel, const std::string&>& Log::Written() {
  // Never destroyed, so destructors of static objects can still log.
  static auto* written = new Signal<LogLevel, const std::string&>;
  return *written;
}

void Log::Write(LogLevel level, const std::string& text) {
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
  WriteQuietly(level, text);
}

void Log::WriteQuietly(LogLevel level, const std::string& text) {
  // A listener that logs is not told of its own line.
  static bool isTelling = false;
  // If a listener throws, Guard's error line finds this set and is only printed.
  if (std::exchange(isTelling, true)) return;
  Guard("a log listener", [&] { Written()(level, text); });
  isTelling = false;
}

}  // namespace engine
