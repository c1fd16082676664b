#pragma once

#include "support/Harness.h"

/// Adds a command to play scripts, from any file of tests/support/. Its body sees `game` and `arguments`:
///
///     PLAY_COMMAND("wait SECONDS", "lets frames pass") { game.Wait(arguments.Number()); }
///
/// The usage's first word is the command's name.
#define PLAY_COMMAND(usage, help)                                                                 \
  static void ENGINE_JOIN(CommandAtLine, __LINE__)(::playtest::Harness&, ::playtest::Arguments&); \
  RUN_AT_START(::playtest::Commands::Add({usage, help, ENGINE_JOIN(CommandAtLine, __LINE__)}));   \
  static void ENGINE_JOIN(CommandAtLine, __LINE__)([[maybe_unused]] ::playtest::Harness & game,   \
                                                   [[maybe_unused]] ::playtest::Arguments & arguments)

namespace playtest {

/// The words after a command's name, taken one by one. A missing or malformed one is a `Failure`.
class Arguments {
 public:
  explicit Arguments(std::span<const std::string> words) : _words(words) {}

  bool HasMore() const { return !_words.empty(); }

  std::string Word();
  float Number();
  float NumberOr(float fallback) { return HasMore() ? Number() : fallback; }
  /// "on" or "off".
  bool Switch();
  /// Seconds, or a number with one of the units s, m, h and d.
  TimeSpan Duration();
  /// A visible object's centre, or two fractions of the screen from its upper left corner.
  Vec2 Point();

 private:
  std::span<const std::string> _words;
};

/// These throw `Failure`. A size is "540x960", a date ISO 8601.
glm::ivec2 ParseSize(std::string_view text);
DateTime ParseDate(std::string_view text);

struct Command {
  std::string_view usage;
  std::string_view help;
  void (*run)(Harness& game, Arguments& arguments);
};

namespace Commands {

void Add(const Command& command);
const Command* Find(std::string_view name);
/// One line for each command, by name.
std::string Help();

}  // namespace Commands
}  // namespace playtest
