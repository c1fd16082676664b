#include "engine/text/Localization.h"

#include <charconv>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "engine/assets/Assets.h"
#include "engine/assets/Documents.h"
#include "engine/core/Log.h"
#include "engine/core/Respelling.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace engine {
namespace {

constexpr const char* BaseLanguage = "en";
constexpr const char* VariablesFile = "text/variables.json";

using StringTable = std::map<std::string, std::string, std::less<>>;

/// A global variable whose value is written in the variables file.
class ConstantVariable final : public Variable {
 public:
  explicit ConstantVariable(FormatValue value) : _value(std::move(value)) {}
  std::optional<FormatValue> Formatted() const override { return _value; }

 private:
  FormatValue _value;
};

std::string& CurrentLanguage() {
  static std::string language = BaseLanguage;
  return language;
}

/// Hands each member of a JSON file to `read`, and puts the file and the member in front of any fault. The fault is
/// the table's, once, whichever text asked for it; one that another file's member already holds, as the variables
/// file's that a text's placeholder led to, stays that file's.
void ReadMembers(const std::string& file, const std::function<void(const std::string&, const Json&)>& read) {
  std::string place = file;
  try {
    const Json json = Json::Parse(Assets::ReadFile(file));
    for (const auto& [key, value] : json.AsObject()) {
      place = file + ": " + key;
      read(key, value);
    }
  } catch (const LocatedError& error) {
    if (!error.place.empty()) throw;
    throw LocatedError(place, error.what());
  } catch (const std::runtime_error& error) {
    throw LocatedError(place, error.what());
  }
}

StringTable LoadTable(const std::string& path) {
  std::vector<std::string> files = Assets::ListFiles(path);
  if (Assets::FindFile(path + ".json")) files.push_back(path + ".json");

  StringTable table;
  for (const std::string& file : files) {
    ReadMembers(file, [&](const std::string& key, const Json& text) {
      const auto entry = table.emplace(key, text.AsString()).first;
      if (entry->second != text.AsString()) throw ContentError("another file of this table gives it a different text");
    });
  }
  return table;
}

const StringTable& TableIn(std::string_view language, std::string_view tableName) {
  static std::map<std::string, StringTable> tables;
  const std::string path = fmt::format("text/{}/{}", language, tableName);
  auto table = tables.find(path);
  if (table == tables.end()) table = tables.emplace(path, LoadTable(path)).first;
  return table->second;
}

const std::string* FindIn(std::string_view language, std::string_view tableName, std::string_view key) {
  const StringTable& table = TableIn(language, tableName);
  const auto entry = table.find(key);
  return entry != table.end() ? &entry->second : nullptr;
}

/// The global variables that the code sets or reads, by their dotted paths.
std::set<std::string, std::less<>>& VariablesOfTheCode() {
  static std::set<std::string, std::less<>> paths;
  return paths;
}

/// An object is a group, a number a variable of its kind, and a text names a table entry. A fault is told at the
/// variable's dotted `path`.
std::shared_ptr<Variable> ReadVariable(const Json& json, const std::string& path) {
  const std::string place = fmt::format("{}: {}", VariablesFile, path);
  if (!json.IsNumber() && VariablesOfTheCode().contains(path)) {
    throw LocatedError(place, fmt::format("expected a number, which the game sets the variable {{{}}} to, found {:.40}",
                                          path, json.Dump()));
  }
  if (json.IsString()) {
    if (json.AsString().find('/') == std::string::npos) {
      throw LocatedError(place, fmt::format("expected a number or a text's Table/KEY, found {:.40}", json.Dump()));
    }
    return std::make_shared<LocalizedVariable>(LocalizedString::Parse(json.AsString()));
  }
  if (json.IsNumber()) {
    if (json.AsFloat() != std::trunc(json.AsFloat())) return std::make_shared<FloatVariable>(json.AsFloat());
    return std::make_shared<IntVariable>(TruncateToInt(json.AsFloat()));
  }
  if (!json.IsObject()) {
    throw LocatedError(
        place,
        fmt::format("expected a number, a text's table and entry, or a group of them, found {:.40}", json.Dump()));
  }
  auto group = std::make_shared<VariableGroup>();
  for (const auto& [name, member] : json.AsObject()) group->Set(name, ReadVariable(member, path + "." + name));
  return group;
}

VariableGroup LoadGlobals() {
  VariableGroup globals;
  if (Assets::FindFile(VariablesFile)) {
    ReadMembers(VariablesFile,
                [&](const std::string& name, const Json& json) { globals.Set(name, ReadVariable(json, name)); });
  }
  return globals;
}

std::set<std::pair<std::string, std::string>>& EntriesOfTheCode() {
  static std::set<std::pair<std::string, std::string>> entries;
  return entries;
}

/// The entries that content fields name, besides the variables file.
std::set<std::pair<std::string, std::string>>& EntriesOfFields() {
  static std::set<std::pair<std::string, std::string>> entries;
  return entries;
}

std::set<std::string>& NamesFilledByCode() {
  static std::set<std::string> names;
  return names;
}

/// The global variables that the code sets, which every Text shows.
std::set<std::string>& GlobalsFilledByCode() {
  static std::set<std::string> names;
  return names;
}

/// Whether `known`, a name or a group's "wallet.", fills the placeholder `name`.
bool FillsName(const std::string& known, std::string_view name) {
  return known.ends_with('.') ? name.starts_with(known) && name.size() > known.size() : name == known;
}

/// A field that names an entry that its table lacks, where the table has one other spelling of it, of case or blanks
/// or one slip of the hand:
/// whichever of the two is the slip is told once all has loaded. With the texts written beside the field, as the id of
/// the requirement that it describes, which may say which spelling is meant.
struct RespeltEntry {
  std::string table, key, respelling, place, nearest;
  std::vector<std::string> beside;
};

std::vector<RespeltEntry>& RespeltEntries() {
  static std::vector<RespeltEntry> entries;
  return entries;
}

/// A field's entry that its table lacks and one other table holds, with the file that holds it, and whether its own
/// table has no file left.
struct MovedEntry {
  std::string table, key, holder, place, nearest;
  bool isTableGone = false;
};

std::vector<MovedEntry>& MovedEntries() {
  static std::vector<MovedEntry> entries;
  return entries;
}

/// Where the code shows an entry with so many values by position and how many of them it must show, with the first
/// place that named it.
using PositionalUses = std::map<std::tuple<std::string, std::string, std::size_t, std::size_t>, std::string>;

PositionalUses& UsesByPosition() {
  static PositionalUses uses;
  return uses;
}

/// Every place that names an entry for each of those uses.
std::map<PositionalUses::key_type, std::set<std::string>>& PlacesByPosition() {
  static std::map<PositionalUses::key_type, std::set<std::string>> places;
  return places;
}

/// Where the code fills an entry with these names alone, with the first place that named it.
using NamedUses = std::map<std::tuple<std::string, std::string, std::vector<std::string>>, std::string>;

NamedUses& UsesByName() {
  static NamedUses uses;
  return uses;
}

/// The position that a placeholder's name gives, "0" of {0}, if it is one.
std::optional<std::size_t> PositionOf(std::string_view name) {
  if (name.empty() || !std::ranges::all_of(name, [](unsigned char letter) { return std::isdigit(letter); })) {
    return std::nullopt;
  }
  std::size_t position = 0;
  if (std::from_chars(name.data(), name.data() + name.size(), position).ec != std::errc())
    return std::numeric_limits<std::size_t>::max();
  return position;
}

/// The names that the code fills in a text: those of `filled` ("wallet." for every variable of the group), the global
/// variables and the first `positions` arguments, or any when that is not known.
struct Filled {
  std::vector<std::string> names;
  std::optional<std::size_t> positions;
  /// How many of the arguments, from {0}, a text must show.
  std::size_t shown = 0;
  /// Where content names the text, if the code shows it as a field.
  std::string user;
  /// Whether it is a Text's own string, which shows the global variables that the code sets too, and whose `names` are
  /// those that the components which reach it fill.
  bool isTextsOwn = false;

