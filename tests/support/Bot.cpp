/*
 * Plays a level as a player would, by pressing, dragging and releasing a finger, until it is won
 * or lost. `PlayLevel` goes round every tenth of a second and either taps a speech box away, deals
 * with the windows that stop time, or lets the `Fighter` think. A thought reads the hero and the
 * monsters, chooses a direction, and turns it into a drag of the finger, where no direction means
 * lifting it. Once the level has ended, the result window is closed and the meta game awaited.
 */
#include "support/Bot.h"

#include <deque>

#include "app/level/LevelExtensions.h"
#include "app/units/BuildingConfigs.h"
#include "engine/paths/PathGraphHost.h"
#include "engine/render/Screen.h"
#include "ingame/buildings/BuildingSpots.h"
#include "ingame/buildings/TownHouseController.h"
#include "ingame/hero/HeroController.h"
#include "ingame/runes/RuneCarryController.h"
#include "ingame/runes/RuneConfig.h"
#include "ingame/runes/UnitRuneSlot.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitService.h"
#include "ingame/wood/WoodService.h"
#include "support/Battlefield.h"
#include "support/Command.h"
#include "support/Inspection.h"
#include "support/LevelCommands.h"

namespace playtest {
namespace {

using namespace ingame;

// `PlayLevel` waits this long between thoughts and the fighter's clock moves on by the same
// amount, so both have to use this one constant.
constexpr float ThinkingInterval = 0.1f;
constexpr float LongestLevel = 1200.f;

/// The first step of the shortest way on foot.
Vec2 DirectionTowards(Vec2 from, Vec2 to) {
  // Close by, or without a path grid, the straight line will do.
  constexpr float StraightWithin = 1.2f;
  const PathGraphHost* host = PathGraphHost::Active();
  if (!host || glm::distance(from, to) < StraightWithin) return to - from;

  const GridGraph& graph = host->Graph();
  const GridGraph::Node start = graph.NearestNode(from).value();
  const GridGraph::Node goal = graph.NearestNode(to, start).value();
  // Holds for each node the neighbour to walk to on the way to the goal, with -1 for a node not
  // reached yet.
  std::vector<GridGraph::Node> next(static_cast<std::size_t>(graph.NodeCount()), -1);
  // The goal leads to itself, which marks it as reached so that the search does not enter it
  // again.
  next[goal] = goal;
  // Searches breadth-first from the goal back to the start, so the answer is the start's own entry
  // and no path has to be retraced. In a row A, B, C with the goal at C, B gets C and then A gets
  // B, so a hero at A heads for B. The length of an edge is ignored: the shortest way is the one
  // with the fewest nodes.
  for (std::deque open{goal}; !open.empty() && next[start] < 0; open.pop_front()) {
    graph.ForEachNeighbour(open.front(), [&](GridGraph::Node neighbour, float) {
      if (next[neighbour] >= 0) return;
      next[neighbour] = open.front();
      open.push_back(neighbour);
    });
  }
  // If the search did not reach the start, or both places share a node, the hero heads straight
  // for the place.
  return (next[start] < 0 || start == goal ? to : graph.Center(next[start])) - from;
}

// Keeps what has to last from one thought to the next: the finger, the last health seen, and the
// times of dodges and changes. Its clock counts thoughts, so it stands still while `PlayLevel` is
// busy with windows.
class Fighter {
 public:
  explicit Fighter(Harness& game) : _game(game) {}

  void Think() {
    const HeroController* hero = _units->TryGetHero();
    if (!hero) return LiftFinger();
    _position = hero->Position();
    _clock += ThinkingInterval;
    _units->GetAliveUnitsWithFaction(Faction::Monsters, _monsters);
    const int health = hero->HealthController().CurrentHealth();
    // The exchange has to stay left of the `&&`, so that the health is remembered on every
    // thought. A hit at 10.0 starts a dodge until 10.4, and no other can start before 10.7 has
    // passed, so that even under steady fire the hero stands still at times to shoot.
    if (health < std::exchange(_health, health) && _clock > _runUntil + ThinkingInterval * 3.f)
      _runUntil = _clock + DodgeSeconds;
    Steer(ChooseDirection(hero->Config().CurrentRange()));
  }

  void LiftFinger() {
    // Does nothing when the finger is already up, so callers need not know its state.
    if (std::exchange(_isFingerDown, false)) _game.Release();
  }

 private:
  /// The hero lets the monsters come this close to the town house, so that the towers do their share.
  static constexpr float DefenceRadius = 12.f;
  static constexpr float TooClose = 2.2f;
  static constexpr float StandSeconds = 0.8f;
  static constexpr float DodgeSeconds = 0.4f;

