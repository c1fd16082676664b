/*
 * Turns types and enum values into names, measures how far apart two spellings are, and words the
 * faults for misspelt ids and map legends. Enum names come from one text in which the compiler
 * spells many probed values, where an argument's place in the list gives its value. The search for
 * near names rests on EditDistance, and the comparison by words on WordsOf. The functions share no
 * state, so they can be called in any order.
 */
#include "engine/core/Names.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <ranges>

#include "engine/core/Respelling.h"

namespace engine {
namespace {

/// Splits "a, b<c, d>, (e)1" at the commas outside brackets.
std::vector<std::string_view> SplitArguments(std::string_view list) {
  std::vector<std::string_view> arguments;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == '<' || list[i] == '(') ++depth;
    if (list[i] == '>' || list[i] == ')') --depth;
    // A comma inside brackets belongs to its argument: in "a, b<c, d>" the depth is 1 at the
    // second comma, so only the first one splits.
    if (list[i] != ',' || depth != 0) continue;
    arguments.push_back(list.substr(start, i - start));
    // Arguments are parted by a comma and a space, so the next one starts two places on.
    start = i + 2;
  }
  arguments.push_back(list.substr(start));
  return arguments;
}

}  // namespace

// Fills the table of distances between prefixes row by row, keeping three rows of it. The last
// cell is the distance between the whole texts; against an empty text that is the other's length.
// Texts are compared byte by byte. A swapped pair is not edited again, so "ca" to "abc" costs 3.
std::size_t EditDistance(std::string_view from, std::string_view to) {
  const auto same = [](char one, char other) {
    return std::tolower(static_cast<unsigned char>(one)) == std::tolower(static_cast<unsigned char>(other));
  };
  // The rows for the prefixes of `from` one and two letters shorter, and the one being made.
  std::vector<std::size_t> previous(to.size() + 1), last(to.size() + 1), row(to.size() + 1);
  for (std::size_t j = 0; j < row.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= from.size(); ++i) {
    // Moves the rows on by one: `last` takes the row just made, `previous` the one before it. What
    // `row` still holds is overwritten in full below.
    previous = std::exchange(last, row);
    row[0] = i;
    for (std::size_t j = 1; j <= to.size(); ++j) {
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (same(from[i - 1], to[j - 1]) ? 0 : 1)});
      // For "teh" and "the" at i = 3 and j = 3, "eh" against "he" adds 1 to the 0 between "t" and
      // "t". The test of i also keeps `previous` from being read in the first pass, before it
      // holds a real row.
      if (i > 1 && j > 1 && same(from[i - 1], to[j - 2]) && same(from[i - 2], to[j - 1])) {
        row[j] = std::min(row[j], previous[j - 2] + 1);
      }
    }
  }
  return row.back();
}

// The demangler allocates its text with malloc, so free has to release it. When it fails it gives
// null, and the raw name is returned.
std::string QualifiedTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
  const std::string name = QualifiedTypeName(type);
  // The search goes backwards from the first '<', or from the end without one. Otherwise
  // "engine::Ref<ingame::Door>" would be cut inside its argument and come out as "Door>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::vector<Enumerator> detail::ParseEnumerators(std::string_view spelling) {
  // The spelling ends in "Values = <E::First, E::Second, (E)2, ...>]".
  const std::size_t start = spelling.find("Values = ") + std::string_view("Values = <").size();
  // The two characters left off the end are the bracket that closes the list and the "]".
  const auto arguments = SplitArguments(spelling.substr(start, spelling.size() - start - 2));

  std::vector<Enumerator> enumerators;
  for (int index = 0; index < std::ssize(arguments); ++index) {
    // Keeps what follows the last colon or parenthesis: "First" of "E::First", but "2" of "(E)2",
    // whose digit marks a value without a name. An argument with neither stays whole, since npos +
    // 1 is 0.
    const std::string_view name = arguments[index].substr(arguments[index].find_last_of(":)") + 1);
    const bool isName = std::isalpha(static_cast<unsigned char>(name.front())) != 0;
    // In an enum of one byte the larger probes wrap, so 256 spells the enumerator of 0 once more;
    // the first find, from the smaller probe, is kept. Skipped arguments still count in `index`,
    // or later names would get wrong values.
    if (isName && std::ranges::find(enumerators, name, &Enumerator::name) == enumerators.end()) {
      enumerators.push_back({std::string(name), ProbedValue(index)});
    }
  }
  return enumerators;
}

std::string detail::FindEnumName(const std::vector<Enumerator>& enumerators, std::int64_t value) {
  const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
  return found != enumerators.end() ? found->name : std::to_string(value);
}