  bool Fills(std::string_view name) const {
    if (const auto position = PositionOf(name)) return !positions || *position < *positions;
    // A group of variables, as {level}, shows nothing: only its members are values.
    if (const auto global = Localization::Globals().Find(name))
      return !dynamic_cast<const VariableGroup*>(global.get());
    if (VariablesOfTheCode().contains(name)) return true;
    const auto fills = [&](const std::string& known) { return FillsName(known, name); };
    if (isTextsOwn && std::ranges::any_of(GlobalsFilledByCode(), fills)) return true;
    return std::ranges::any_of(names, fills);
  }

  /// The names, with a group's written "wallet.*".
  std::vector<std::string> Known() const {
    std::vector<std::string> known;
    for (const std::string& name : names) known.push_back(name.ends_with('.') ? name + "*" : name);
    return known;
  }

  /// What fills the text, for a message.
  std::string Describe() const {
    const std::string shownBy = user.empty() ? "" : fmt::format(", where {} names it", user);
    if (!positions) {
      return fmt::format("a text names its arguments by position, as {{0}}, the variables of {}, and {}", VariablesFile,
                         fmt::join(Known(), ", "));
    }
    std::vector<std::string> passed;
    for (std::size_t position = 0; position < *positions; ++position) passed.push_back(fmt::format("{{{}}}", position));
    if (!names.empty()) {
      std::vector<std::string> values = passed;
      values.insert(values.end(), names.begin(), names.end());
      return fmt::format("the game fills this text with {} and the variables of {}{}", fmt::join(values, ", "),
                         VariablesFile, shownBy);
    }
    if (*positions == 0) {
      return fmt::format("the game shows this text with no values but the variables of {}{}", VariablesFile, shownBy);
    }
    return fmt::format("the game fills this text with {} value{}, {}, and the variables of {}{}", *positions,
                       *positions == 1 ? "" : "s", fmt::join(passed, " and "), VariablesFile, shownBy);
  }

