#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Callback.h"
#include "engine/text/Variables.h"

namespace engine {

/// An entry of a string table, with what fills its placeholders. It is a value: a copy has its own arguments and
/// shares the variables. Authored as "Table/KEY".
///
/// A placeholder is looked for among the string's own variables ("0" is a name too), then among its arguments by
/// position, then among the global variables.
class LocalizedString {
 public:
  LocalizedString() = default;
  LocalizedString(std::string table, std::string key) : _table(std::move(table)), _key(std::move(key)) {}

  /// From "Table/KEY". Throws ContentError when there is no such entry.
  static LocalizedString Parse(std::string_view reference);

  const std::string& Table() const { return _table; }
  const std::string& Key() const { return _key; }
  bool IsEmpty() const { return _key.empty(); }

  /// The text in the current language, filled in; nothing for an empty reference.
  std::string Resolve() const;

  /// A copy with these arguments: `label->SetText(waveText.With(3, 10))`.
  template <class... Arguments>
  LocalizedString With(const Arguments&... arguments) const {
    LocalizedString copy = *this;
    copy._arguments = {FormatValue(arguments)...};
    return copy;
  }

  void SetArguments(std::vector<FormatValue> arguments);
  void SetVariable(std::string name, std::shared_ptr<Variable> variable) { _variables.Set(std::move(name), variable); }
  /// Sets a variable that nothing else shares.
  void SetValue(std::string name, FormatValue value);
  const VariableGroup& Variables() const { return _variables; }

 private:
  std::optional<FormatValue> LookUp(std::string_view name) const;

  std::string _table;
  std::string _key;
  std::vector<FormatValue> _arguments;
  VariableGroup _variables;
};

ENGINE_DECLARE_CODEC(LocalizedString);

namespace detail {
/// Notes that the code shows an entry with `count` values by position and no named ones, of which a text of it must
/// show the first `shown`, for the check of all texts; `user` is where content named the entry, if it did.
bool NoteFilledByPosition(std::string_view table, std::string_view key, std::size_t count, std::size_t shown,
                          std::string user = {});

/// Reads a localized string and notes, where it was written, that the code shows it with so many values.
void ReadPositionalText(LocalizedString& value, std::size_t count, std::size_t shown, const Json& json, Reader& reader);

/// Reads a localized string and notes, where it was written, that the code fills it with these names alone.
void ReadNamedText(LocalizedString& value, std::vector<std::string_view> names, const Json& json, Reader& reader);
}  // namespace detail

/// A localized string field that the code shows with `Count` values by position, {0} and on, and no named ones:
/// `With` takes just so many. content-check refuses, by table and entry, a text of it that names another placeholder
/// than those and the global variables, or that leaves out one of the first `Shown`, where a text without it says
/// nothing (a number's format without the number).
template <std::size_t Count, std::size_t Shown = 0>
class PositionalText : public LocalizedString {
  static_assert(Shown <= Count);

 public:
  PositionalText() = default;
  /// An entry that the code names, `PositionalText<0> suffix = Localization::Entry<"UI", "TIME_SUFFIX_D">()`.
  PositionalText(LocalizedString text) : LocalizedString(std::move(text)) {
    if (!IsEmpty()) detail::NoteFilledByPosition(Table(), Key(), Count, Shown);
  }

  template <class... Arguments>
  LocalizedString With(const Arguments&... arguments) const {
    static_assert(sizeof...(Arguments) == Count, "the text is declared with another number of values");
    return LocalizedString::With(arguments...);
  }
};

/// A localized string field whose values a check of its own declares: a Text's, which is shown with what the code gives
/// the TextController that shows it, or a text that a check names with `Localization::CheckFilledBy`. A field that the
/// code fills by names is a `NamedText`, which declares them itself. A plain `LocalizedString` field is shown with no
/// values, and content-check refuses any placeholder in its text but the global variables.
class FilledText : public LocalizedString {
 public:
  using LocalizedString::LocalizedString;
  FilledText(LocalizedString text) : LocalizedString(std::move(text)) {}
};

ENGINE_DECLARE_CODEC(FilledText);

/// A localized string as a variable, so that one text can stand inside another.
class LocalizedVariable final : public Variable {
 public:
  explicit LocalizedVariable(LocalizedString value) : _value(std::move(value)) {}

  const LocalizedString& Value() const { return _value; }
  std::optional<FormatValue> Formatted() const override;

