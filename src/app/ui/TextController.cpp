#include "app/ui/TextController.h"

#include <regex>
#include <set>

#include "engine/assets/Documents.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/text/TextStyle.h"
#include "engine/tween/Tweens.h"

namespace app {
namespace {

template <class Number>
std::vector<DescriptionVariable> NamedByPosition(const std::vector<Number>& values) {
  std::vector<DescriptionVariable> variables;
  for (const Number value : values) variables.emplace_back(std::to_string(variables.size()), value);
  return variables;
}

TextDeclarations<std::size_t>& ShownWithDeclarations() {
  static TextDeclarations<std::size_t> declarations;
  return declarations;
}

TextDeclarations<std::vector<std::string>>& FilledWithDeclarations() {
  static TextDeclarations<std::vector<std::string>> declarations;
  return declarations;
}

struct Shown {
  const LocalizedString* text = nullptr;
  std::size_t count = 0;
  /// The names that the components which reach the Text fill it with.
  std::vector<std::string> names;
};

/// Each Text's own string is shown with the values that the code declares for it, or with none. A string is held, where
/// its `localized` is written, to the most that any object built from there gives it, so that a part is not refused for
/// a template that places it without its owner, and an heir that loses its owner is told at its own text. The names
/// that it may name are those that the fillers which reach any object built from there fill.
std::map<std::string, Shown> TextsShownWithValues() {
  std::map<std::string, Shown> places;
  std::map<const Text*, std::size_t> counts;
  ShownWithDeclarations().ForEachWritten(
      [&](const std::string&, const Text& text, std::size_t count) { counts[&text] = std::max(counts[&text], count); });
  std::map<const Text*, std::set<std::string>> names;
  FilledWithDeclarations().ForEachWritten(
      [&](const std::string&, const Text& text, const std::vector<std::string>& filled) {
        names[&text].insert(filled.begin(), filled.end());
      });
  for (const auto& [path, root] : Scenes::AllWritten()) {
    for (const Text* text : root->GetComponentsInChildren<Text>(/*includeInactive=*/true)) {
      const auto* localized = FieldList::Of(*text).Find("localized")->As<FilledText>();
      if (!localized || localized->IsEmpty()) continue;
      Shown& shown = places[TextController::WhereLocalized(*text, path)];
      const std::size_t count = counts.contains(text) ? counts[text] : 0;
      if (!shown.text || count > shown.count) shown = {localized, count, std::move(shown.names)};
      if (const auto filled = names.find(text); filled != names.end()) {
        std::set<std::string> all(shown.names.begin(), shown.names.end());
        all.insert(filled->second.begin(), filled->second.end());
        shown.names.assign(all.begin(), all.end());
      }
    }
  }
  return places;
}

/// The Texts' strings as uses of their entries, by which a field that names one of them for other values is told.
std::vector<Localization::UseShownWithValues> UsesOfTexts() {
  std::vector<Localization::UseShownWithValues> uses;
  for (const auto& [where, shown] : TextsShownWithValues()) {
    if (shown.count != TextController::Replaced) uses.push_back({*shown.text, shown.count, where, shown.names, true});
  }
  return uses;
}

void CheckTextsShownWithValues() {
  std::map<std::string, Shown> places = TextsShownWithValues();
  // A string that fits where another Text shows it is right as written: the place that gives it other values is told.
  std::set<std::pair<std::string, std::string>> fitSomewhere;
  std::vector<std::pair<std::string, LocatedError>> misfits;
  for (const auto& [where, shown] : places) {
    if (shown.count == TextController::Replaced) continue;
    try {
      Localization::CheckShownWithValues(*shown.text, shown.count, where, shown.names);
      fitSomewhere.emplace(shown.text->Table(), shown.text->Key());
    } catch (const LocatedError& error) {
      misfits.emplace_back(where, error);
    }
  }
  std::vector<std::string> faults;
  for (const auto& [where, error] : misfits) {
    const LocalizedString& text = *places[where].text;
    // Told once, where a field or the code shows the entry as well.
    if (Localization::MisfitsADeclaredUse(text)) continue;
    if (error.place.empty() || !fitSomewhere.contains({text.Table(), text.Key()})) {
      // Begins with the table and entry that it is in.
      faults.emplace_back(error.what());
      continue;
    }
    faults.emplace_back(Localization::AtUserOfTextShownElsewhere(text.Table(), text.Key(), where, error).what());
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

TextDeclarations<bool>& CountsToGoalDeclarations() {
  static TextDeclarations<bool> declarations;
  return declarations;
}

/// A text that the code fills with a count and its goal, {0} and {1}, and that shows them as the fraction "{1}/{0}",
/// shows the goal over the count, "20/0" for none of twenty: told once for each entry, at the first place that names
/// it.
void CheckCountsComeBeforeTheirGoals() {
  std::map<std::pair<std::string, std::string>, std::pair<LocalizedString, std::string>> uses;
  CountsToGoalDeclarations().ForEachWritten([&](const std::string& path, const Text& text, bool) {
    const auto* localized = FieldList::Of(text).Find("localized")->As<FilledText>();
    if (!localized || localized->IsEmpty()) return;
    uses.try_emplace({localized->Table(), localized->Key()}, *localized, TextController::WhereLocalized(text, path));
  });
  static const std::regex swapped(R"(\{1(:[^}]*)?\}\s*/\s*\{0(:[^}]*)?\})");
  std::vector<std::string> faults;
  for (const auto& [entry, use] : uses) {
    try {
      Localization::CheckEachWritten(use.first, [&](const std::string& written) {
        std::smatch found;
        if (!std::regex_search(written, found, swapped)) return;
        throw ContentError(
            fmt::format("\"{}\" shows the goal over the count: the game fills this text with the count "
                        "as {{0}} and the goal that it counts to as {{1}}, where {} names it",
                        found.str(), use.second));
      });
    } catch (const ContentError& error) {
      faults.emplace_back(error.what());
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

/// The styles that the code shows texts in by their names, "CoinIcon" for coin-icon, which would otherwise fall back to
/// the normal style without a word.
void CheckStylesOfTheCode() {
  std::vector<std::string> missing;
  for (const Enumerator& style : Enumerators<QuenloTextStyles>()) {
    if (!TextStyle::Find(style.name)) missing.push_back(style.name);
  }
  if (missing.empty()) return;
  // With none left at all, the missing file is told where a field names a style.
  if (Assets::List("config/text-styles").empty()) return;
  throw LocatedError("config/text-styles.json",
                     fmt::format("the game shows texts in the style{} {}, which this file does not give",
                                 missing.size() == 1 ? "" : "s", fmt::join(missing, ", ")));
}

}  // namespace

REGISTER_TYPE(TextController);
REGISTER_CONTENT_CHECK(CheckTextsShownWithValues);
REGISTER_CONTENT_CHECK(CheckCountsComeBeforeTheirGoals);
RUN_AT_START(Localization::UsesShownWithValuesFrom(UsesOfTexts));
REGISTER_CONTENT_CHECK(CheckStylesOfTheCode);

void TextController::DeclareShownWith(std::size_t count, const Text* (*find)(const Component& component)) {
  ShownWithDeclarations().Add(count, find);
}

void TextController::DeclareFilledWith(std::vector<std::string> names,
                                       const Text* (*find)(const Component& component)) {
  // Any text of the tables may be one that such a Text shows.
  for (const std::string& name : names) Localization::NoteNamesFilledByCode({name});
  FilledWithDeclarations().Add(std::move(names), find);
}

void TextController::DeclareCountsToGoal(const Text* (*find)(const Component& component)) {
  CountsToGoalDeclarations().Add(true, find);
}

std::string TextController::WhereLocalized(const Text& text, std::string_view root) {
  if (const JsonPlace* place = PlaceOfValue(FieldList::Of(text).Find("localized")->As<FilledText>())) {
    return engine::Documents::Describe(*place);
  }
  const std::string written = Assets::WhereWritten(text.GetGameObject());
  return (written.empty() ? std::string(root) + ".json" : written) + ".Text.localized";
}

const Text* TextController::ShownText(const TextController* controller) {
  if (!controller) return nullptr;
  if (const Text* text = FieldList::Of(*controller).Find("text")->As<Ref<Text>>()->Get()) return text;
  return controller->GetComponent<Text>();
}

void TextController::OnAssembled() {
  if (!text) text = GetComponent<Text>();
  if (!text) throw ContentError(GetGameObject().Path() + " has a TextController but no Text");
}

void TextController::Show(const LocalizedString& localizedString, std::string_view style) {
  Show(localizedString);
  SetStyle(style);
}

void TextController::Show(std::string plainText) {
  _isPlain = true;
  text->SetText(std::move(plainText));
}

void TextController::Show(const std::vector<int>& values) { Show(NamedByPosition(values)); }

void TextController::Show(const std::vector<float>& values) { Show(NamedByPosition(values)); }

void TextController::UpdateView(const LocalizedString& localizedString, std::vector<DescriptionVariable> variables) {
  _variables = std::move(variables);
  SetLocalizedString(localizedString);
  if (_isPlain || _variables.empty()) return;

  LocalizedString& shown = text->Localized();
  shown.SetArguments({});
  for (const auto& [key, value] : _variables) shown.SetVariable(key, value);
}

void TextController::SetLocalizedString(const LocalizedString& localizedString) {
  if (!_isPlain && !localizedString.IsEmpty()) text->SetText(localizedString);
}

void TextController::SetStyle(QuenloTextStyles style) {
  if (!text->SetStyle(EnumName(style))) text->SetStyle("Normal");
}

void TextController::SetStyle(std::string_view style) { text->SetStyle(style); }

Tween TextController::AnimateTo(int endValue, float duration, Curve ease) {
  return Count(Counter()->Value(), endValue, duration).SetEase(std::move(ease));
}

Tween TextController::AnimateFrom(int startValue, float duration, Curve ease) {
  return Count(startValue, Counter()->Value(), duration).SetEase(std::move(ease));
}

std::shared_ptr<IntVariable> TextController::Counter() {
  if (_variables.empty()) Show(0);
  auto counter = std::dynamic_pointer_cast<IntVariable>(_variables.front().value);
  if (!counter) throw std::logic_error(GetGameObject().Path() + " cannot count a variable that is no whole number");
  return counter;
}

Tween TextController::Count(int from, int to, float duration) {
  return Tweens::Count(from, to, duration, {this, [counter = Counter()](int value) { counter->SetValue(value); }});
}

}  // namespace app