  /// Zero to stand, which is when the hero shoots and builds.
  Vec2 ChooseDirection(float range) {
    const UnitController* nearest = MonsterNearest(_position);
    // Infinite without monsters, so the hero then counts as out of danger and is free to build.
    const float distance = nearest ? glm::distance(nearest->Position(), _position) : Infinite;
    // A rhythm of 1.2 seconds, of which the last 0.4 are for moving. At 2.1 the remainder is 0.9,
    // so he may move. At 1.5 it is 0.3, so he stands.
    const bool isTimeToMove = std::fmod(_clock, StandSeconds + DodgeSeconds) > StandSeconds;
    if (nearest && (_clock < _runUntil || (distance < TooClose && isTimeToMove)))
      return DirectionTowards(_position, Refuge());

    // Errands are run only while no monster is in range. A carried rune comes before a new
    // building.
    if (distance > range) {
      if (const UnitController* building = BuildingForCarriedRune()) return Approach(building->Position());
      if (const BuildingInteraction* site = BestSite()) return Approach(site->Position());
    }
    // From here on there is at least one monster, which the unchecked use of `MonsterNearest`
    // below relies on.
    if (!nearest) return Vec2(0.f);

    // The number of monsters staying the same for more than 20 seconds is taken for a stalemate,
    // and the hero then goes after them even far from the town.
    if (_monsters.size() != std::exchange(_monsterCount, _monsters.size())) _lastChangeTime = _clock;
    const bool isStalemate = _clock - _lastChangeTime > 20.f;
    const Vec2 town = _units->TryGetTownHouseCache()->Position();
    const Vec2 leader = MonsterNearest(town)->Position();
    // The half unit makes him come a little closer than his full range. With a range of 5 he walks
    // on until 4.5.
    const bool isWorthMeeting = distance > range - 0.5f && glm::distance(leader, town) < DefenceRadius;
    // The margin of 0.4 stops the advance at 2.6, short of the 2.2 at which he would turn and
    // flee.
    if (isWorthMeeting || (isStalemate && distance > TooClose + 0.4f)) return DirectionTowards(_position, leader);
    if (!isStalemate && glm::distance(_position, town) > DefenceRadius) return DirectionTowards(_position, town);
    return isTimeToMove && IsUnderFire() ? DirectionTowards(_position, Refuge()) : Vec2(0.f);
  }

  Vec2 Approach(Vec2 place) const {
    // He has to stand still to build, so near enough counts as there.
    const bool isThere = glm::distance(place, _position) < 0.7f;
    return isThere ? Vec2(0.f) : DirectionTowards(_position, place);
  }

  const UnitController* BuildingForCarriedRune() const {
    // The hero is not checked again, as `Think` has already made sure of him.
    const RuneConfig* rune = _units->TryGetHero()->RuneCarryController()->CarriedRune();
    if (!rune) return nullptr;
    for (const UnitController* unit : _units->AllActiveUnits()) {
      const UnitRuneSlot* slot = unit->UnitRuneSlot();
      if (slot && !slot->EquipedRune() && rune->CanUnitEquipRune(unit->CategoryId())) return unit;
    }
    return nullptr;
  }

  bool IsUnderFire() const {
    return std::ranges::any_of(_monsters, [&](const UnitController* monster) {
      const float reach = monster->Config().CurrentRange();
      // A reach above 2 marks a monster that strikes from afar. Those nearer to hand are dealt
      // with by `TooClose`.
      return reach > 2.f && glm::distance(monster->Position(), _position) < reach + 1.f;
    });
  }

  /// A place two steps away that is clear of the monsters, and out of the nearest one's line of fire.
  Vec2 Refuge() const {
    const PathGraphHost* host = PathGraphHost::Active();
    if (!host) return _position;
    const GridGraph& graph = host->Graph();
    // The tiny offset keeps the vector from being zero when a monster stands exactly on the hero,
    // as a zero vector cannot be normalized. Callers have to make sure that there is a monster.
    const Vec2 line = glm::normalize(MonsterNearest(_position)->Position() - _position + Vec2(0.001f));
    Vec2 best = _position;
    float bestScore = -Infinite;
    for (int i = 0; i < 12; ++i) {
      const Vec2 way = Rotated({1.f, 0.f}, 30.f * static_cast<float>(i));
      const Vec2 place = _position + 2.f * way;
      // The halfway point is tested as well, so that a refuge behind a thin wall is not chosen.
      if (!graph.IsWalkable(place) || !graph.IsWalkable(_position + way)) continue;
      const float clearance = std::min(glm::distance(MonsterNearest(place)->Position(), place), 4.f);
      // The product is 1 along the line to the nearest monster and 0 across it. Of two places with
      // the full clearance of 4, one straight back scores 3 and one to the side 4, so he
      // sidesteps. Clearance beyond 4 earns nothing more.
      const float score = clearance - std::abs(glm::dot(way, line));
      if (score > bestScore) std::tie(best, bestScore) = std::pair(place, score);
    }
    // If no place can be walked to, this is still his own position, which means standing.
    return best;
  }

  const UnitController* MonsterNearest(Vec2 point) const {
    const auto distance = [point](const UnitController* unit) { return glm::distance(unit->Position(), point); };
    return _monsters.empty() ? nullptr : std::ranges::min(_monsters, {}, distance);
  }