 private:
  LocalizedString _value;
  mutable bool _isBeingFormatted = false;
};

/// The string tables. The table "UI" of the language "en" is content/text/en/UI.json together with every file of
/// content/text/en/UI/. What a language lacks is taken from English.
namespace Localization {

const std::string& Language();
void SetLanguage(std::string code);
Signal<>& LanguageChanged();

/// An entry as it is written, or null.
const std::string* Find(std::string_view table, std::string_view key);

/// A text written in the code, as a template argument.
template <std::size_t Size>
struct Literal {
  consteval Literal(const char (&text)[Size]) { std::copy_n(text, Size, characters); }
  std::string_view View() const { return {characters, Size - 1}; }
  char characters[Size] = {};
};

/// Notes an entry that the code asks for by its table and key, which content-check then requires.
bool NoteEntryOfTheCode(std::string_view table, std::string_view key);

template <Literal Table, Literal Key>
struct EntryOfTheCode {
  static inline bool isNoted = NoteEntryOfTheCode(Table.View(), Key.View());
};

/// An entry that the code names, `Localization::Entry<"Currency", "WOOD">()`. Naming it so is what lets content-check
/// refuse tables that lack it, at once for every entry that the code names.
template <Literal Table, Literal Key>
LocalizedString Entry() {
  (void)&EntryOfTheCode<Table, Key>::isNoted;
  return LocalizedString(std::string(Table.View()), std::string(Key.View()));
}

template <Literal Table, Literal Key>
struct EntryShownBare {
  static inline bool isNoted = detail::NoteFilledByPosition(Table.View(), Key.View(), 0, 0);
};

/// The same entry with its global variables filled in, and nothing else. A missing one is logged and gives its key.
template <Literal Table, Literal Key>
std::string Get() {
  (void)&EntryShownBare<Table, Key>::isNoted;
  return Entry<Table, Key>().Resolve();
}

/// Notes the names of placeholders that the code fills somewhere: "count", or "wallet." for every variable of the
/// group `wallet`. Besides these, a text of the tables can name its arguments by position and the global variables;
/// content-check refuses any other name. Where a text is shown, only what fills it there counts.
bool NoteNamesFilledByCode(std::initializer_list<std::string_view> names);

/// Notes the names of global variables that the code sets, "wallet." for every variable of the group `wallet`, which
/// every Text shows as it shows those of the variables file.
bool NoteGlobalsFilledByCode(std::initializer_list<std::string_view> names);

/// Refuses an entry, in each language, that names a placeholder other than these and the global variables, by its
/// file and key: for a text that the code fills with just these names, and no arguments. When a global `variable`
/// (its dotted path) names the text, and the game shows that text elsewhere as it is, the fault is the variable's,
/// which names a text of another shape, and is told there.
void CheckFilledBy(const LocalizedString& text, std::initializer_list<std::string_view> names,
                   std::string_view variable = {});

/// Hands `check` the entry as it is written in each language that gives it, and puts its file and key in front of a
/// fault that `check` throws: for a rule of its own on the text that one kind of field shows.
void CheckEachWritten(const LocalizedString& text, const std::function<void(const std::string& written)>& check);

/// Refuses an entry, in each language, by its file and key, that names a placeholder by position past the `count`
/// values that the code shows it with, or by a name other than `names`, which the components that reach it fill, and
/// the global variables: for a Text's own string, which `user` says where content wrote.
void CheckShownWithValues(const LocalizedString& text, std::size_t count, std::string user,
                          std::vector<std::string> names);

/// Whether a field or the code shows the entry with values that it does not fit: then the check of the tables tells it,
/// and a Text's own string that shows it too need not.
bool MisfitsADeclaredUse(const LocalizedString& text);

/// A use of an entry whose values a check of its own declares, as a Text's own string: the values by position and the
/// names that it is shown with, and where content names it.
struct UseShownWithValues {
  LocalizedString text;
  std::size_t count = 0;
  std::string user;
  std::vector<std::string> names = {};
  /// Whether it is a Text's own string, which also shows the global variables that the code sets.
  bool isTextsOwn = false;
};

/// Adds what gives, once all has loaded, such uses: an entry that does not fit a field that names it, and fits one of
/// these, is right as it is written, and the field is told.
void UsesShownWithValuesFrom(std::vector<UseShownWithValues> (*uses)());

/// The fault of an entry that fits where the game shows it elsewhere, told at `user`, which names it here: `error`, the
/// entry's own fault there, without its table and entry.
LocatedError AtUserOfTextShownElsewhere(std::string_view table, std::string_view key, const std::string& user,
                                        const LocatedError& error);

/// The variables that every text can name, as `{wallet.coins}`. They start as content/text/variables.json gives them.
VariableGroup& Globals();

/// Notes a global variable, by its dotted path, that the code sets to a number or reads as one, and so needs the
/// variables file to give as a number: content-check refuses that file where it lacks one or gives something else, and
/// no text is blamed for naming it.
bool NoteVariableOfTheCode(std::string_view path);

/// Refuses the variables file where it lacks the variable at this dotted path: at the member nearest the one missing.
void RequireVariable(std::string_view path);

}  // namespace Localization

/// A localized string field that the code fills with these names and no values by position:
/// `NamedText<"amount"> amount`, then `amount.SetValue("amount", 5)`. content-check refuses, by table and entry, a
/// text of it that names another placeholder than these and the global variables, as "x{0}" for "x{amount}".
template <Localization::Literal... Names>
class NamedText : public LocalizedString {
 public:
  NamedText() = default;
  NamedText(LocalizedString text) : LocalizedString(std::move(text)) {}

  static inline bool areNamesNoted = Localization::NoteNamesFilledByCode({Names.View()...});
};

template <Localization::Literal... Names>
struct Codec<NamedText<Names...>> {
  static void Read(NamedText<Names...>& value, const Json& json, Reader& reader) {
    (void)&NamedText<Names...>::areNamesNoted;
    detail::ReadNamedText(value, {Names.View()...}, json, reader);
  }
  static Json Write(const NamedText<Names...>& value) { return Codec<LocalizedString>::Write(value); }
};

template <std::size_t Count, std::size_t Shown>
struct Codec<PositionalText<Count, Shown>> {
  static void Read(PositionalText<Count, Shown>& value, const Json& json, Reader& reader) {
    detail::ReadPositionalText(value, Count, Shown, json, reader);
  }
  static Json Write(const PositionalText<Count, Shown>& value) { return Codec<LocalizedString>::Write(value); }
};

}  // namespace engine
