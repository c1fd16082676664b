// The short way to write a wave. It is spelled out into the long form, which the loader then reads as usual.

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <charconv>
#include <sstream>

#include "app/level/LevelMap.h"
#include "app/level/Waves.h"
#include "app/units/MonsterConfigs.h"
#include "engine/render/Sprite.h"

namespace app {
namespace {

constexpr std::string_view LocatorFolder = "config/spawn-locators";

/// A lane is written under its spawn point's digit: one that no spawn point has is the lane's slip, and no map runs it.
void RequireLocator(const std::string& digit) {
  std::vector<std::string> digits;
  for (const std::string& path : Assets::List(LocatorFolder)) digits.push_back(path.substr(LocatorFolder.size() + 1));
  if (std::ranges::find(digits, digit) != digits.end()) return;
  throw ContentError(
      fmt::format("no spawn point of the map runs lane {}: a lane is written under the digit of its "
                  "spawn point, and there is no spawn point {} ({} gives {})",
                  digit, digit, LocatorFolder, fmt::join(digits, ", ")));
}

constexpr std::string_view UnitFolder = "config/units";

/// The name that a step gives a unit: the last part of its path.
std::string StepNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

/// The unit configs below the units' folder that load, each by its path: the rest tell their own faults.
std::vector<std::pair<std::string, const UnitConfig*>> LoadableUnits() {
  std::vector<std::pair<std::string, const UnitConfig*>> units;
  for (const std::string& path : Assets::List(UnitFolder)) {
    try {
      units.emplace_back(path, &Assets::Load<UnitConfig>(path));
    } catch (const std::runtime_error&) {
    }
  }
  return units;
}

/// The path of the monster that a step names by the last part of its path. A unit of another kind, or one named by its
/// unit id, is told as what it names; an unknown name with the monsters nearest to it, as a wave sends no other unit.
std::string MonsterPath(const std::string& name, const std::string& said) {
  const auto monsterHint = [](const std::string& example) {
    return fmt::format("a step names a monster by the last part of its path below {}, such as \"{}\"", UnitFolder,
                       example);
  };
  std::optional<std::string> path;
  try {
    path = UnitConfigPath(name);
  } catch (ContentError& missing) {
    const auto units = LoadableUnits();
    std::vector<std::string> monsters;
    for (const auto& [unitPath, unit] : units) {
      if (dynamic_cast<const BaseMonsterConfig*>(unit)) monsters.push_back(StepNameOf(unitPath));
    }
    for (const auto& [unitPath, unit] : units) {
      if (unit->UnitId() != said && unit->UnitId() != name) continue;
      const bool isMonster = dynamic_cast<const BaseMonsterConfig*>(unit) != nullptr;
      throw ContentError(fmt::format(
          "\"{}\" is the unit id of {}, {}{}; {}", unit->UnitId(), unitPath,
          Types::NamesApart(typeid(*unit), typeid(*unit)).first, isMonster ? "" : ", which a wave does not send",
          monsterHint(isMonster || monsters.empty() ? StepNameOf(unitPath) : monsters.front())));
    }
    const std::vector<std::string> nearest = Nearest(name, monsters);
    ContentError told(fmt::format("there is no monster \"{}\" below {}{}{}", name, UnitFolder,
                                  nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", ")));
    told.missingFile = missing.missingFile;
    throw told;
  }
  const UnitConfig& unit = Assets::Load<UnitConfig>(*path);
  if (dynamic_cast<const BaseMonsterConfig*>(&unit)) return *path;
  std::vector<std::string> monsters;
  for (const auto& [unitPath, each] : LoadableUnits()) {
    if (dynamic_cast<const BaseMonsterConfig*>(each)) monsters.push_back(StepNameOf(unitPath));
  }
  const std::vector<std::string> nearest = Nearest(name, monsters);
  throw ContentError(fmt::format("\"{}\" names {}, {}, which a wave does not send; {}", name, *path,
                                 Types::NamesApart(typeid(unit), typeid(unit)).first,
                                 monsterHint(!nearest.empty()   ? nearest.front()
                                             : monsters.empty() ? name
                                                                : monsters.front())));
}

[[noreturn]] void ThrowBadPhrase(const std::string& phrase) {
  throw ContentError(fmt::format("\"{}\" is neither \"wait SECONDS\" nor \"COUNT MONSTER [every SECONDS]\"", phrase));
}

/// Reads "KEYWORD SECONDS" if that is all that is left.
std::optional<float> TryReadSeconds(std::istream& words, std::string_view keyword) {
  std::string word;
  float seconds = 0.f;
  const bool matches = words >> word >> seconds && word == keyword && seconds >= 0.f && !(words >> word);
  return matches ? std::optional(seconds) : std::nullopt;
}

/// A phrase that begins as a wait, "wait SECONDS", and goes on has lost the comma after the wait: read as a step, its
/// "wait" would be told as a count.
void ThrowIfWaitGoesOn(const std::string& phrase) {
  std::istringstream words(phrase);
  std::string keyword;
  std::string secondsWord;
  if (!(words >> keyword >> secondsWord) || keyword != "wait") return;
  std::string rest;
  std::getline(words >> std::ws, rest);
  float seconds = 0.f;
  const char* end = secondsWord.data() + secondsWord.size();
  const auto [stop, error] = std::from_chars(secondsWord.data(), end, seconds);
  if (error != std::errc() || stop != end || seconds < 0.f || rest.empty()) {
    throw ContentError(fmt::format("\"{}\": a wait is written \"wait SECONDS\", such as \"wait 3\"", phrase));
  }
  throw ContentError(fmt::format("\"{}\": the wait \"wait {}\" has \"{}\" after it; a comma is missing between them",
                                 phrase, secondsWord, rest));
}

Json SpellOutStep(const std::string& phrase, float delay) {
  std::istringstream words(phrase);
  std::string countWord;
  std::string monster;
  if (!(words >> countWord >> monster)) ThrowBadPhrase(phrase);
  // Read as a word, so that a count with more to it ("12x") is told as the count, not as a monster named "x".
  int count = 0;
  const char* end = countWord.data() + countWord.size();
  if (const auto [stop, error] = std::from_chars(countWord.data(), end, count); error != std::errc() || stop != end) {
    throw ContentError(
        fmt::format("\"{}\": the count \"{}\" is no whole number; write it as \"COUNT MONSTER\", "
                    "such as \"12 goblin\"",
                    phrase, countWord));
  }
  if (count < 1) throw ContentError(fmt::format("\"{}\" sends {} monsters; a count is 1 or more", phrase, count));

  // What names the monster is all up to its interval: a unit id may hold blanks.
  std::string said;
  std::getline(std::istringstream(phrase), said);
  said = said.substr(said.find(countWord) + countWord.size());
  said = said.substr(0, said.find(" every "));
  said.erase(0, said.find_first_not_of(' '));
  said.erase(said.find_last_not_of(' ') + 1);
  Json step = Json::Members{{"delay", delay}, {"count", count}, {"monsterConfig", MonsterPath(monster, said)}};
  if (!(words >> std::ws).eof()) {
    const std::optional<float> interval = TryReadSeconds(words, "every");
    if (!interval) ThrowBadPhrase(phrase);
    step.Set("interval", *interval);
  }
  return step;
}

/// A line is one group, announced by its first monster's icon.
Json SpellOutGroup(const std::string& line) {
  std::vector<std::string> phrases;
  boost::split(phrases, line, boost::is_any_of(","));

  Json::Array steps;
  float groupDelay = 0.f;
  float stepDelay = 0.f;
  for (const std::string& phrase : phrases) {
    std::istringstream words(phrase);
    if (const std::optional<float> seconds = TryReadSeconds(words, "wait")) {
      (steps.empty() ? groupDelay : stepDelay) += *seconds;
    } else {
      ThrowIfWaitGoesOn(phrase);
      steps.push_back(SpellOutStep(phrase, std::exchange(stepDelay, 0.f)));
    }
  }
  if (steps.empty()) throw ContentError(fmt::format("\"{}\" has no monsters", line));

  Json monsterGroup = Json::Members{{"steps", steps}};
  if (const Sprite* icon = Assets::Load<BaseMonsterConfig>(steps.front().Find("monsterConfig")->AsString()).Icon()) {
    monsterGroup.Set("wavePreview", Json::Members{{"previewIcon", icon->Path()}});
  }
  return Json::Members{{"delay", groupDelay}, {"monsterGroup", monsterGroup}};
}

/// A lane is a line, or its fields with the line as "monsters".
Json SpellOutLane(const std::string& digit, const Json& authored) {
  if (!authored.IsString() && !authored.IsObject()) {
    throw ContentError(
        fmt::format("expected a lane: a text, such as \"6 goblin every 1.2\", or an object with the "
                    "text as \"monsters\"; found {}",
                    authored.Dump()));
  }
  Json lane = authored.IsString() ? Json(Json::Members{{"monsters", authored}}) : authored;
  if (const Json* line = lane.Find("monsters")) {
    const Json::Array groups(1, SpellOutGroup(line->AsString()));
    lane.Erase("monsters");
    lane.Set("groups", groups);
  }
  lane.Set("location", fmt::format("{}/{}", LocatorFolder, digit));
  // A fault in what the line spells out is the line's.
  lane.SetPlace(authored.Place());
  return lane;
}

Json SpellOutWave(const Json& authored, Reader& reader) {
  Json wave = Json::Members{};
  Json::Array lanes;
  for (const auto& [key, value] : authored.AsObject()) {
    if (key.size() == 1 && std::isdigit(static_cast<unsigned char>(key.front()))) {
      reader.path.push_back(key);  // left in place by a fault, for its message
      RequireLocator(key);
      lanes.push_back(SpellOutLane(key, value));
      reader.path.pop_back();
    } else if (key == "lanes") {
      lanes.insert(lanes.end(), value.AsArray().begin(), value.AsArray().end());
    } else {
      wave.Set(key == "wood" ? "waveWoodIncomeLimit" : key, value);
    }
  }
  wave.Set("lanes", lanes);
  return wave;
}

}  // namespace
}  // namespace app

void engine::Codec<app::Wave>::Read(app::Wave& wave, const Json& json, Reader& reader) {
  FieldList::Of(wave).Read(app::SpellOutWave(json, reader), reader);
}
