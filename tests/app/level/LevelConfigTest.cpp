/*
 * Builds small levels from JSON text and checks both stages that judge them. Loading turns map
 * rows into positions and path data, and wave lines into timed steps, and throws a ContentError
 * for text it cannot accept. LevelValidator then lists the faults of a level that did load. The
 * cases pin down the wording and the paths of the messages, since these tell a level's author
 * where to look.
 */
#include <gmock/gmock.h>

#include "app/ids/Names.h"
#include "app/level/LevelValidator.h"
#include "engine/paths/GridGraph.h"
#include "ingame/units/UnitUsageCalculator.h"
#include "support/Testing.h"

namespace app {
namespace {

// Seven columns by four rows, with the bottom middle cell as the origin: x is the column from 0
// minus 3, and y is 3 minus the row from 0. The '2' in column 4 of row 0 therefore lies at (1, 3),
// and the '@' in column 2 of row 3 at (-1, 0).
constexpr char Rows[] = R"("..1.2..", "X.=.=..", "....=.X", "..@H=..")";

// Pastes both arguments as they are between the brackets of JSON lists, so each must be a
// comma-separated run of values, or empty for a list without entries. The doubled braces are fmt's
// way of writing a single one.
const LevelConfig& MakeLevel(std::string_view waves, std::string_view rows = Rows) {
  return test::MakeAsset<LevelConfig>(
      fmt::format(R"({{"extends": "levels/_level", "map": {{"rows": [{}]}}, "waves": [{}]}})", rows, waves));
}

TEST(LevelConfigTest, TheRowsPlaceEverythingAndLanesAreTheCheapWay) {
  const LevelConfig& level = MakeLevel("");
  const LevelData& data = level.levelData;
  EXPECT_EQ(data.heroPosition, Vec2(-1, 0));
  EXPECT_EQ(data.townHousePosition, Vec2(0, 0));
  EXPECT_EQ(data.spawnPointDataList.at(1).position, Vec2(1, 3));
  EXPECT_EQ(data.buildingSpotDataList.size(), 2u);
  EXPECT_EQ(level.GetAllTowersIDUsedInLevel().size(), 1u);

  const GridGraph graph = GridGraph::FromBytes(data.pathfindingData).value();
  // Both lines run from y 1 to y 2 and are equally long. The one at x 1 covers two '=' cells and
  // the one at x 0 two '.' cells, so the difference in cost comes from the ground alone.
  EXPECT_LT(graph.LineCost({1, 1}, {1, 2}), graph.LineCost({0, 1}, {0, 2}));
}

TEST(LevelConfigTest, ALineIsSpelledOutIntoTimedSteps) {
  const LevelConfig& level =
      MakeLevel(R"({"countdown": 5, "wood": 9, "1": "wait 2, 3 goblin every 1.5, wait 4, 1 giant", "2": "2 goblin"},
                                          {"countdown": 5, "1": "4 goblin, 2 giant"})");
  const Wave& wave = *level.TryGetWaveByNr(1);
  EXPECT_EQ(wave.waveWoodIncomeLimit, 9);
  // Lane 1 is the longest: a wait of 2, two gaps of 1.5 between three goblins, then a wait of 4
  // make 9.
  EXPECT_EQ(wave.Duration(), 9.f);
  EXPECT_EQ(wave.lanes[0].groups[0].delay, 2.f);
  EXPECT_EQ(wave.lanes[0].WavePreview(), wave.lanes[0].groups[0].monsterGroup->steps[0].Preview());
  // Wave numbers start at 1, so with two waves both 0 and 3 lie just outside.
  EXPECT_FALSE(level.TryGetWaveByNr(0) || level.TryGetWaveByNr(3));
  EXPECT_TRUE(LevelValidator(level).FindFaults().empty());

  const auto peaks = ingame::UnitUsageCalculator(level).Calculate();
  // The peak is the highest need of a single wave, summed over its lanes, and not the total of the
  // level. Goblins need 3 + 2 = 5 in wave 1 and 4 in wave 2; giants need 1 and then 2.
  EXPECT_EQ(peaks.at(0).count, 5);
  EXPECT_EQ(peaks.at(1).count, 2);
}

TEST(LevelConfigTest, MiswrittenLinesAndRowsAreRefused) {
  // In turn: no count, a count of zero, an unknown monster, a wrong word for the interval, an
  // interval without its number, a wait with nothing after it, and a comma with nothing after it.
  for (const char* line :
       {"goblin", "0 goblin", "2 nobody", "2 goblin each 3", "2 goblin every", "wait 3", "1 goblin,"}) {
    EXPECT_THROW(MakeLevel(fmt::format(R"({{"1": "{}"}})", line)), ContentError) << line;
  }
  // The first map has a sign the legend does not know; the second has rows of 3 and 2 characters.
  for (const char* rows : {R"("1?H")", R"("1.H", "..")"}) EXPECT_THROW(MakeLevel("", rows), ContentError) << rows;
}

TEST(LevelConfigTest, AMiswrittenWaveOrRowNamesItsWaveLaneRowAndColumn) {
  // A path counts waves from 0 and then gives the lane's key, so "waves.1.1" is lane 1 of the
  // second wave. Rows count from 0 too, but columns from 1: the '?' is the second character of the
  // second row.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"countdown": 5}, {"1": "0 goblin"})", R"(waves.1.1: "0 goblin" sends 0 monsters; a count is 1 or more)"},
      {R"({"2": "3 goblin, 2 gobln"})",
       R"(waves.0.2: there is no monster "gobln" below config/units; the nearest are: goblin)"},
      {R"({"1": "12x goblin every 2"})", R"(waves.0.1: "12x goblin every 2": the count "12x" is no whole number)"},
      {"", "map.rows.1, column 2: the legend has no '?'"},
  };
  for (const auto& [waves, fault] : cases) {
    // Empty waves mark the case about the map, which gets rows with an unknown sign; the others
    // use the good map, so that only their wave line can fail.
    EXPECT_THAT([&] { MakeLevel(waves, waves.empty() ? R"("1.2", "=?=", "=X=", "@H=")" : Rows); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault)))
        << fault;
  }
}

