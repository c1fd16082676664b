/*
 * Holds the registry of script commands and turns a script's words into typed values. Each command
 * adds itself at program start, and is later found by the first word of its usage. While it runs
 * it draws its arguments from the front of the word list, so the order of the reads is the order
 * in the script.
 */
#include "support/Command.h"

#include <charconv>

#include "engine/render/Screen.h"
#include "support/Inspection.h"

namespace playtest {
namespace {

template <class T>
std::optional<T> ToNumber(std::string_view text) {
  // The whole text must be used up, so "12abc" and "" give nothing. The finite check is needed
  // because `from_chars` also accepts "inf" and "nan".
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// The map is a local static because commands register during start-up from several files, whose
// order isn't fixed. Its keys are views into the usage texts, which must therefore outlive it.
std::map<std::string_view, Command>& CommandsByName() {
  static std::map<std::string_view, Command> commands;
  return commands;
}

}  // namespace

std::string Arguments::Word() {
  if (!HasMore()) throw Failure("an argument is missing");
  std::string word = _words.front();
  _words = _words.subspan(1);
  return word;
}

float Arguments::Number() {
  const std::string word = Word();
  if (const auto number = ToNumber<float>(word)) return *number;
  throw Failure("\"{}\" is not a number", word);
}

bool Arguments::Switch() {
  const std::string word = Word();
  if (word != "on" && word != "off") throw Failure("\"{}\" is neither on nor off", word);
  return word == "on";
}

TimeSpan Arguments::Duration() {
  static const std::map<std::string, double> SecondsPerUnit{{"", 1}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};
  const std::string word = Word();
  for (const auto& [unit, seconds] : SecondsPerUnit) {
    // Every word ends with the empty unit, which is tried first. For "15m" it leaves "15m", which
    // is no number, so the loop goes on to "m" and gets 15 * 60 = 900 seconds.
    if (!word.ends_with(unit)) continue;
    if (const auto count = ToNumber<double>(word.substr(0, word.size() - unit.size()))) {
      return FromSeconds(*count * seconds);
    }
  }
  throw Failure("\"{}\" is not a duration such as 90, 15m, 2h or 1d", word);
}

Vec2 Arguments::Point() {
  if (!HasMore() || !ToNumber<float>(_words.front())) return ScreenBounds(GetVisible(Word())).Center();
  const float x = Number();
  const float y = Number();
  if (!Rect{Vec2(0.f), Vec2(1.f)}.Contains({x, y})) throw Failure("a point is two fractions between 0 and 1");
  // Scripts measure y from the top, the screen from the bottom: "0.5 0.25" on a 400 by 800 screen
  // gives (200, 600).
  return Vec2(x, 1.f - y) * Screen::Size();
}

glm::ivec2 ParseSize(std::string_view text) {
  constexpr int LongestSide = 8192;
  // Without an "x", `cross + 1` wraps to 0, so the second `substr` stays in range and the check
  // below refuses the text. A side that doesn't parse counts as 0 and is refused too.
  const std::size_t cross = text.find('x');
  const glm::ivec2 size(ToNumber<int>(text.substr(0, cross)).value_or(0),
                        ToNumber<int>(text.substr(cross + 1)).value_or(0));
  if (cross == text.npos || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestSide) {
    throw Failure("\"{}\" is not a size such as 540x960", text);
  }
  return size;
}

DateTime ParseDate(std::string_view text) {
  if (const auto date = DateTime::Parse(text)) return *date;
  throw Failure("\"{}\" is not a date such as 2026-01-05T12:00:00Z", text);
}

void Commands::Add(const Command& command) {
  const std::string_view name = command.usage.substr(0, command.usage.find(' '));
  if (!CommandsByName().emplace(name, command).second) throw Failure("two commands are called {}", name);
}

const Command* Commands::Find(std::string_view name) {
  const auto found = CommandsByName().find(name);
  return found != CommandsByName().end() ? &found->second : nullptr;
}

std::string Commands::Help() {
  std::string help;
  for (const auto& [name, command] : CommandsByName()) help += fmt::format("  {:<34}{}\n", command.usage, command.help);
  return help;
}

}  // namespace playtest