  /// The same, for a Text's own string that names a value by position past those that it is shown with.
  std::string DescribeBesidesNames() const {
    const std::string shownBy = user.empty() ? "" : fmt::format(", where {} names it", user);
    std::vector<std::string> passed;
    for (std::size_t position = 0; position < *positions; ++position) passed.push_back(fmt::format("{{{}}}", position));
    if (passed.empty()) {
      return fmt::format(
          "the game shows this text with no values by position, only names that its code fills and the "
          "variables of {}{}",
          VariablesFile, shownBy);
    }
    return fmt::format(
        "the game shows this text with {} value{} by position, {}, besides names that its code fills "
        "and the variables of {}{}",
        *positions, *positions == 1 ? "" : "s", fmt::join(passed, " and "), VariablesFile, shownBy);
  }
};

void CheckPlaceholders(const std::string& text, const Filled& filled) {
  std::vector<std::string> unknown;
  std::set<std::string, std::less<>> named;
  if (const auto fault = ParsePlaceholders(text, [&](const Placeholder& placeholder) {
        named.emplace(placeholder.name);
        if (!filled.Fills(placeholder.name)) unknown.emplace_back(placeholder.name);
      })) {
    throw ContentError(*fault);
  }
  // "{{" and "}}" show one brace each, so that "{{level.current_wave}}" shows the name as it stands where the author
  // almost surely meant its value.
  for (std::size_t start = text.find_first_of("{}"); start != std::string::npos;
       start = text.find_first_of("{}", start)) {
    if (text[start] == '}') {
      start += 2;
      continue;
    }
    if (text.compare(start, 2, "{{") != 0) {
      start = text.find('}', start);
      if (start == std::string::npos) break;
      ++start;
      continue;
    }
    const std::size_t close = text.find_first_of("{}", start + 2);
    if (close != std::string::npos && close > start + 2 && text.compare(close, 2, "}}") == 0) {
      const std::string_view inside = std::string_view(text).substr(start + 2, close - start - 2);
      const std::string_view name = inside.substr(0, inside.find(':'));
      if (!name.empty() && filled.Fills(name)) {
        throw ContentError(
            fmt::format("\"{{{{{}}}}}\": the doubled braces show {{{}}} as it stands, not the value that fills it; "
                        "write it with one brace on each side",
                        inside, inside));
      }
    }
    start += 2;
  }
  if (!unknown.empty()) {
    if (const auto group = Localization::Globals().Find<VariableGroup>(unknown.front())) {
      std::vector<std::string> members;
      for (const auto& [name, member] : group->Members()) members.push_back(unknown.front() + "." + name);
      throw ContentError(
          fmt::format("{{{}}} is a group of the variables of {}, which shows nothing; a text names one "
                      "of its members: {}",
                      unknown.front(), VariablesFile, fmt::join(members, ", ")));
    }
    const std::vector<std::string> nearest = Nearest(unknown.front(), filled.Known());
    const bool isByPosition = PositionOf(unknown.front()).has_value();
    throw ContentError(
        fmt::format("nothing fills the placeholder {{{}}}: {}{}{}", unknown.front(),
                    filled.isTextsOwn && isByPosition ? filled.DescribeBesidesNames() : filled.Describe(),
                    nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", ")));
  }
  // A text may leave out a value on purpose ("Open {icon}"), but one that names a placeholder twice, as it is written,
  // while it leaves out a value that the game fills it with, wrote the second over that value.
  if (filled.positions) {
    std::set<std::pair<std::string_view, std::string_view>> seen;
    std::optional<std::string> twice;
    ParsePlaceholders(text, [&](const Placeholder& placeholder) {
      if (!seen.emplace(placeholder.name, placeholder.pattern).second && !twice) {
        twice = placeholder.pattern.empty() ? std::string(placeholder.name)
                                            : fmt::format("{}:{}", placeholder.name, placeholder.pattern);
      }
    });
    std::vector<std::string> leftOut;
    for (std::size_t position = 0; position < *filled.positions; ++position) {
      if (!named.contains(std::to_string(position))) leftOut.push_back(fmt::format("{{{}}}", position));
    }
    for (const std::string& name : filled.names) {
      if (!name.ends_with('.') && !named.contains(name)) leftOut.push_back(fmt::format("{{{}}}", name));
    }
    if (twice && !leftOut.empty()) {
      throw ContentError(
          fmt::format("the text names {{{}}} twice and leaves out {}, which the game fills it with too: {}", *twice,
                      fmt::join(leftOut, " and "), filled.Describe()));
    }
  }
  for (std::size_t position = 0; position < filled.shown; ++position) {
    if (!named.contains(std::to_string(position))) {
      throw ContentError(fmt::format("the text leaves out {{{}}}, the value that it is there to show: {}", position,
                                     filled.Describe()));
    }
  }
}

/// "text/en/UI" for text/en/UI.json and every file below text/en/UI/.
std::string TableOf(const std::string& file) {
  const std::size_t tableStart = file.find('/', std::string_view("text/").size()) + 1;
  return file.substr(0, file.find_first_of("/.", tableStart));
}

/// A value is shown at {0}, never at a conversion such as "%d", "%s" or "%.1f", which would show as written. A plain
/// "%", as in "+5% speed" or "50%", is a per cent sign.
void CheckNoConversions(const std::string& text) {
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (std::size_t start = text.find('%'); start != std::string::npos; start = text.find('%', start + 1)) {
    std::size_t at = text.find_first_not_of("-+0#", start + 1);
    at = std::min(text.find_first_not_of("0123456789", at), text.size());
    if (at < text.size() && text[at] == '.') at = std::min(text.find_first_not_of("0123456789", at + 1), text.size());
    at = std::min(text.find_first_not_of("hlz", at), text.size());
    if (at >= text.size() || std::string_view("diufFeEgGxXosc").find(text[at]) == std::string_view::npos) continue;
    if (at + 1 < text.size() && isLetter(text[at + 1])) continue;
    throw ContentError(
        fmt::format("\"{}\" is a conversion that the game never fills and shows as written; a text "
                    "shows its values at {{0}}, {{1}}, ...",
                    text.substr(start, at + 1 - start)));
  }
}

void CheckText(const std::string& text) {
  // Every text of the tables is shown somewhere, and one of blanks would show nothing there.
  if (text.find_first_not_of(" \t\n") == std::string::npos) {
    throw ContentError("the text is empty, so nothing would show where the game shows it");
  }
  CheckPlaceholders(text, {{NamesFilledByCode().begin(), NamesFilledByCode().end()}});
  CheckNoConversions(text);
  CheckMarkup(text);
  // An icon whose name is a placeholder is known only when the text is shown.
  if (text.find("<icon={") != std::string::npos) return;
  for (const TextSymbol& symbol : ParseMarkup(text)) {
    if (symbol.character >= U' ' && !Font::Get(FontWeight::Black).HasGlyph(symbol.character)) {
      throw ContentError(fmt::format("the font has no character U+{:04X}", static_cast<unsigned>(symbol.character)));
    }
  }
}

/// Hands `check` the entry as it is written in each language, with its file and key in front of a fault.
void ForEachWritten(const std::string& table, const std::string& entryKey,
                    const std::function<void(const std::string& written)>& check) {
  for (const std::string& file : Assets::ListFiles("text")) {
    if (file == VariablesFile || !TableOf(file).ends_with("/" + table)) continue;
    ReadMembers(file, [&](const std::string& key, const Json& entry) {
      if (key == entryKey) check(entry.AsString());
    });
  }
}

/// Refuses the entry in each language, by its file and key, where it names a placeholder that the code does not fill.
void CheckEntry(const std::string& table, const std::string& entryKey, const Filled& filled) {
  try {
    ForEachWritten(table, entryKey, [&](const std::string& written) {
      // What every text is refused for is said once, by the check of all texts.
      try {
        CheckText(written);
      } catch (const ContentError&) {
        return;
      }
      CheckPlaceholders(written, filled);
    });
  } catch (const LocatedError&) {
    throw;
  } catch (const ContentError& error) {
    throw LocatedError(error.what());
  }
}