TEST(LevelConfigTest, ARowIsMeasuredInCharactersAndAKeyOfTheLegendIsOne) {
  // Puts the key into the legend and, in place of one '=', into the second row, so the map keeps
  // its shape only if the key fills exactly one cell.
  const auto makeLevel = [](std::string_view key) -> const LevelConfig& {
    return test::MakeAsset<LevelConfig>(
        fmt::format(R"({{"extends": "levels/_level", "map": {{"legend": {{"{}": {{"tile": "lane"}}}},
                    "rows": ["..1.2..", "X.{}.=..", "....=.X", "..@H=.."]}}, "waves": []}})",
                    key, key));
  };
  // 'é' is two bytes and one column, as in an editor.
  const LevelConfig& level = makeLevel("é");
  // Counted in bytes, the row with the 'é' would be 8 wide next to rows of 7.
  EXPECT_EQ(level.map.Area().max, MakeLevel("").map.Area().max);
  EXPECT_EQ(level.levelData.spawnPointDataList.at(1).position, Vec2(1, 3));
  // An 'e' with an accent of its own after it is two characters, which no cell matches.
  EXPECT_THAT(
      [&] { makeLevel("e\u0301"); },
      testing::ThrowsMessage<ContentError>(testing::HasSubstr(
          "map.legend.e\u0301: a key of the legend is one character of the rows, and \"e\u0301\" is 2 characters")));
}

TEST(LevelConfigTest, AMapBreakingThePlacingRulesIsRefusedByRowAndColumn) {
  // Each map breaks one rule. In the second, for example, the lane is in column 5 and the building
  // spot in column 6, right beside it.
  const std::pair<const char*, const char*> cases[] = {
      {R"("1.2....", "=...=..", "..@H=..")", "map.rows.0, column 1: a spawn point stands in an outermost column"},
      {R"("..1.2..", "....=X.", "..@H=..")", "map.rows.1, column 6: a building spot touches a lane"},
      {R"("..1.2..", "XX..=..", "..@H=..")", "map.rows.1, column 1: a building spot touches another"},
      {R"("..1.2..", "@...=..", "..@H=..")", "map.rows: the map has 2 heroes"},
      {R"("..1.2..", "....=..", "..@.=..")", "map.rows: the map has 0 town houses"},
  };
  for (const auto& [rows, fault] : cases) {
    EXPECT_THAT([&] { MakeLevel("", rows); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault))) << rows;
  }
  // Ambushes have no portal, and traps belong on the lane.
  EXPECT_NO_THROW(MakeLevel("", R"("9.1.2..", "....F..", "..@H=..")"));
}