  /// Cheap and near.
  const BuildingInteraction* BestSite() const {
    std::vector<BuildingInteraction*> sites(_units->AllActiveBuildingSpots().begin(),
                                            _units->AllActiveBuildingSpots().end());
    for (const UnitController* unit : _units->AllActiveUnits()) {
      if (unit->Faction() == Faction::Monsters) continue;
      if (auto* upgrade = unit->GetComponentInChildren<BuildingUpgradeController>()) sites.push_back(upgrade);
    }
    // Has to come before the comparison below, which reads the cost of each site's config without
    // checking for null.
    std::erase_if(sites, [&](const BuildingInteraction* site) {
      return !site->BuildingToBuildConfig() || !_wood->CanAfford(site->BuildingToBuildConfig()->Cost());
    });
    const auto effort = [&](const BuildingInteraction* site) {
      // One unit of distance weighs as much as three wood. A site for 20 at a distance of 10 comes
      // to 50, and one for 40 at a distance of 2 to 46, so the dearer one wins.
      return static_cast<float>(site->BuildingToBuildConfig()->Cost()) +
             3.f * glm::distance(site->Position(), _position);
    };
    return sites.empty() ? nullptr : std::ranges::min(sites, {}, effort);
  }

  void Steer(Vec2 direction) {
    // Too short a direction cannot be normalized, and it means standing anyway.
    if (glm::length(direction) < 0.01f) return LiftFinger();
    const Vec2 anchor = Screen::Size() * Vec2(0.3f, 0.2f);
    // The finger goes down once and is then dragged on from thought to thought, each time measured
    // from the same anchor.
    if (!std::exchange(_isFingerDown, true)) _game.Press(anchor);
    _game.MoveTo(anchor + glm::normalize(direction) * Screen::Size().x * 0.12f);
  }

  static constexpr float Infinite = std::numeric_limits<float>::infinity();

  Harness& _game;
  InGameServiceField<UnitService> _units;
  InGameServiceField<WoodService> _wood;
  UnitList _monsters;
  Vec2 _position{0.f};
  int _health = 0;
  float _clock = 0.f;
  float _runUntil = 0.f;
  float _lastChangeTime = 0.f;
  std::size_t _monsterCount = 0;
  bool _isFingerDown = false;
};

// Leaves a button alone that is missing or covered, where `Tap` by itself would fail.
bool TryTap(Harness& game, std::string_view name) {
  const GameObject* button = FindVisible(name);
  if (!button || !TakesPress(*button)) return false;
  game.Tap(name);
  return true;
}

}  // namespace

bool PlayLevel(Harness& game, BotStyle style) {
  Fighter fighter(game);
  for (float time = 0.f; LevelExtensions::LastStartedLevelState() == LevelState::Playing; time += ThinkingInterval) {
    // Counts rounds of play, not the time that taps take within them. It keeps a level that nobody
    // can finish from running on for good.
    if (time > LongestLevel) throw Failure("the level does not end");
    if (FindVisible("Speech Box")) {
      // The finger that steers has to be up before another tap can be made. The same goes for the
      // windows below.
      fighter.LiftFinger();
      game.TapAt(Screen::Size() * 0.5f);
    } else if (Time::Scale() == 0.f) {
      fighter.LiftFinger();
      // Both styles get here, so the idle hero takes rewards too and refuses to be revived.
      // Otherwise time would stay stopped and the level could not end.
      TakeOfferedReward(game);
      TryTap(game, "Revive Window/Close");
    } else if (style == BotStyle::Fighter) {
      fighter.Think();
    }
    game.Wait(ThinkingInterval);
  }
  // The level can end in the middle of a drag, and the button below needs a free finger.
  fighter.LiftFinger();

  const bool isWon = LevelExtensions::LastStartedLevelState() == LevelState::LevelWon;
  const std::string button = isWon ? "Won Window/Continue" : "Lost Window/Continue";
  game.Until(button, 30.f);
  game.Tap(button, Harness::DefaultPatience);
  AwaitMetaGame(game);
  return isWon;
}

PLAY_COMMAND("autoplay [win|lose]", "the bot plays the level to its end, and fails on the other result") {
  const std::string demanded = arguments.HasMore() ? arguments.Word() : "";
  // Checked before the level is played, so that a typing error shows at once.
  if (!demanded.empty() && demanded != "win" && demanded != "lose") {
    throw Failure("\"{}\" is neither win nor lose", demanded);
  }
  const bool isWon = PlayLevel(game, BotStyle::Fighter);
  // Compares with the opposite of the result, so an empty demand matches neither and accepts both.
  if (demanded == (isWon ? "lose" : "win")) throw Failure("the bot {}", isWon ? "won" : "lost");
}

PLAY_COMMAND("idle", "the hero stands still until the level ends; fails if that wins it") {
  if (PlayLevel(game, BotStyle::Idler)) throw Failure("the level was won without a move");
}

}  // namespace playtest