/// Whether the entry fits a use of it, in each language.
bool Fits(const std::string& table, const std::string& key, const Filled& use) {
  try {
    CheckEntry(table, key, use);
    return true;
  } catch (const ContentError&) {
    return false;
  }
}

/// Whether the game shows an entry elsewhere than through a variable, by a field or by the code, and every shape that
/// is known of those uses fits it.
bool IsShownElsewhereAsWritten(const std::string& table, const std::string& key) {
  bool isShown = EntriesOfFields().contains({table, key}) || EntriesOfTheCode().contains({table, key});
  for (const auto& [use, user] : UsesByPosition()) {
    const auto& [useTable, useKey, count, shown] = use;
    if (useTable != table || useKey != key) continue;
    if (!Fits(table, key, {.positions = count, .shown = shown, .user = user})) return false;
    isShown = true;
  }
  return isShown;
}

/// Every use of an entry whose values the code declares, by position or by name, with what fills it there.
std::vector<std::tuple<std::string, std::string, Filled>> DeclaredUses() {
  std::vector<std::tuple<std::string, std::string, Filled>> uses;
  for (const auto& [use, user] : UsesByPosition()) {
    const auto& [table, key, count, shown] = use;
    uses.emplace_back(table, key, Filled{.positions = count, .shown = shown, .user = user});
  }
  for (const auto& [use, user] : UsesByName()) {
    const auto& [table, key, names] = use;
    uses.emplace_back(table, key, Filled{.names = names, .positions = 0, .user = user});
  }
  return uses;
}

std::vector<std::vector<Localization::UseShownWithValues> (*)()>& UsesShownWithValues() {
  static std::vector<std::vector<Localization::UseShownWithValues> (*)()> givers;
  return givers;
}

/// Where an entry that does not fit one use of it fits another that declares its values, the entry is right as it is
/// written and the field that names it for this use names a text of another shape: it is told there, once. So is a
/// field, the only one that names the entry for its values by position, where the entry fits a use that a check of its
/// own declares, as a Text's string; where more fields name it so, the entry is told. A Text's string, which its
/// components fill with names, shows the entry in another shape only where this one, given those names too, would not
/// fit.
void ThrowAtUserWhereShownElsewhere(const std::string& table, const std::string& key, const Filled& filled,
                                    const LocatedError& error) {
  if (filled.user.empty() || error.place.empty()) return;
  const auto fitsWithNamesOf = [&](const Filled& text) {
    Filled withNames = filled;
    withNames.names.insert(withNames.names.end(), text.names.begin(), text.names.end());
    withNames.isTextsOwn = true;
    return filled.positions && Fits(table, key, withNames);
  };
  std::vector<std::tuple<std::string, std::string, Filled>> uses = DeclaredUses();
  const auto place = PlacesByPosition().find({table, key, filled.positions.value_or(0), filled.shown});
  const bool isOnlyField = filled.names.empty() && place != PlacesByPosition().end() && place->second.size() == 1;
  for (const auto giver : UsesShownWithValues()) {
    if (!isOnlyField) break;
    std::vector<Localization::UseShownWithValues> given;
    try {
      given = giver();
    } catch (const std::exception&) {
      // What the giver could not load is told by the checks of that.
      continue;
    }
    for (const auto& [text, count, user, names, isTextsOwn] : given) {
      uses.emplace_back(text.Table(), text.Key(),
                        Filled{.names = names, .positions = count, .user = user, .isTextsOwn = isTextsOwn});
    }
  }
  const bool fitsAnother = std::ranges::any_of(uses, [&](const auto& use) {
    const auto& [useTable, useKey, other] = use;
    if (useTable != table || useKey != key || other.user == filled.user) return false;
    return !(other.isTextsOwn && fitsWithNamesOf(other)) && Fits(table, key, other);
  });
  if (!fitsAnother) return;
  throw Localization::AtUserOfTextShownElsewhere(table, key, filled.user, error);
}

/// Where two fields of one component name texts that each fit the other's use and not their own, the fields were
/// swapped, and not the texts spoilt: told once, at the first of the two, naming both.
void ThrowAtSwappedFields(const std::string& table, const std::string& key, const Filled& filled,
                          const LocatedError& error) {
  const std::size_t dot = filled.user.rfind('.');
  if (error.place.empty() || dot == std::string::npos) return;
  const std::string owner = filled.user.substr(0, dot + 1);
  for (const auto& [otherTable, otherKey, other] : DeclaredUses()) {
    const bool isSibling = other.user.starts_with(owner) && other.user.find('.', owner.size()) == std::string::npos;
    if (!isSibling || other.user == filled.user || (otherTable == table && otherKey == key)) continue;
    if (!Fits(table, key, other) || !Fits(otherTable, otherKey, filled) || Fits(otherTable, otherKey, other)) continue;
    throw LocatedError(filled.user,
                       fmt::format("names {}/{}, which fits {} and not this field, while {} names {}/{}, which fits "
                                   "this field and not its own: the two fields' texts are swapped",
                                   table, key, other.user.substr(owner.size()), other.user.substr(owner.size()),
                                   otherTable, otherKey));
  }
}

/// Every variable that the code needs.
void CheckVariablesOfTheCode() {
  for (const std::string& path : VariablesOfTheCode()) Localization::RequireVariable(path);
}

/// Whether a field, the code or a text's use names the entry.
bool IsNamed(const std::string& table, const std::string& entry) {
  const auto isNamedIn = [&](const auto& uses) {
    return std::ranges::any_of(
        uses, [&](const auto& use) { return std::get<0>(use.first) == table && std::get<1>(use.first) == entry; });
  };
  return EntriesOfFields().contains({table, entry}) || EntriesOfTheCode().contains({table, entry}) ||
         isNamedIn(UsesByPosition()) || isNamedIn(UsesByName());
}