// These levels all load, as their faults are not errors of spelling, so it is up to the validator
// to find them. In its messages the path counts waves from 0 while the words after it say Wave 1;
// groups and steps count from 0 in both.
TEST(LevelConfigTest, TheValidatorFindsWhatWouldStallALevel) {
  const struct {
    const char* waves;
    const char* rows;
    const char* fault;
  } cases[] = {
      {"", Rows, "There are no waves in the level!"},
      // The validator's own words, after the field's path.
      {R"({"countdown": 5})", Rows, "waves.0: There are no lanes in Wave 1!"},
      {R"({"countdown": 5, "1": "1 goblin", "2": {"groups": []}})", Rows,
       "waves.0.2: There are no groups in Wave 1 - Lane: 2"},
      {R"({"countdown": 5, "1": "1 goblin", "2": {"groups": [{}]}})", Rows,
       "waves.0.2.groups.0.monsterGroup: Monster group is not set! 1 - Lane: 2 Group Order: 0"},
      {R"({"countdown": 5, "1": "1 goblin", "2": {"groups": [{}, {"monsterGroup": {"steps": []}}]}})", Rows,
       "waves.0.2.groups.1.monsterGroup.steps: Steps for monster group are not set! 1 - Lane: 2 Group Order: 1 "},
      {R"({"countdown": 5, "1": "1 goblin", "2": {"groups": [{"monsterGroup": {"steps": [{}, {"count": 2}]}}]}})", Rows,
       "waves.0.2.groups.0.monsterGroup.steps.1.monsterConfig: Monster is not set in step! 1 - Lane: 2 Group Order: 0 "
       "Step Order: 1"},
      {R"({"1": "1 goblin"})", Rows, "waves.0: there is no build time; give a countdown"},
      {R"({"countdown": 5, "3": "1 goblin"})", Rows, "waves.0, lane 3: no spawn point of the map runs it"},
      {R"({"countdown": 5, "1": {"groups": [{}]}})", Rows, "waves.0: there are no monsters"},
      {R"({"countdown": 5, "1": "1 goblin"})", R"(".1o@H.")", "No path leads from spawn point 1 to the town house!"},
  };
  for (const auto& [waves, rows, fault] : cases) {
    // The whole text must match, and exactly once. Other faults may stand beside it, because one
    // gap can cause several: a wave without lanes, for instance, has no monsters either.
    EXPECT_EQ(std::ranges::count(LevelValidator(MakeLevel(waves, rows)).FindFaults(), fault), 1) << fault;
  }
}

TEST(LevelConfigTest, AStartingStateNamesKnownUnitsAndOneHeroAtMost) {
  const LevelConfig& level = test::MakeAsset<LevelConfig>(R"({"extends": "levels/events/02",
      "overrideSaveData": {"units": {"list": [{"unitId": "Ada", "health": 1}, {"unitId": "Nobody", "health": 1},
      {"unitId": "Ada", "health": 1}]}}})");
  // The unit that names nothing is told once, by the check of names, where it is written.
  EXPECT_THAT(
      Names::FindUnresolved(),
      testing::Contains(testing::HasSubstr(R"(overrideSaveData.units.list.1.unitId: no unit has the id "Nobody")")));
  // The list must hold this one fault and no more, which proves that the validator does not report
  // the unknown "Nobody" a second time.
  EXPECT_THAT(LevelValidator(level).FindFaults(),
              testing::ElementsAre(
                  "overrideSaveData.units: the starting state places 2 units of category Hero, and may place one"));

  // A level of its own, so that the wave number is its only fault; 4 is the first number past the
  // three waves.
  const LevelConfig& late =
      test::MakeAsset<LevelConfig>(R"({"extends": "levels/events/02", "overrideSaveData": {"waveNumber": 4}})");
  EXPECT_THAT(LevelValidator(late).FindFaults(),
              testing::ElementsAre("overrideSaveData.waveNumber: the level has no wave 4; its waves are 1 to 3"));
}

}  // namespace
}  // namespace app
