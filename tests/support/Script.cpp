/*
 * Reads a script into a flat list of commands, each with its file and line number for error
 * messages, plus the options at its top. Load picks a file or standard input, and Parse hands the
 * text to Append. Append and Include call each other, so an included file's commands land where
 * its include line stood.
 */
#include "support/Script.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "support/Failure.h"

namespace playtest {
namespace {

// Circles are caught by depth alone: the script itself is at 0, and an include line in a file at
// depth 16 fails.
constexpr int DeepestInclude = 16;

void Append(Script& script, std::istream& text, const std::filesystem::path& file, int depth);

void Include(Script& script, const ScriptLine& line, const std::filesystem::path& folder, int depth) {
  if (line.words.size() != 2) throw Failure("{}: usage: include FILE", line.place);
  if (depth == DeepestInclude) throw Failure("{}: the includes go round in a circle", line.place);

  // Relative to the including file: "c.txt" named in "a/b.txt" is read from "a/c.txt".
  const std::filesystem::path file = folder / line.words[1];
  std::ifstream text(file);
  if (!text) throw Failure("{}: can't read {}", line.place, file.string());
  Append(script, text, file, depth + 1);
}

void Append(Script& script, std::istream& text, const std::filesystem::path& file, int depth) {
  ScriptLine line;
  for (int number = 1; std::getline(text, line.text); ++number) {
    line.place = fmt::format("{}:{}", file.string(), number);
    try {
      line.words = SplitWords(line.text);
    } catch (const Failure& failure) {
      throw Failure("{}: {}", line.place, failure.what());
    }

    if (line.words.empty()) continue;
    if (line.words[0] == "include") {
      Include(script, line, file.parent_path(), depth);
    } else if (line.words[0] != "options") {
      script.lines.push_back(line);
    } else if (depth == 0) {
      // Options in an included file are skipped, but commands that an earlier include brought in
      // count here.
      if (!script.lines.empty()) throw Failure("{}: options must come before the first command", line.place);
      script.options.insert(script.options.end(), line.words.begin() + 1, line.words.end());
    }
  }
}

}  // namespace

Script Script::Load(const std::filesystem::path& file) {
  if (file == "-") return Parse(std::cin, "stdin");
  std::ifstream text(file);
  // On Linux, a directory can open as a stream and fail just on reading, so it is tested
  // separately.
  if (!text || std::filesystem::is_directory(file)) throw Failure("can't read {}", file.string());
  return Parse(text, file);
}

Script Script::Parse(std::istream& text, const std::filesystem::path& file) {
  Script script;
  Append(script, text, file, 0);
  return script;
}

// Quotes keep blanks within a word. A # starts a comment just where a word would begin, so
// "Card#2" stays whole.
std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream rest{std::string(line)};
  while (!(rest >> std::ws).eof() && rest.peek() != '#') {
    if (!(rest >> std::quoted(words.emplace_back()))) throw Failure("a quote is not closed");
  }
  return words;
}

}  // namespace playtest
