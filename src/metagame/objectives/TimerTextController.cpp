#include "metagame/objectives/TimerTextController.h"

#include <array>
#include <functional>
#include <map>
#include <set>

#include "app/ui/TextController.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/text/TextFormat.h"
#include "sdk/time/StoredTime.h"
#include "sdk/time/TimeService.h"

namespace metagame {
namespace {

/// A unit's placeholder, what it counts, and how far ahead a countdown whose largest unit it is may reach.
struct TimeUnitName {
  const char* placeholder;
  const char* meaning;
  const char* reach;
};

constexpr std::array<TimeUnitName, 4> UnitNames = {{{"d", "days", "days ahead"},
                                                    {"h", "hours", "up to a day ahead"},
                                                    {"min", "minutes", "up to an hour ahead"},
                                                    {"s", "seconds", "up to a minute ahead"}}};

/// The names that the game fills a time text with.
std::vector<std::string> UnitPlaceholders() {
  std::vector<std::string> names;
  for (const TimeUnitName& unit : UnitNames) names.emplace_back(unit.placeholder);
  return names;
}

TextDeclarations<TimeUnit>& TimeTexts() {
  static TextDeclarations<TimeUnit> declarations;
  return declarations;
}

/// Hands `use` each time text's string that content writes, with the largest unit that its countdown reaches and where
/// content names it.
void ForEachTimeText(const std::function<void(const LocalizedString&, TimeUnit, std::string)>& use) {
  TimeTexts().ForEachWritten([&](const std::string& path, const Text& text, TimeUnit largest) {
    const auto* localized = FieldList::Of(text).Find("localized")->As<FilledText>();
    if (localized && !localized->IsEmpty()) use(*localized, largest, TextController::WhereLocalized(text, path));
  });
}

/// The time texts as uses of their entries, which the game fills with the units' names: a field that names one to show
/// with no values is told that it names a text of another shape.
std::vector<Localization::UseShownWithValues> UsesOfTimeTexts() {
  std::vector<Localization::UseShownWithValues> uses;
  const std::vector<std::string> names = UnitPlaceholders();
  ForEachTimeText([&](const LocalizedString& localized, TimeUnit, std::string where) {
    uses.push_back({localized, 0, std::move(where), names});
  });
  return uses;
}

/// A time text leaves out no unit between the largest that its countdown reaches and the smallest that it shows, or
/// the time would be short by it. The most that any use reaches holds, told once at the entry.
void CheckTimeTexts() {
  struct Use {
    LocalizedString text;
    TimeUnit largest;
    std::string where;
  };
  std::map<std::pair<std::string, std::string>, Use> uses;
  ForEachTimeText([&](const LocalizedString& localized, TimeUnit largest, std::string where) {
    const Use use{localized, largest, std::move(where)};
    const auto [found, isNew] = uses.try_emplace({localized.Table(), localized.Key()}, use);
    if (!isNew && largest < found->second.largest) found->second = use;
  });
  std::vector<std::string> faults;
  for (const auto& [entry, use] : uses) {
    try {
      Localization::CheckEachWritten(use.text, [&](const std::string& written) {
        std::set<std::string, std::less<>> named;
        // A broken placeholder is told by the check of all texts.
        if (ParsePlaceholders(written, [&](const Placeholder& placeholder) { named.emplace(placeholder.name); })) {
          return;
        }
        std::size_t smallest = static_cast<std::size_t>(use.largest);
        for (std::size_t unit = 0; unit < UnitNames.size(); ++unit) {
          if (named.contains(UnitNames[unit].placeholder)) smallest = std::max(smallest, unit);
        }
        for (std::size_t unit = static_cast<std::size_t>(use.largest); unit <= smallest; ++unit) {
          if (named.contains(UnitNames[unit].placeholder)) continue;
          const auto largest = static_cast<std::size_t>(use.largest);
          std::string units = fmt::format("{{{}}}", UnitNames[largest].placeholder);
          for (std::size_t filled = largest + 1; filled < UnitNames.size(); ++filled) {
            units +=
                fmt::format("{}{{{}}}", filled + 1 < UnitNames.size() ? ", " : " and ", UnitNames[filled].placeholder);
          }
          std::size_t below = unit + 1;
          while (below < smallest && !named.contains(UnitNames[below].placeholder)) ++below;
          const std::string shows =
              smallest > unit ? fmt::format(" but shows {{{}}}", UnitNames[below].placeholder) : std::string();
          throw ContentError(fmt::format(
              "the time text leaves out {{{}}}{}, so the {} would be missing from the time: the game counts it down to "
              "a moment {}, with {}, where {} names it",
              UnitNames[unit].placeholder, shows, UnitNames[unit].meaning, UnitNames[largest].reach, units, use.where));
        }
      });
    } catch (const ContentError& error) {
      faults.emplace_back(error.what());
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckTimeTexts);
RUN_AT_START(Localization::UsesShownWithValuesFrom(UsesOfTimeTexts));

void TimerTextController::DeclareTimeText(TimeUnit largest, const Text* (*find)(const Component& component)) {
  TimeTexts().Add(largest, find);
  TextController::DeclareFilledWith(UnitPlaceholders(), find);
}

void TimerTextController::Start(Ref<Text> timerText, DateTime expiration, std::string timerId, float interval) {
  Deconstruct();
  _timerText = timerText;
  _expiration = expiration;
  UpdateVisualTimer();
  _timer = CountdownTimer::Create(std::move(timerId), interval, CountdownTimer::Forever)
               ->IgnoreTimeScale()
               ->OnLoop({this, &TimerTextController::UpdateVisualTimer});
}

void TimerTextController::Deconstruct() {
  if (_timer) std::exchange(_timer, nullptr)->Stop();
}

void TimerTextController::UpdateVisualTimer() {
  if (!_timerText) return;

  const int seconds = StoredTime::WholeSeconds(_expiration - TimeService::GetUtcTime());
  const int minutes = seconds / 60;
  const int hours = minutes / 60;
  LocalizedString text = _timerText->Localized();
  text.SetValue("d", hours / 24);
  text.SetValue("h", hours % 24);
  text.SetValue("min", minutes % 60);
  text.SetValue("s", seconds % 60);
  _timerText->SetText(std::move(text));
}

}  // namespace metagame