/// The fault of a table's entry that nothing names, respelt from the key that `asks` asks for.
std::string TableSlip(const std::string& table, const std::string& respelling, const std::string& asks,
                      const std::string& key) {
  std::string file = fmt::format("text/{}/{}", BaseLanguage, table);
  for (const std::string& path : Assets::ListFiles("text")) {
    if (path == VariablesFile || TableOf(path) != file) continue;
    ReadMembers(path, [&](const std::string& entry, const Json&) {
      if (entry == respelling) file = path;
    });
  }
  return fmt::format("{}: {}: nothing names the entry \"{}\"; {} for \"{}\", which differs from it only {}", file,
                     respelling, respelling, asks, key,
                     AreRespellings(respelling, key) ? "in case or blanks" : "by one letter");
}

/// Where the code names an entry that its table lacks: in the file of the table that holds the entry which begins
/// most as it does, as TIME_SUFFIX_D for TIME_SUFFIX_H, where its neighbours are; else in any of the table's files.
std::string MissingEntryOfTheCode(const std::string& table, const std::string& key) {
  const std::string tableFile = fmt::format("text/{}/{}", BaseLanguage, table);
  std::vector<std::string> files;
  std::string nearest, nearestFile;
  std::size_t longest = 0, filesAsLong = 0;
  for (const std::string& path : Assets::ListFiles("text")) {
    if (path == VariablesFile || TableOf(path) != tableFile) continue;
    files.push_back(path);
    std::size_t own = 0;
    ReadMembers(path, [&](const std::string& entry, const Json&) {
      const std::size_t shared = std::ranges::mismatch(entry, key).in1 - entry.begin();
      if (shared <= own) return;
      own = shared;
      if (own > longest) nearest = entry;
    });
    if (own > longest) {
      longest = own, nearestFile = path, filesAsLong = 1;
    } else if (own == longest) {
      ++filesAsLong;
    }
  }
  if (longest > 0 && filesAsLong == 1) {
    return fmt::format("{}: the table {} has no entry \"{}\", which the game shows; this file holds its neighbour {}",
                       nearestFile, table, key, nearest);
  }
  if (files.empty()) {
    // The table has no file left: the one file of another table that holds the entry is likely the table's, moved.
    std::vector<std::string> holders;
    for (const std::string& path : Assets::ListFiles(fmt::format("text/{}", BaseLanguage))) {
      ReadMembers(path, [&](const std::string& entry, const Json&) {
        if (entry == key) holders.push_back(path);
      });
    }
    if (holders.size() == 1) {
      return fmt::format(
          "{}: holds \"{}\", which the game shows from the table {}; that table has no file left, so "
          "this one was likely moved here from {}/, where it belongs",
          holders.front(), key, table, tableFile);
    }
  }
  return fmt::format("{}: the table {} has no entry \"{}\", which the game shows, in any of its files{}", tableFile,
                     table, key, files.empty() ? ", as it has none" : fmt::format(": {}", fmt::join(files, ", ")));
}

/// Whether a field's key is the entry's with a blank at an end, or in another case, where the entry is written as the
/// tables write their keys, with no blank at either end and no lower-case letter: then the field's is the slip.
bool IsAskersRespelling(std::string_view asked, std::string_view entry) {
  const auto isBlank = [](unsigned char letter) { return std::isspace(letter) != 0; };
  if (entry.empty() || isBlank(entry.front()) || isBlank(entry.back()) ||
      std::ranges::any_of(entry, [](unsigned char letter) { return std::islower(letter) != 0; })) {
    return false;
  }
  while (!asked.empty() && isBlank(asked.front())) asked.remove_prefix(1);
  while (!asked.empty() && isBlank(asked.back())) asked.remove_suffix(1);
  return std::ranges::equal(asked, entry,
                            [](unsigned char asks, unsigned char written) { return std::toupper(asks) == written; });
}

/// Of two spellings of an entry's key, of case or blanks or one letter apart, the table's is the slip when nothing
/// names it, since every entry is there to be shown: it is told once, at the entry. Else, or where the entry's text
/// or a text beside the field says the table's spelling better than the other, or the field's key is the entry's
/// with a blank at an end or in another case, the field that names the other is.
void CheckRespeltEntries() {
  std::vector<std::string> faults;
  std::set<std::pair<std::string, std::string>> told;
  // A field of a template is read again for each object made from it, and told once.
  std::set<std::string> toldFields;
  for (const auto& [table, key, respelling, place, nearest, beside] : RespeltEntries()) {
    // A letter apart, the text may tell which spelling is its own: "Hammer Scroll" is SCROLL_HAMMER's; and so may
    // what is written beside the field, as the id "OpenChest" says OPEN_CHEST and not OPEN_CHESTS.
    const auto saysTheTables = [&](const std::string& name) {
      return HowWellNameSays(name, respelling) > HowWellNameSays(name, key);
    };
    const std::string* text = Localization::Find(table, respelling);
    const bool textSaysTheTables = !AreRespellings(respelling, key) &&
                                   ((text && saysTheTables(*text)) || std::ranges::any_of(beside, saysTheTables));
    if (IsNamed(table, respelling) || textSaysTheTables || IsAskersRespelling(key, respelling)) {
      if (!toldFields.insert(place).second) continue;
      const std::string how = HowRespelt(key, respelling);
      faults.push_back(how.empty() ? fmt::format("{}: the table {} has no entry \"{}\"; the nearest are: {}", place,
                                                 table, key, nearest)
                                   : fmt::format("{}: the text key \"{}\" of the table {} {}", place, key, table, how));
      continue;
    }
    if (!told.emplace(table, respelling).second) continue;
    std::set<std::string_view> askers;
    for (const RespeltEntry& other : RespeltEntries()) {
      if (other.table == table && other.respelling == respelling) askers.insert(other.place);
    }
    const std::size_t others = askers.size();
    faults.push_back(TableSlip(table, respelling,
                               place + (others > 1 ? fmt::format(" and {} more ask", others - 1) : " asks"), key));
  }
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

/// Whether a file of content writes `text`, as the start of a reference to a table's entry.
bool IsWrittenInContent(const std::string& text) {
  for (const char* folder : {"config", "templates", "scenes", "levels"}) {
    for (const std::string& path : Assets::ListFiles(folder)) {
      if (path.ends_with(".json") && Assets::ReadFile(path).find(text) != std::string::npos) return true;
    }
  }
  return false;
}

/// Whether the code or a file of content asks for `key` of the table whose file `holder` is: then it is there for its
/// own table, and a field that asks another table for it is the slip, or that table's file was deleted.
bool IsAskedOfItsTable(const std::string& holder, const std::string& key) {
  const std::string table = TableOf(holder).substr(fmt::format("text/{}/", BaseLanguage).size());
  return EntriesOfTheCode().contains({table, key}) || IsWrittenInContent(fmt::format("\"{}/{}\"", table, key));
}

/// Whether a table has a file, as text/en/UI.json or one below text/en/UI/; or, `inAnyCase`, one of its name in
/// another case has.
bool HasFile(const std::string& table, bool inAnyCase = false) {
  const std::string tableFile = fmt::format("text/{}/{}", BaseLanguage, table);
  const auto isSame = [&](const std::string& other) {
    return inAnyCase
               ? std::ranges::equal(other, tableFile,
                                    [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); })
               : other == tableFile;
  };
  return std::ranges::any_of(Assets::ListFiles("text"),
                             [&](const std::string& path) { return path != VariablesFile && isSame(TableOf(path)); });
}