namespace {

/// An id as its author means it, whatever its case and blanks: in lower case, without blanks, so that "Wood Panel"
/// and "WoodPanel" are two spellings of one id.
std::string Folded(std::string_view id) {
  std::string folded;
  for (const char c : id) {
    if (c != ' ') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return folded;
}

}  // namespace

bool AreRespellings(std::string_view one, std::string_view other) {
  return one != other && Folded(one) == Folded(other);
}

std::string HowRespelt(std::string_view name, std::string_view id) {
  const auto isBlank = [](unsigned char letter) { return std::isspace(letter) != 0; };
  std::string_view trimmed = name;
  std::size_t before = 0, after = 0;
  while (!trimmed.empty() && isBlank(trimmed.front())) trimmed.remove_prefix(1), ++before;
  while (!trimmed.empty() && isBlank(trimmed.back())) trimmed.remove_suffix(1), ++after;
  const auto sameLetter = [](unsigned char one, unsigned char other) {
    return std::tolower(one) == std::tolower(other);
  };
  // An id that is empty or has blanks at its own ends could not be told apart from the trimmed
  // name's blanks. Blanks within are compared as letters, so "Wood Panel" for "WoodPanel" gives an
  // empty text.
  if (name == id || id.empty() || isBlank(id.front()) || isBlank(id.back()) ||
      !std::ranges::equal(trimmed, id, sameLetter)) {
    return {};
  }
  const auto blanks = [](std::size_t count, std::string_view end) {
    return fmt::format("{} at its {}", count == 1 ? "a blank" : fmt::format("{} blanks", count), end);
  };
  std::string how;
  if (before > 0 && after > 0) {
    how = fmt::format("has {} and {}", blanks(before, "start"), blanks(after, "end"));
  } else if (before + after > 0) {
    how = "has " + blanks(before + after, before > 0 ? "start" : "end");
  }
  // Here `how` cannot be empty: the name differs from the id, so blanks must have been trimmed to
  // make the two equal.
  if (trimmed == id) return how;
  return how.empty() ? fmt::format("differs only in case from \"{}\"", id)
                     : fmt::format("{} and differs in case from \"{}\"", how, id);
}

bool AreOneSlipApart(std::string_view one, std::string_view other) {
  return one != other && EditDistance(one, other) <= 1;
}

std::vector<std::string> Nearest(std::string_view name, const std::vector<std::string>& known) {
  std::vector<std::pair<std::size_t, std::string>> ranked;
  // Longer names may be further off: 12 bytes allow 4 edits, while anything below 9 allows 2.
  const std::size_t farthest = std::max<std::size_t>(2, name.size() / 3);
  for (const std::string& id : known) {
    // A name is not its own nearest: where it is among the known ones, as a misspelt key in its own table, the others
    // are what it may have been meant as.
    if (id == name) continue;
    if (const std::size_t distance = EditDistance(name, id); distance <= farthest) ranked.emplace_back(distance, id);
  }
  // Being stable, the sort leaves names of equal distance in the order of `known`, so the same
  // list gives the same suggestions.
  std::ranges::stable_sort(ranked, {}, &std::pair<std::size_t, std::string>::first);
  // A name that the list holds twice, as two objects of one name, is one candidate.
  std::vector<std::string> nearest;
  for (const auto& [distance, id] : ranked) {
    if (nearest.size() < 3 && std::ranges::find(nearest, id) == nearest.end()) nearest.push_back(id);
  }
  return nearest;
}

std::vector<std::string> CharactersOf(std::string_view row) {
  std::vector<std::string> characters;
  for (const char byte : row) {
    // In UTF-8 the bytes after a character's first have 10 as their top bits: 'é' is 0xC3 0xA9,
    // and 0xA9 joins the 0xC3 before it. Such a byte at the very start has nothing to join and
    // becomes an entry of its own.
    const bool continues = (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
    if (continues && !characters.empty()) {
      characters.back() += byte;
    } else {
      characters.emplace_back(1, byte);
    }
  }
  return characters;
}

std::string LegendKeyFault(std::string_view key) {
  const std::size_t length = CharactersOf(key).size();
  if (length == 1) return {};
  return fmt::format("a key of the legend is one character of the rows, and \"{}\" is {}, so no cell matches it", key,
                     length == 0 ? "none" : fmt::format("{} characters", length));
}

std::string LegendLacks(std::string_view character, const std::vector<std::string>& legend) {
  std::string otherCase(character);
  for (char& letter : otherCase) {
    const auto code = static_cast<unsigned char>(letter);
    letter = static_cast<char>(std::isupper(code) ? std::tolower(code) : std::toupper(code));
  }
  // A character without case, such as '#', comes out of the loop unchanged and must not be offered
  // as its own nearest.
  if (otherCase != character && std::ranges::find(legend, otherCase) != legend.end()) {
    return fmt::format("the legend has no '{}'; the nearest is '{}'", character, otherCase);
  }
  std::vector<std::string> quoted;
  for (const std::string& entry : legend) quoted.push_back(fmt::format("'{}'", entry));
  return fmt::format("the legend has no '{}'; it has: {}", character, fmt::join(quoted, ", "));
}

std::vector<std::string> WordsOf(std::string_view text) {
  // The last entry is the word being built. It may be empty, so a run of separators opens only one
  // new word, and an empty one left at the end is dropped.
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto letter = static_cast<unsigned char>(text[i]);
    if (!std::isalnum(letter)) {
      if (!words.back().empty()) words.emplace_back();
      continue;
    }
    // Only a capital right after a small letter splits: "AntiAir" gives "anti" and "air", but
    // "HTTPServer" stays one word.
    const bool startsAWord = std::isupper(letter) && i > 0 && std::islower(static_cast<unsigned char>(text[i - 1]));
    if (startsAWord && !words.back().empty()) words.emplace_back();
    words.back() += static_cast<char>(std::tolower(letter));
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

int WordsOfNameIn(std::string_view name, std::string_view id) {
  const std::vector<std::string> ofId = WordsOf(id);
  // An id written in one word, "dailychest", has the longer words that it is made of.
  const auto isIn = [&](const std::string& word) {
    return std::ranges::any_of(ofId, [&](const std::string& idWord) {
      return idWord == word ||
             (word.size() >= 4 && idWord.size() > word.size() && idWord.find(word) != std::string::npos);
    });
  };
  return static_cast<int>(std::ranges::count_if(WordsOf(name), isIn));
}

int HowWellNameSays(std::string_view name, std::string_view id) {
  // For the name "AntiAir Tower" and the id "blueprint-anti-air-tower", 3 of the id's 4 words are
  // found, so 1 is lacking and the result is 3 - 1 = 2. It is negative when more is lacking than
  // shared.
  const int lacking = static_cast<int>(WordsOf(id).size()) - WordsOfNameIn(id, name);
  return WordsOfNameIn(name, id) - lacking;
}

}  // namespace engine
