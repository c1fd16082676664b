#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// One command of a script.
struct ScriptLine {
  std::string place;  ///< "file:line"
  std::string text;
  std::vector<std::string> words;
};

/// A play script, with its includes put in place. Faults are thrown as `Failure`, naming the file and the line.
struct Script {
  /// The words of a leading `options` line.
  std::vector<std::string> options;
  std::vector<ScriptLine> lines;

  /// "-" reads standard input.
  static Script Load(const std::filesystem::path& file);
  /// Includes are looked for beside `file`.
  static Script Parse(std::istream& text, const std::filesystem::path& file);
};

/// Splits at blanks, keeps what is in double quotes together, and stops at a word that begins with #.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace playtest