/// Whether the code or a file of content asks for any entry of the table whose file `holder` is.
bool IsTableAsked(const std::string& holder) {
  const std::string table = TableOf(holder).substr(fmt::format("text/{}/", BaseLanguage).size());
  return std::ranges::any_of(EntriesOfTheCode(), [&](const auto& entry) { return entry.first == table; }) ||
         IsWrittenInContent(fmt::format("\"{}/", table));
}

/// The one file of another table than `table` that holds `key`, of those of tables that nothing asks for where
/// `isUnasked`, or empty.
std::string OtherTablesFileOf(const std::string& table, const std::string& key, bool isUnasked = false) {
  const std::string tableFile = fmt::format("text/{}/{}", BaseLanguage, table);
  std::vector<std::string> holders;
  for (const std::string& path : Assets::ListFiles(fmt::format("text/{}", BaseLanguage))) {
    if (TableOf(path) == tableFile) continue;
    ReadMembers(path, [&](const std::string& entry, const Json&) {
      if (entry == key) holders.push_back(path);
    });
  }
  if (isUnasked) std::erase_if(holders, IsTableAsked);
  return holders.size() == 1 ? holders.front() : "";
}

/// The fault of a file of a table that nothing asks for, which holds entries that fields ask of a table with no file
/// left: the file was moved from that table's folder. Told once, at the file.
std::string MovedTableFile(const std::string& holder, const std::vector<const MovedEntry*>& entries) {
  std::set<std::string_view> keys, places;
  for (const MovedEntry* entry : entries) keys.insert(entry->key), places.insert(entry->place);
  const MovedEntry& first = *entries.front();
  const auto more = [](std::size_t count, std::string_view what) {
    return count > 1 ? fmt::format(" and {} more {}{}", count - 1, what, count > 2 ? "s" : "") : "";
  };
  return fmt::format(
      "{}: holds \"{}\"{}, which {}{} ask{} for of the table {}; that table has no file left, so this one was likely "
      "moved here from text/{}/{}/, where it belongs",
      holder, first.key, more(keys.size(), "entry"), first.place, more(places.size(), "field"),
      places.size() > 1 ? "" : "s", first.table, BaseLanguage, first.table);
}

