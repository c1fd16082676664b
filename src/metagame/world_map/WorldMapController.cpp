/*
 * Builds the level map out of a list of islands, from the bottom up. The start first looks for
 * faults in the list, and with any it logs them and draws nothing. Otherwise it stacks the rows,
 * which leaves islandOffsetY at the top of the map, and then refreshes them; the refresh needs
 * both the rows and that height. The group template that a row draws its dots from also gives the
 * stack its spacing, before the row has dots of its own. A content check runs the same search for
 * faults on the loaded config.
 */
#include "metagame/world_map/WorldMapController.h"

#include "app/ids/Names.h"
#include "app/level/LevelExtensions.h"
#include "app/level/LinearGameMode.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TreeLoader.h"

namespace metagame {

REGISTER_TYPE(IslandRowController, WorldMapController);
ASKS_WHEN_ENABLED(WorldMapController, WorldMapVisualService);
MAKES_FROM(IslandRowController, levelDotGroupTemplates);
MAKES_FROM(WorldMapController, islandRowTemplate);
MAKES_FROM(WorldMapController, binomeBorderObject);

namespace {
/// Shifts each cloud shadow's drift, so that they don't move as one.
constexpr std::string_view CloudOffsetParam = "cloudOffset";
}  // namespace
ANIMATOR_SETS_FLOATS(CloudOffsetParam);
REQUIRE_IN_SCENE("scenes/metagame", "World Map", WorldMapController);

/// The map's rules look at its islands' service by its path.
constexpr char WorldMapVisualServicePath[] = "config/services/metagame/world-map-visual";
OPENS_BY_PATH(WorldMapVisualServicePath, WorldMapVisualService);

namespace {

/// Added to every island's height, and once more at a change of biome.
constexpr float ExtraGapBetweenAllIslands = 2.f;
constexpr float FloorWidth = 25.f;
constexpr float FirstFloorExtraHeight = 30.f;
constexpr float CloudsAboveRow = 4.f;
constexpr float CloudSpacing = 15.f;

/// Where the map is drawn, for content-check.
constexpr char MapTemplate[] = "templates/world-map/map";

/// What a list of an object's children that the code lays out each of leaves out: every child of the entries' parent
/// that holds what the list holds, a sprite for the floor, is one of them.
template <class T>
std::string ChildrenLeftOut(std::string_view what, const std::vector<Ref<T>>& list) {
  const auto first = std::ranges::find_if(list, [](const Ref<T>& entry) { return entry.Get() != nullptr; });
  const Transform* parent = first != list.end() ? (*first)->GetTransform().Parent() : nullptr;
  // With no entry set there is no parent to compare with, and the empty text means that nothing is
  // left out.
  if (!parent) return {};
  std::vector<std::string> listed;
  for (const Ref<T>& entry : list) {
    if (entry && entry->GetTransform().Parent() == parent) listed.push_back(entry->GetGameObject().Name());
  }
  std::vector<std::string> every;
  for (const Transform* child : parent->Children()) {
    if (child->GetGameObject().template GetComponent<T>()) every.push_back(child->GetGameObject().Name());
  }
  return Names::LeftOut(what, listed, every);
}

void PlaceFloor(SpriteRenderer& piece, float centreY, float height) {
  piece.GetTransform().SetPosition({0.f, centreY});
  piece.SetSize({FloorWidth, height});
}

GameObject& PlaceCloud(const GameObject& original, float y) {
  GameObject& cloud = Instantiate(original, Vec2(0.f, y), original.GetTransform().Parent());
  // The original may itself be inactive; its copy has to show.
  cloud.SetActive(true);
  return cloud;
}

}  // namespace

// With a progress of 3, levels 0 to 2 are completed, 3 is active and those from 4 on are locked.
LevelDotController::LevelState IslandRowController::GetLevelState(int index, int modeProgress) {
  using State = LevelDotController::LevelState;
  if (index == modeProgress) return State::Active;
  return index > modeProgress ? State::Locked : State::Completed;
}

void IslandRowController::UpdateView(const Island& island, int islandNr, GameModeId gameModeId,
                                     int startingLevelIndex) {
  // Island 1 is a left row, and so mirrored; island 2 is a right one.
  const bool isRight = islandNr % 2 == 0;
  // The group is made on the first call and kept. Later calls only refresh its dots, so the island
  // must not have gained levels beyond that group: at() below would throw.
  if (!_levelDotsGroup) {
    DestroyChildren(*leveldotsFolder);
    _levelDotsGroup = &Instantiate(GroupTemplateFor(island), leveldotsFolder);
    _levelDotsGroup->SetLeftRight(isRight);
  }

  const auto* mode = LevelExtensions::TryGetGameMode<LinearGameMode>(GameModeId::Main);
  if (!mode) return;

  const int progress = mode->ProgressLevelIndex();
  const std::vector<LevelDotController*> dots = _levelDotsGroup->LevelDots();
  for (int i = 0; i < island.levelCount; ++i) {
    const int levelIndex = startingLevelIndex + i;
    const LevelId id{.islandIdx = islandNr - 1, .levelIdx = i};
    // The last value of the model is its variantIdx. It starts one further on with each island:
    // the second dot of island 3 gets 2 + 1 = 3, whatever its index among all levels.
    dots.at(i)->UpdateView({GetLevelState(levelIndex, progress), id, id.islandIdx + id.levelIdx}, gameModeId,
                           levelIndex);
    // Reaching the island's first level is enough: with a start of 5, a progress of 5 unlocks it
    // and 4 does not. Once set, the flag stays set.
    _islandUnlocked |= progress >= levelIndex;
  }
  Decorate(island, isRight);
}

const LevelDotGroup& IslandRowController::GroupTemplateFor(const Island& island) const {
  // An island of 3 levels takes entry 2. A count of 0 turns into a huge unsigned index, at which
  // at() throws, so counts have to be checked against MostDots() before anything is drawn.
  return *levelDotGroupTemplates.at(island.levelCount - 1);
}

void IslandRowController::OnAssembled() {
  for (std::size_t i = 0; i < levelDotGroupTemplates.size(); ++i) {
    const LevelDotGroup* group = levelDotGroupTemplates[i];
    // An empty entry passes here; MostDots() ends its count at it.
    if (!group || group->LevelDots().size() == i + 1) continue;
    const std::size_t dots = group->LevelDots().size();
    const std::string written = Assets::WhereWritten(group->GetGameObject());
    const std::string named = written.empty() ? group->GetGameObject().Path() : written;
    // A group named twice, or where another entry's group has the dots that this one lacks, is the row's slip: the
    // entries are out of place. Else the group itself holds too few or too many.
    const auto isGroup = [&](const Ref<LevelDotGroup>& entry) { return entry.Get() == group; };
    const auto fitsHere = [&](const Ref<LevelDotGroup>& entry) {
      return entry && entry.Get() != group && entry->LevelDots().size() == i + 1;
    };
    // Say entry 2 holds 4 dots. If entry 3 holds 3, the two have changed places and the error
    // points at the list; if no other entry holds 3, it points at the group.
    if (std::ranges::count_if(levelDotGroupTemplates, isGroup) > 1 ||
        std::ranges::any_of(levelDotGroupTemplates, fitsHere)) {
      Assets::RefuseValue(&levelDotGroupTemplates[i], fmt::format("levelDotGroupTemplates.{}", i),
                          fmt::format("entry {} is the group for islands of {} levels, but names {}, which holds {} "
                                      "level dots; entry k holds the group of k + 1 dots",
                                      i, i + 1, named, dots));
    }
    throw LocatedError(named, fmt::format("the group for {} levels, levelDotGroupTemplates.{}, holds {} level dots; an "
                                          "island of {} levels shows every dot of its group, so it must hold {}",
                                          i + 1, i, dots, i + 1, i + 1));
  }
}

// Counts only the unbroken run from one dot upwards: with groups of 1 and 2 dots, an empty entry
// and a group of 4, the answer is 2.
int IslandRowController::MostDots() const {
  int most = 0;
  for (int count = 1; count <= std::ssize(levelDotGroupTemplates); ++count) {
    const Ref<LevelDotGroup>& group = levelDotGroupTemplates[static_cast<std::size_t>(count - 1)];
    if (!group || std::ssize(group->LevelDots()) < count) break;
    most = count;
  }
  return most;
}

void IslandRowController::RefuseShortOfGroups(int levels, const std::string& askers) const {
  Assets::RefuseValue(&levelDotGroupTemplates, "levelDotGroupTemplates",
                      fmt::format("it has groups for islands of 1 to {} levels, and {} show {}; entry k holds the "
                                  "group of k + 1 dots",
                                  MostDots(), askers, levels));
}

void IslandRowController::Decorate(const Island& island, bool isRight) {
  // Each refresh decorates anew, so the old decoration and monster must go first or they would
  // pile up.
  DestroyChildren(*decoFolder);
  Instantiate(*island.decoTemplate, decoFolder).Face(isRight);

  if (!island.enemyCharacterModel) return;
  // The place comes from the row's own group, not from its template, so UpdateView() has to make
  // the group before it decorates.
  Transform& enemy =
      Instantiate(*island.enemyCharacterModel, _levelDotsGroup->EnemyPosition(), decoFolder).GetTransform();
  enemy.SetDepth(-1.f);
  // The factor multiplies the model's own scale: a model at scale 2 with a factor of 0.5 ends at
  // 1.
  enemy.SetLocalScale(enemy.LocalScale() * island.enemyScaleFactor);
}

void WorldMapController::OnAssembled() {
  if (std::string leftOut = ChildrenLeftOut("floor piece", floor); !leftOut.empty())
    Assets::RefuseValue(&floor, "floor", leftOut);
}

void WorldMapController::OnStart() {
  const auto* mode = LevelExtensions::TryGetGameMode<LinearGameMode>(GameModeId::Main);
  // Without a Main mode the level count is 0, and the test for levels without a dot cannot fail.
  const std::vector<std::string> faults =
      FindFaults(_worldMapVisualService->Islands(), mode ? mode->Levels().size() : 0);
  for (const std::string& fault : faults) Log::Error("The world map cannot be drawn: {}", fault);
  // Drawing relies on the tested limits: a level count without a group, or a section without a
  // floor piece, would make at() throw with the map half built.
  if (!faults.empty()) return;

  StackRows();
  RefreshView();
}

std::vector<std::string> WorldMapController::FindFaults(const std::vector<Island>& islands,
                                                        std::size_t mainLevelCount) const {
  std::vector<std::string> faults;
  const int mostDots = islandRowTemplate ? islandRowTemplate->MostDots() : 0;
  std::size_t levelCount = 0;
  // Sections are runs, not distinct biomes: islands of biomes A, A, B, A make three, and need
  // three floor pieces.
  std::size_t sectionCount = islands.empty() ? 0 : 1;
  for (std::size_t i = 0; i < islands.size(); ++i) {
    if (islands[i].levelCount < 1 || islands[i].levelCount > mostDots) {
      faults.push_back(fmt::format("islands.{}.levelCount: an island shows from 1 to {} levels, not {}", i, mostDots,
                                   islands[i].levelCount));
    }
    // A negative count, already reported above, adds nothing here; cast as it is, it would wrap to
    // a huge number.
    levelCount += static_cast<std::size_t>(std::max(islands[i].levelCount, 0));
    if (i > 0 && islands[i].biome != islands[i - 1].biome) ++sectionCount;
  }
  if (sectionCount > floor.size()) {
    faults.push_back(fmt::format("islands: they make {} runs of one biome, and {} has floor for {}", sectionCount,
                                 MapTemplate, floor.size()));
  }
  // Dots beyond the last level stay locked; a level beyond the last dot could never be reached.
  if (levelCount < mainLevelCount) {
    faults.push_back(fmt::format("islands: their levelCounts add up to {} dots, and the Main mode has {} levels",
                                 levelCount, mainLevelCount));
  }
  return faults;
}

void WorldMapController::CheckRowHoldsIslands(const std::vector<Island>& islands, std::size_t mainLevelCount,
                                              std::string_view islandsPath) const {
  if (!islandRowTemplate) return;
  const int mostDots = islandRowTemplate->MostDots();
  std::size_t levelCount = 0;
  int most = 0;
  std::vector<std::string> askers;
  for (std::size_t i = 0; i < islands.size(); ++i) {
    levelCount += static_cast<std::size_t>(std::max(islands[i].levelCount, 0));
    most = std::max(most, islands[i].levelCount);
    if (islands[i].levelCount > mostDots) askers.push_back(fmt::format("islands.{}", i));
  }
  // If the islands add up to the 20 levels of the mode and one of them shows 6 where the groups
  // end at 5, the list of groups is to blame. If the sums differ, this returns and leaves the
  // shortage to FindFaults(), which names the islands.
  if (askers.empty() || levelCount != mainLevelCount) return;
  islandRowTemplate->RefuseShortOfGroups(most, fmt::format("{}: {}", islandsPath, fmt::join(askers, ", ")));
}

void WorldMapController::RefreshView() {
  const std::vector<Island>& islands = _worldMapVisualService->Islands();
  std::optional<float> firstLockedRowY;
  int levelIndex = 0;
  for (int i = 0; i < std::ssize(islands); ++i) {
    IslandRowController& row = *_islandRows[i];
    row.UpdateView(islands[i], i + 1, GameModeId::Main, levelIndex);
    if (!row.IsIslandUnlocked() && !firstLockedRowY) firstLockedRowY = row.GetTransform().Position().y;
    // Level indices run on across islands: after islands of 3 and 4 levels, the third row starts
    // at 7.
    levelIndex += islands[i].levelCount;
  }
  // With no locked row, the clouds start above the top of the stack.
  PlaceClouds(firstLockedRowY.value_or(islandOffsetY) + CloudsAboveRow);
  // This looks for a registered dot, and dots register when their row is updated, so it has to
  // follow the loop.
  _worldMapVisualService->CameraOnLastEndedLevel();
}

void WorldMapController::StackRows() {
  DestroyChildren(*islandRowsFolder);
  _islandRows.clear();

  const std::vector<Island>& islands = _worldMapVisualService->Islands();
  std::size_t section = 0;
  float sectionStartY = 0.f;
  float sectionHeight = 0.f;
  for (std::size_t i = 0; i < islands.size(); ++i) {
    const bool isNewBiome = i > 0 && islands[i].biome != islands[i - 1].biome;
    if (i > 0) {
      // The island below grows by what this one must rise, so that its floor reaches up to this one.
      const float belowY = _islandRows.back()->GetTransform().Position().y;
      const float rise = RiseToClear(islands[i - 1], belowY, islands[i],
                                     islandOffsetY + (isNewBiome ? ExtraGapBetweenAllIslands : 0.f));
      // The rise joins the section below before that section may be closed. If the first island
      // stands at 0 with a height of 20 and the next, of another biome, must rise by 5, the first
      // section is 25 high, the second starts at 25 and its island stands at 27.
      sectionHeight += rise;
      islandOffsetY += rise;
    }
    if (isNewBiome) {
      CloseFloorSection(section++, sectionStartY, std::exchange(sectionHeight, 0.f));
      sectionStartY = islandOffsetY;
      islandOffsetY += ExtraGapBetweenAllIslands;
    }

    IslandRowController& row = Instantiate(*islandRowTemplate, Vec2(0.f, islandOffsetY), islandRowsFolder);
    row.GetGameObject().SetName(fmt::format("Island Row {}", i));
    _islandRows.emplace_back(&row);
    sectionHeight += HeightOf(islands[i]);
    islandOffsetY += HeightOf(islands[i]);
  }
  CloseFloorSection(section, sectionStartY, sectionHeight);
}

void WorldMapController::CloseFloorSection(std::size_t section, float startY, float height) {
  const float length = height + ExtraGapBetweenAllIslands;
  // The piece grows about its centre, so the first one gains 15 at either end: a section from 0
  // with a height of 25 has a length of 27 and a floor from -15 to 42. The gap in the length
  // carries a later section, which starts before its own gap, up to the top of its last island.
  PlaceFloor(*floor.at(section), startY + length / 2.f, length + (section == 0 ? FirstFloorExtraHeight : 0.f));
  Instantiate(*binomeBorderObject, Vec2(0.f, islandOffsetY), binomeBorderFolder);
  // True when just one piece is left over. With 4 pieces and 3 sections, the last one goes above
  // the map. With 4 sections it is laid here too, but the next call moves it under its own
  // islands.
  if (floor.size() == section + 2) PlaceFloor(*floor.back(), islandOffsetY + length / 2.f, length);
}

void WorldMapController::PlaceClouds(float firstLockedY) {
  // For a height of 47 there are 3 shadows, at 0, 15 and 30.
  const int shadowCount = RoundToInt(firstLockedY / CloudSpacing);
  for (int i = 0; i < shadowCount; ++i) {
    const GameObject& shadow = PlaceCloud(*cloudShadow, CloudSpacing * static_cast<float>(i));
    if (auto* animator = shadow.GetComponentInChildren<Animator>())
      animator->SetFloat(CloudOffsetParam, Random::Value());
  }

  // From 47 up to a top of 92 there are 3 patches, at 47, 62 and 77. When all rows are unlocked
  // the difference is negative, and the minimum still leaves one patch above the map.
  const int patchCount = std::max(RoundToInt((islandOffsetY - firstLockedY) / CloudSpacing), 1);
  for (int i = 0; i < patchCount; ++i) PlaceCloud(*cloudsPatch, firstLockedY + CloudSpacing * static_cast<float>(i));
}

// Wherever the camera rests on a dot of one island, the dots of the other lie wholly beyond its view, on a screen of
// any shape: none can come under the resource panel or the Play button, whatever the islands' biomes and gaps.
float WorldMapController::RiseToClear(const Island& below, float belowY, const Island& island, float y) const {
  // Read from the templates, since the upper row does not exist yet. The spans are relative to
  // each group's origin.
  const LevelDotGroup::DotSpan under = islandRowTemplate->GroupTemplateFor(below).Span(below.levelCount);
  const LevelDotGroup::DotSpan over = islandRowTemplate->GroupTemplateFor(island).Span(island.levelCount);
  const float view = _cameraService->LargestOrthographicSize();
  // Resting on the highest dot below, which the lower bound may lift, the view's top passes under this row's dots.
  const float clearOfRestBelow = std::max(belowY + under.highestDot, _cameraService->LowerBound()) + view - over.bottom;
  // Resting on this row's lowest dot, the view's foot passes over the dots below.
  const float clearOfRestHere = belowY + under.top + view - over.lowestDot;
  // Say the lower row stands at 0 with its highest dot at 12 and its top at 13, the view is 10,
  // and the upper row's bottom is 1 and its lowest dot 3. With a lower bound under 12, the row
  // must stand at 21 for the first rule and at 20 for the second: from 18 it rises by 3, from 25
  // not at all.
  return std::max({clearOfRestBelow - y, clearOfRestHere - y, 0.f});
}

float WorldMapController::HeightOf(const Island& island) const {
  return island.extraOffsetToNextIsland + islandRowTemplate->GroupTemplateFor(island).YSize() +
         ExtraGapBetweenAllIslands;
}

namespace {

void CheckWorldMap() {
  const auto* map = Assets::Load<GameObject>(MapTemplate).GetComponentInChildren<WorldMapController>();
  if (!map) throw ContentError(fmt::format("{} has no WorldMapController", MapTemplate));
  std::size_t mainLevelCount = 0;
  for (const GameModeBase* mode : Assets::LoadAll<GameModeBase>("config/game-modes")) {
    if (mode->GetGameModeId() == GameModeId::Main) mainLevelCount = mode->Levels().size();
  }
  const auto& service = Assets::Load<WorldMapVisualService>(WorldMapVisualServicePath);
  // Goes first, because FindFaults() would lay the same shortage of groups at the islands' door.
  map->CheckRowHoldsIslands(service.Islands(), mainLevelCount, service.Path());
  const std::vector<std::string> faults = map->FindFaults(service.Islands(), mainLevelCount);
  if (!faults.empty()) throw ContentError(fmt::format("{}: {}", service.Path(), fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckWorldMap);

}  // namespace metagame
