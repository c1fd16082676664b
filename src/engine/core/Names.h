#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// A type's name with its namespaces: "ingame::CameraService".
std::string QualifiedTypeName(const std::type_info& type);

/// A type's name without them: "CameraService".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

/// Edits that turn one text into the other, where a change of case costs nothing and two neighbours swapped, the slip
/// of a hand, cost one edit as a letter dropped or changed does.
std::size_t EditDistance(std::string_view from, std::string_view to);

/// The names that are closest to a misspelt one, nearest first: at most three, each once, and never the name itself. A
/// change of case costs nothing, and a letter dropped, added, changed or swapped with its neighbour costs one.
std::vector<std::string> Nearest(std::string_view name, const std::vector<std::string>& known);

/// Whether two names are one slip of the hand apart: a letter dropped, added, changed or swapped with its neighbour,
/// or only case. Of a name that is asked for and one such that is given and nothing asks for, the given one is the
/// slip.
bool AreOneSlipApart(std::string_view one, std::string_view other);

/// The characters of a map's row, each a UTF-8 code point: a letter such as 'é' is one column, as an editor shows it.
std::vector<std::string> CharactersOf(std::string_view row);

/// The fault of a key of a map's legend that is not one character, which no cell of the rows could match; empty for one
/// that is.
std::string LegendKeyFault(std::string_view key);

/// The fault of a map's character that its legend lacks: "the legend has no 'i'", then the same letter in the other
/// case as the nearest, where the legend has it, or else the characters that it has.
std::string LegendLacks(std::string_view character, const std::vector<std::string>& legend);

/// The same for a legend that maps each character to what it stands for.
template <class Legend>
  requires requires { typename Legend::mapped_type; }
std::string LegendLacks(std::string_view character, const Legend& legend) {
  std::vector<std::string> characters;
  for (const auto& entry : legend) characters.emplace_back(entry.first);
  return LegendLacks(character, characters);
}

/// The words of a name or an id, in lower case, split at what is not a letter or a digit and where a capital follows a
/// small letter: "blueprint-anti-air-tower" and "UpgradeCurrency AntiAir Tower" have "anti", "air" and "tower" in
/// common.
std::vector<std::string> WordsOf(std::string_view text);

/// How many of the words of a name the id has; one of four letters or more may be part of an id's word.
int WordsOfNameIn(std::string_view name, std::string_view id);

/// How well a name says what an id is: the words of the name that the id has, less the id's words that it lacks. Of
/// two assets that give one id, the one whose name says it less is the one that was changed.
int HowWellNameSays(std::string_view name, std::string_view id);

/// One named value of an enum.
struct Enumerator {
  std::string name;
  std::int64_t value = 0;
};

namespace detail {
inline constexpr int ProbedValues = 152;

/// The values whose names are looked for: -1 to 127, then the single bits that flags use.
constexpr std::int64_t ProbedValue(int index) { return index <= 128 ? index - 1 : std::int64_t{1} << (index - 122); }

template <auto... Values>
const char* SpellValues() {
  return __PRETTY_FUNCTION__;
}

std::vector<Enumerator> ParseEnumerators(std::string_view spelling);
std::string FindEnumName(const std::vector<Enumerator>& enumerators, std::int64_t value);
}  // namespace detail

/// The members of an `enum class`, in rising order. They are read from how the compiler spells template arguments,
/// so an enum needs no list beside its definition.
template <class E>
const std::vector<Enumerator>& Enumerators() {
  static const auto enumerators = []<int... Index>(std::integer_sequence<int, Index...>) {
    return detail::ParseEnumerators(detail::SpellValues<static_cast<E>(detail::ProbedValue(Index))...>());
  }(std::make_integer_sequence<int, detail::ProbedValues>{});
  return enumerators;
}

/// The name of an enum's value, or its number when it has none.
template <class E>
std::string EnumName(E value) {
  return detail::FindEnumName(Enumerators<E>(), static_cast<std::int64_t>(value));
}

template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const Enumerator& enumerator : Enumerators<E>()) values.push_back(static_cast<E>(enumerator.value));
  return values;
}

}  // namespace engine