/// An entry that a field asks of a table which lacks it, and that another table holds where nothing names it there,
/// was moved from the one to the other: told once, at the entry. Else the field names the wrong table. Where the
/// field's table has no file left, the other's file was moved from it: told once, at that file.
void CheckMovedEntries() {
  std::vector<std::string> faults;
  std::set<std::string> told;
  std::map<std::string, std::vector<const MovedEntry*>> movedFiles;
  for (const MovedEntry& moved : MovedEntries()) {
    if (!moved.isTableGone) continue;
    std::vector<const MovedEntry*>& ofFile = movedFiles[moved.holder];
    ofFile.push_back(&moved);
    if (ofFile.size() == 1) faults.emplace_back(moved.holder);
  }
  for (std::string& fault : faults) fault = MovedTableFile(fault, movedFiles.at(fault));
  for (const auto& [table, key, holder, place, nearest, isTableGone] : MovedEntries()) {
    if (isTableGone) continue;
    const std::string tableFile = fmt::format("text/{}/{}", BaseLanguage, table);
    const std::string other = TableOf(holder).substr(tableFile.size() - table.size());
    if (IsNamed(other, key)) {
      if (told.insert(place).second) {
        faults.push_back(fmt::format("{}: the table {} has no entry \"{}\"{}{}", place, table, key,
                                     nearest.empty() ? "" : "; the nearest are: ", nearest));
      }
      continue;
    }
    if (!told.insert(holder + ": " + key).second) continue;
    faults.push_back(
        fmt::format("{}: {}: this entry of the table {} is asked for as {}/{} ({}) and is not in the {} "
                    "table: it was likely moved here from {}/",
                    holder, key, other, table, key, place, table, tableFile));
  }
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

void CheckStringTables() {
  // The variables file first, so that its faults are its own and not those of a text that names a variable.
  Localization::Globals();
  CheckVariablesOfTheCode();

  std::set<std::string> tables;
  for (const std::string& file : Assets::ListFiles("text")) {
    if (file == VariablesFile) continue;
    ReadMembers(file, [](const std::string&, const Json& text) { CheckText(text.AsString()); });
    tables.insert(TableOf(file));
  }
  for (const std::string& table : tables) LoadTable(table);
  Localization::Globals();

  std::vector<std::string> respelt;
  for (const auto& [table, key] : EntriesOfTheCode()) {
    if (Localization::Find(table, key)) continue;
    // One other spelling of it that nothing names is the slip, as it is of what a field asks for.
    std::vector<std::string> respellings;
    for (const auto& [entry, text] : TableIn(BaseLanguage, table)) {
      if ((AreRespellings(entry, key) || AreOneSlipApart(entry, key)) && !IsNamed(table, entry))
        respellings.push_back(entry);
    }
    if (respellings.size() == 1) {
      respelt.push_back(TableSlip(table, respellings.front(), "the game asks", key));
    } else {
      respelt.push_back(MissingEntryOfTheCode(table, key));
    }
  }
  if (!respelt.empty()) throw ContentError(fmt::format("{}", fmt::join(respelt, "; ")));

  CheckRespeltEntries();
  CheckMovedEntries();
  for (const auto& [table, key, filled] : DeclaredUses()) {
    try {
      CheckEntry(table, key, filled);
    } catch (const LocatedError& error) {
      ThrowAtSwappedFields(table, key, filled, error);
      ThrowAtUserWhereShownElsewhere(table, key, filled, error);
      throw;
    }
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckStringTables);

LocalizedString LocalizedString::Parse(std::string_view reference) {
  const std::size_t slash = reference.find('/');
  if (slash == std::string_view::npos)
    throw ContentError(fmt::format("\"{}\" is not of the form Table/KEY", reference));
  LocalizedString string(std::string(reference.substr(0, slash)), std::string(reference.substr(slash + 1)));
  if (!Localization::Find(string._table, string._key)) {
    // The entry may have been renamed in its table.
    std::vector<std::string> keys;
    for (const auto& [key, text] : TableIn(BaseLanguage, string._table)) keys.push_back(key);
    const std::vector<std::string> nearest = Nearest(string._key, keys);
    // A table of its name in another case is told as that, by the files' check.
    ContentError missing(keys.empty() && !HasFile(string._table, true)
                             ? fmt::format("there is no table {} to hold \"{}\"", string._table, string._key)
                             : fmt::format("the table {} has no entry \"{}\"{}{}", string._table, string._key,
                                           nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", ")));
    // Many entries of one table missing, or a table that is not there at all, are told once at the table's folder:
    // its file was deleted, more likely than each field misspelt.
    missing.missingFile = fmt::format("text/{}/{}", BaseLanguage, string._table);
    throw missing;
  }
  return string;
}

std::string LocalizedString::Resolve() const {
  if (IsEmpty()) return {};
  const std::string* format = Localization::Find(_table, _key);
  if (!format) {
    Log::Error("The table {} has no entry \"{}\".", _table, _key);
    return _key;
  }
  return FormatText(*format, [this](std::string_view name) { return LookUp(name); });
}

void LocalizedString::SetArguments(std::vector<FormatValue> arguments) {
  _arguments = std::move(arguments);
  Variable::NoteChange();
}

void LocalizedString::SetValue(std::string name, FormatValue value) {
  SetVariable(std::move(name), std::make_shared<ConstantVariable>(std::move(value)));
}

std::optional<FormatValue> LocalizedString::LookUp(std::string_view name) const {
  if (const auto own = _variables.Find(name)) return own->Formatted();

  std::size_t position = _arguments.size();
  const char* end = name.data() + name.size();
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): it is given the end, and reads no further
  if (std::from_chars(name.data(), end, position).ptr == end && position < _arguments.size())
    return _arguments[position];

  const auto global = Localization::Globals().Find(name);
  return global ? global->Formatted() : std::nullopt;
}

namespace {

void ReadEntry(LocalizedString& value, const Json& json, const Reader& reader) {
  const std::string& reference = json.AsString();
  const std::size_t slash = reference.find('/');
  if (slash != std::string::npos && !Localization::Find(reference.substr(0, slash), reference.substr(slash + 1))) {
    // Another spelling of the entry in its table may be the slip rather than this field: told once all has loaded.
    const std::string table = reference.substr(0, slash), key = reference.substr(slash + 1);
    std::vector<std::string> keys, respellings;
    for (const auto& [entry, text] : TableIn(BaseLanguage, table)) {
      keys.push_back(entry);
      if (AreRespellings(entry, key) || AreOneSlipApart(entry, key)) respellings.push_back(entry);
    }
    if (respellings.size() == 1) {
      std::vector<std::string> beside;
      const Json* holder = json.Place() && json.Place()->parent ? Documents::WrittenAt(*json.Place()->parent) : nullptr;
      if (holder && holder->IsObject()) {
        for (const auto& [name, other] : holder->AsObject()) {
          if (name != json.Place()->step && other.IsString()) beside.push_back(other.AsString());
        }
      }
      RespeltEntries().push_back({table, key, respellings.front(), Assets::PlaceOf(json, reader),
                                  fmt::format("{}", fmt::join(Nearest(key, keys), ", ")), std::move(beside)});
      value = LocalizedString(table, key);
      return;
    }
    // The entry alone in one other table, where its own still has files, may have been moved there from its own;
    // where its own has no file left, the other's file, of a table that nothing asks for, was moved from there. Told
    // once all has loaded.
    const bool isTableGone = keys.empty() && !HasFile(table);
    if (const std::string holder = keys.empty() && !isTableGone ? "" : OtherTablesFileOf(table, key, isTableGone);
        !holder.empty() && (isTableGone || !IsAskedOfItsTable(holder, key))) {
      MovedEntries().push_back({table, key, holder, Assets::PlaceOf(json, reader),
                                fmt::format("{}", fmt::join(Nearest(key, keys), ", ")), isTableGone});
      value = LocalizedString(table, key);
      return;
    }
  }
  value = reference.empty() ? LocalizedString() : LocalizedString::Parse(reference);
  if (!value.IsEmpty()) EntriesOfFields().emplace(value.Table(), value.Key());
}

}  // namespace

void Codec<LocalizedString>::Read(LocalizedString& value, const Json& json, Reader& reader) {
  // A field that declares no values is shown with none, so a placeholder in its text would show as written.
  detail::ReadPositionalText(value, 0, 0, json, reader);
}

void Codec<FilledText>::Read(FilledText& value, const Json& json, Reader& reader) { ReadEntry(value, json, reader); }

Json Codec<FilledText>::Write(const FilledText& value) { return Codec<LocalizedString>::Write(value); }

Json Codec<LocalizedString>::Write(const LocalizedString& value) {
  return value.IsEmpty() ? std::string() : value.Table() + "/" + value.Key();
}

std::optional<FormatValue> LocalizedVariable::Formatted() const {
  // A text that names itself keeps its placeholder instead of recursing for ever.
  if (std::exchange(_isBeingFormatted, true)) return std::nullopt;
  std::string text = _value.Resolve();
  _isBeingFormatted = false;
  return text;
}

const std::string& Localization::Language() { return CurrentLanguage(); }

void Localization::SetLanguage(std::string code) {
  if (code == CurrentLanguage()) return;
  CurrentLanguage() = std::move(code);
  Variable::NoteChange();
  LanguageChanged()();
}

Signal<>& Localization::LanguageChanged() {
  static Signal<> signal;
  return signal;
}

const std::string* Localization::Find(std::string_view table, std::string_view key) {
  const std::string* text = FindIn(CurrentLanguage(), table, key);
  return text ? text : FindIn(BaseLanguage, table, key);
}

bool Localization::NoteEntryOfTheCode(std::string_view table, std::string_view key) {
  EntriesOfTheCode().emplace(table, key);
  return true;
}

bool Localization::NoteNamesFilledByCode(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) NamesFilledByCode().emplace(name);
  return true;
}

bool Localization::NoteGlobalsFilledByCode(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) GlobalsFilledByCode().emplace(name);
  return NoteNamesFilledByCode(names);
}

void Localization::CheckFilledBy(const LocalizedString& text, std::initializer_list<std::string_view> names,
                                 std::string_view variable) {
  try {
    CheckEntry(text.Table(), text.Key(), {.names = {names.begin(), names.end()}, .positions = 0});
  } catch (const LocatedError& error) {
    if (variable.empty() || error.place.empty() || !IsShownElsewhereAsWritten(text.Table(), text.Key())) throw;
    const std::string_view message = std::string_view(error.what()).substr(error.place.size() + 2);
    throw LocatedError(fmt::format("{}: {}", VariablesFile, variable),
                       fmt::format("{}/{} is a text of another shape, which the game shows elsewhere; here {}",
                                   text.Table(), text.Key(), message));
  }
}

void Localization::CheckEachWritten(const LocalizedString& text,
                                    const std::function<void(const std::string& written)>& check) {
  ForEachWritten(text.Table(), text.Key(), check);
}

LocatedError Localization::AtUserOfTextShownElsewhere(std::string_view table, std::string_view key,
                                                      const std::string& user, const LocatedError& error) {
  std::string_view message = std::string_view(error.what()).substr(error.place.size() + 2);
  if (const std::string named = fmt::format(", where {} names it", user); message.ends_with(named)) {
    message.remove_suffix(named.size());
  }
  return {user,
          fmt::format("{}/{} is a text of another shape, which the game shows elsewhere as it is written; here {}",
                      table, key, message)};
}

void Localization::UsesShownWithValuesFrom(std::vector<UseShownWithValues> (*uses)()) {
  UsesShownWithValues().push_back(uses);
}

void Localization::CheckShownWithValues(const LocalizedString& text, std::size_t count, std::string user,
                                        std::vector<std::string> names) {
  CheckEntry(text.Table(), text.Key(),
             {.names = std::move(names), .positions = count, .user = std::move(user), .isTextsOwn = true});
}

bool Localization::MisfitsADeclaredUse(const LocalizedString& text) {
  return std::ranges::any_of(DeclaredUses(), [&](const auto& use) {
    const auto& [table, key, filled] = use;
    return table == text.Table() && key == text.Key() && !Fits(table, key, filled);
  });
}

bool detail::NoteFilledByPosition(std::string_view table, std::string_view key, std::size_t count, std::size_t shown,
                                  std::string user) {
  const auto use = std::tuple(std::string(table), std::string(key), count, shown);
  if (!user.empty()) PlacesByPosition()[use].insert(user);
  UsesByPosition().emplace(use, std::move(user));
  return true;
}

void detail::ReadPositionalText(LocalizedString& value, std::size_t count, std::size_t shown, const Json& json,
                                Reader& reader) {
  ReadEntry(value, json, reader);
  if (!value.IsEmpty()) {
    NoteFilledByPosition(value.Table(), value.Key(), count, shown, Assets::PlaceOf(json, reader));
  }
}

void detail::ReadNamedText(LocalizedString& value, std::vector<std::string_view> names, const Json& json,
                           Reader& reader) {
  ReadEntry(value, json, reader);
  if (value.IsEmpty()) return;
  UsesByName().emplace(std::tuple(value.Table(), value.Key(), std::vector<std::string>(names.begin(), names.end())),
                       Assets::PlaceOf(json, reader));
}

void Localization::RequireVariable(std::string_view path) {
  if (Globals().Find(path)) return;
  // Down the groups that there are, to the member nearest the one that is not there, which a slip in its name or case
  // left without it; else the group, or the file.
  const VariableGroup* group = &Globals();
  std::string written;
  for (const auto part : std::views::split(path, '.')) {
    const std::string_view name(part.begin(), part.end());
    const std::shared_ptr<Variable> member = group->Find(name);
    const auto* inner = dynamic_cast<const VariableGroup*>(member.get());
    if (!inner) {
      std::vector<std::string> names;
      for (const auto& [known, variable] : group->Members()) names.push_back(known);
      const std::vector<std::string> nearest = member ? std::vector<std::string>() : Nearest(name, names);
      if (!nearest.empty()) written += (written.empty() ? "" : ".") + nearest.front();
      break;
    }
    written += (written.empty() ? "" : ".") + std::string(name);
    group = inner;
  }
  const std::string message =
      fmt::format("the game sets or reads the variable {{{}}}, which this file does not give", path);
  if (written.empty()) throw LocatedError(VariablesFile, message);
  throw LocatedError(fmt::format("{}: {}", VariablesFile, written), message);
}

bool Localization::NoteVariableOfTheCode(std::string_view path) {
  VariablesOfTheCode().emplace(path);
  return true;
}

VariableGroup& Localization::Globals() {
  static VariableGroup globals = LoadGlobals();
  return globals;
}

}  // namespace engine
