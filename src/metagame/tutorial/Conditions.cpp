// What the meta game's tutorials and their steps can wait for.

#include <set>
#include <span>

#include "app/ids/IdContainer.h"
#include "app/ids/Names.h"
#include "app/items/DiscoveredItemService.h"
#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "app/level/LevelConfig.h"
#include "app/level/LevelExtensions.h"
#include "app/level/LinearGameMode.h"
#include "app/reward_drops/RewardDropInstruction.h"
#include "app/ui/ButtonController.h"
#include "app/units/ComparisonType.h"
#include "app/upgrades/UpgradeService.h"
#include "app/windows/Events.h"
#include "app/windows/OpensWindow.h"
#include "engine/assets/Documents.h"
#include "engine/assets/DroppedEntries.h"
#include "engine/core/Names.h"
#include "engine/core/Respelling.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "metagame/main_menu/MainMenuControllers.h"
#include "metagame/tutorial/PointingHand.h"
#include "metagame/tutorial/TutorialService.h"
#include "metagame/tutorial/UpgradeableNewItems.h"
#include "metagame/windows/BaseWindow.h"
#include "metagame/windows/MetaGameWindowsService.h"
#include "metagame/world_map/LevelDots.h"
#include "sdk/logger/Logger.h"

namespace metagame {
namespace {

AppServiceField<UpgradeService> upgradeService;

}  // namespace

// A tutorial whose start conditions hold as the service starts begins at once, and so does its first step's watch for
// a window.
ASKS_AT_START(TutorialService, MetaGameWindowsService);

namespace {

bool IsOnTop(WindowID windowId) {
  return MetaGameServiceField<MetaGameWindowsService>()->ActiveWindowMatches(windowId);
}

/// Hears whenever another window may have come to the top.
class WindowListener {
 public:
  template <class Owner>
  void Listen(Owner* owner, void (Owner::*handler)()) {
    _opened.Listen({owner, handler});
    _closed.Listen({owner, handler});
  }

  void Stop() {
    _opened.Stop();
    _closed.Stop();
  }

 private:
  EventListener<WindowOpenedEvent> _opened;
  EventListener<WindowClosedEvent> _closed;
};

/// A step's condition that holds only while its window is on top.
struct IOnWindow {
  virtual ~IOnWindow() = default;
  virtual WindowID Window() const = 0;
};

/// A step's condition that is met as soon as a window is on top, which it may be already.
template <class Base>
class WindowCondition : public Base, public IMetaGameContext, public IOnWindow {
  WindowID Window() const final { return windowId; }

  void StartChecking() final {
    _windows.Listen(this, &WindowCondition::Check);
    Check();
  }

  void Dispose() final { _windows.Stop(); }

  void Check() {
    if (IsOnTop(windowId)) this->ConditionMet();
  }

  WindowID windowId = WindowID::Map;
  WindowListener _windows;

  FIELDS(windowId)
};

}  // namespace

/// Unlike the counts below, which are taken once as the meta game starts, it checks again with every new item.
class CanFuseItems final : public TutorialStartCondition {
  void StartCheckingCondition() override {
    ReportIfMet();
    _gains.Listen({this, [this] { ReportIfMet(); }});
  }

  void StopCheckingCondition() override { _gains.Stop(); }
  bool CanStart() const override { return AppServiceField<ItemService>()->CanFuseAny(); }

  EventListener<GainedItemEvent> _gains;
};

/// Enough items can be upgraded.
class CanUpgradeItem final : public TutorialStartCondition {
  bool CanStart() const override {
    return std::ssize(upgradeService->GetUpgradeableItemGuids()) >= minNumberOfUpgradeableItems;
  }

  int minNumberOfUpgradeableItems = 1;

  FIELDS(Within(minNumberOfUpgradeableItems, 0, 1000))
};

/// Enough new items can be upgraded.
class CanUpgradeNewItem final : public TutorialStartCondition {
  bool CanStart() const override { return std::ssize(UpgradeableNewItemGuids()) >= minUpgradeAbleNewItems; }

  int minUpgradeAbleNewItems = 1;

  FIELDS(Within(minUpgradeAbleNewItems, 0, 1000))
};

/// Enough unlocked buildings can be upgraded.
class CanUpgradeTower final : public TutorialStartCondition {
  bool CanStart() const override {
    return std::ssize(upgradeService->GetCurrentlyUpgradeableUnlockedBuildingsIds()) >= minNumberOfUpgradeable;
  }

  int minNumberOfUpgradeable = 1;

  FIELDS(Within(minNumberOfUpgradeable, 0, 1000))
};

/// Enough items are new.
class GotNewItem final : public TutorialStartCondition {
  bool CanStart() const override {
    return std::ssize(AppServiceField<DiscoveredItemService>()->GetAllNewItemGuids()) >= minNumberOfNewItems;
  }

  int minNumberOfNewItems = 1;

  FIELDS(Within(minNumberOfNewItems, 0, 1000))
};

/// Holds for a saved number, such as the level reached, that compares with `amount` as it says; Any always holds.
struct SaveDataComparer {
  /// The shared comparisons, in their order, after Any.
  enum class ComparisonType { Any, Less, LessAndEqual, Equal, GreaterAndEqual, Greater };

  bool Compare(int value) const {
    if (comparisonType == ComparisonType::Any) return true;
    const auto comparison = static_cast<app::ComparisonType>(static_cast<int>(comparisonType) - 1);
    if (const std::optional<bool> holds = app::Compare(value, comparison, amount)) return *holds;
    Logger::LogError(this, "Unknown comparison " + EnumName(comparisonType));
    return false;
  }

  /// The least number from `low` to `high` that it holds for, if one does.
  std::optional<int> Least(int low, int high) const {
    for (int value = low; value <= high; ++value) {
      if (Compare(value)) return value;
    }
    return std::nullopt;
  }

  /// Refuses, at its amount, a comparison that no number from `low` to `high`, all that `counted` can be, meets, or
  /// that every one meets: a comparison that always holds is written Any, and one that does is a slip of its amount.
  void RefuseUnmet(std::string_view field, int low, int high, std::string_view counted) const {
    if (comparisonType == ComparisonType::Any) return;
    int met = 0;
    for (int value = low; value <= high; ++value) met += Compare(value) ? 1 : 0;
    if (met > 0 && met <= high - low) return;
    Assets::RefuseValue(&amount, fmt::format("{}.amount", field),
                        fmt::format("{} {} {}, as {} can only be from {} to {}", EnumName(comparisonType), amount,
                                    met == 0 ? "never holds" : "always holds (that is Any)", counted, low, high));
  }

  int amount = 0;
  ComparisonType comparisonType = ComparisonType::Any;

  FIELDS(amount, comparisonType)
};

constexpr bool IsShared(SaveDataComparer::ComparisonType own, app::ComparisonType shared) {
  return static_cast<int>(own) - 1 == static_cast<int>(shared);
}
static_assert(IsShared(SaveDataComparer::ComparisonType::Less, app::ComparisonType::Less) &&
              IsShared(SaveDataComparer::ComparisonType::LessAndEqual, app::ComparisonType::LessAndEqual) &&
              IsShared(SaveDataComparer::ComparisonType::Equal, app::ComparisonType::Equal) &&
              IsShared(SaveDataComparer::ComparisonType::GreaterAndEqual, app::ComparisonType::GreaterAndEqual) &&
              IsShared(SaveDataComparer::ComparisonType::Greater, app::ComparisonType::Greater));

constexpr int MostAttempts = 1000;

/// Levels count from 0. It fails when the last level played in this run was another mode's.
class CheckLevelProgressStartCondition final : public TutorialStartCondition, public IReachedInMode {
 public:
  /// The item types that the player has surely been given while it holds: the fixed drops of every wave of the levels
  /// below the one that it makes sure was reached, which have been won, and those of the waves that it makes sure were
  /// won in the last level played, whichever of the levels that it allows that one is. Null when it never holds, when
  /// no one mode has its id, or when such a drop names no item type: each is refused where it is written.
  std::optional<std::set<std::string>> SurelyGainedItems() const {
    const GameModeBase* mode = LoadedGameMode(gameModeId);
    if (!mode) return std::nullopt;
    const std::vector<std::string> known = ItemTypeKind::Known();
    bool isKnown = true;
    const auto fixedItems = [&](std::size_t index, int wonWaves) {
      std::set<std::string> items;
      const Level* level = mode->Levels()[index];
      // A fixed item's drop names its item type.
      for (const auto& instruction :
           level && level->levelConfig ? level->itemDropInstructions : RewardDropInstructions()) {
        const auto field = instruction ? Types::Of(*instruction).fields(*instruction).Find("id") : std::nullopt;
        const ItemTypeName* item = field ? field->As<ItemTypeName>() : nullptr;
        // One past the level's last wave is refused at its wave, and taken here for the last.
        const int wave = std::min(instruction ? instruction->MinWave() : 0, level->levelConfig->TotalWaveCount());
        if (!item || instruction->Amount() == 0 || wave > wonWaves) continue;
        items.insert(*item);
        isKnown = isKnown && std::ranges::count(known, *item) > 0;
      }
      return items;
    };
    const int lastLevel = static_cast<int>(mode->Levels().size()) - 1;
    const std::optional<int> reached = maxReachedLevel.Least(0, lastLevel);
    const std::optional<int> wonWaves = waves.Least(0, MostWaves(*mode));
    if (!reached || !wonWaves || !lastPlayedLevel.Least(0, lastLevel)) return std::nullopt;
    std::set<std::string> gained;
    for (int index = 0; index < *reached; ++index) gained.merge(fixedItems(index, MostWaves(*mode)));
    std::optional<std::set<std::string>> lastPlayed;
    for (int index = 0; *wonWaves > 0 && index <= lastLevel; ++index) {
      if (!lastPlayedLevel.Compare(index)) continue;
      std::set<std::string> items = fixedItems(index, *wonWaves);
      if (lastPlayed) std::erase_if(*lastPlayed, [&](const std::string& item) { return !items.contains(item); });
      if (!lastPlayed) lastPlayed = std::move(items);
    }
    if (lastPlayed) gained.merge(*lastPlayed);
    return isKnown ? std::optional(gained) : std::nullopt;
  }

 private:
  GameModeId ReachedModeId() const override { return gameModeId; }

  void CheckReach(const GameModeBase& mode) const override {
    if (!dynamic_cast<const LinearGameMode*>(&mode)) {
      Assets::RefuseValue(
          &gameModeId, *this, "gameModeId",
          fmt::format("{}: {}, the mode whose progress this compares, is no LinearGameMode, so it never holds",
                      EnumName(gameModeId), mode.Path()));
    }
    const int lastLevel = static_cast<int>(mode.Levels().size()) - 1;
    const std::string levels = fmt::format("a level's index in {}", mode.Path());
    maxReachedLevel.RefuseUnmet("maxReachedLevel", 0, lastLevel, levels);
    lastPlayedLevel.RefuseUnmet("lastPlayedLevel", 0, lastLevel, levels);
    waves.RefuseUnmet("waves", 0, MostWaves(mode), fmt::format("the count of waves won in a level of {}", mode.Path()));
    // Attempts have no top; a count past any that is played stands for them all.
    attemptCount.RefuseUnmet("attemptCount", 0, MostAttempts, "the count of attempts at a level");
  }

  bool CanStart() const override {
    const IGameMode* lastStarted = LevelExtensions::LastStartedGameMode();
    if (lastStarted && lastStarted->GetGameModeId() != gameModeId) return false;

    const auto* mode = LevelExtensions::TryGetGameMode<LinearGameMode>(gameModeId);
    return mode && maxReachedLevel.Compare(mode->ProgressLevelIndex()) &&
           lastPlayedLevel.Compare(mode->LastStartedLevelIndex()) &&
           waves.Compare(mode->LastStartedLevelCompletedWaveCount()) &&
           attemptCount.Compare(mode->GetLastStartedLevelAttempts());
  }

  GameModeId gameModeId = GameModeId::Main;
  SaveDataComparer maxReachedLevel;
  SaveDataComparer lastPlayedLevel;
  SaveDataComparer attemptCount;
  SaveDataComparer waves;

  FIELDS(gameModeId, maxReachedLevel, lastPlayedLevel, attemptCount, waves)
};

namespace StartCondition {

/// Counts only while its window is on top, and looks only when the windows change.
class MetaGameWindowOpened final : public TutorialStartCondition {
  void StartCheckingCondition() override { _windows.Listen(this, &MetaGameWindowOpened::Check); }
  void StopCheckingCondition() override { _windows.Stop(); }
  bool CanStart() const override { return IsOnTop(windowId); }
  void Check() { CanStart() ? OnStartConditionMet() : OnStartConditionNotMet(); }

  WindowID windowId = WindowID::Map;
  WindowListener _windows;

  FIELDS(windowId)
};

}  // namespace StartCondition

namespace Step {

/// Its window has come on top.
class MetaGameWindowOpened final : public WindowCondition<BaseCompleteCondition>, public IStartCondition {};

namespace StartCondition {
/// Its window has come on top.
class MetaGameWindowOpened final : public WindowCondition<BaseStartCondition> {};
}  // namespace StartCondition

}  // namespace Step

/// Looks once, as its step starts.
class SkipIfWindowOpen final : public BaseSkipCondition, public IMetaGameContext, public IOnWindow {
  WindowID Window() const override { return windowId; }

  void StartChecking() override {
    if (IsOnTop(windowId)) ConditionMet();
  }

  bool anyWindowOpened = false;
  WindowID windowId = WindowID::Map;

  FIELDS_WITH(BaseSkipCondition, anyWindowOpened, windowId)
};

namespace {

/// The windows on top as each step of a tutorial begins, where its conditions tell: those that its start conditions
/// wait for, and those of the skips that jump to it. Empty for a step that something else may begin.
std::vector<std::set<WindowID>> WindowsAtStart(const TutorialConfig& tutorial) {
  const std::vector<TutorialStepBase*>& steps = tutorial.Steps();
  std::vector<std::set<WindowID>> windows(steps.size());
  std::vector<bool> isOpen(steps.size(), false);
  const auto add = [&](std::size_t index, const IOnWindow* onWindow) {
    if (onWindow) {
      windows[index].insert(onWindow->Window());
    } else {
      isOpen[index] = true;
    }
  };
  for (std::size_t index = 0; index < steps.size(); ++index) {
    if (steps[index]->StartConditions().empty()) isOpen[index] = true;
    for (const auto& condition : steps[index]->StartConditions())
      add(index, dynamic_cast<const IOnWindow*>(condition.get()));
    for (const auto& skip : steps[index]->SkipConditions()) {
      if (!skip || skip->SkipWholeTutorial() || skip->SkipToIndex() < 0 || skip->SkipToIndex() >= std::ssize(steps))
        continue;
      add(static_cast<std::size_t>(skip->SkipToIndex()), dynamic_cast<const IOnWindow*>(skip.get()));
    }
  }
  // A skip looks as its step begins: on a window that one of its skips jumps away from, the step does not run.
  for (std::size_t index = 0; index < steps.size(); ++index) {
    if (steps[index]->RequiredSkipConditions() != ConditionsMet::AnyCondition &&
        steps[index]->SkipConditions().size() > 1)
      continue;
    for (const auto& skip : steps[index]->SkipConditions()) {
      const auto* onWindow = dynamic_cast<const IOnWindow*>(skip.get());
      if (onWindow && (skip->SkipWholeTutorial() || skip->SkipToIndex() != static_cast<int>(index)))
        windows[index].erase(onWindow->Window());
    }
  }
  for (std::size_t index = 0; index < steps.size(); ++index) {
    if (isOpen[index]) windows[index].clear();
  }
  return windows;
}

/// The templates that a written document names: those that it extends, and those that its fields make copies of as it
/// shows (a list's rows, a screen's cards).
void AddNamedTemplates(const Json& json, const std::map<std::string, const GameObject*>& trees,
                       std::set<std::string>& named) {
  if (json.IsString() && trees.contains(json.AsString())) named.insert(json.AsString());
  if (json.IsArray()) {
    for (const Json& each : json.AsArray()) AddNamedTemplates(each, trees, named);
  }
  if (json.IsObject()) {
    for (const auto& [key, each] : json.AsObject()) AddNamedTemplates(each, trees, named);
  }
}

/// The templates that these name, and those that they name in turn.
std::set<std::string> NamedFrom(std::vector<std::string> next, const std::map<std::string, const GameObject*>& trees) {
  std::set<std::string> reached;
  while (!next.empty()) {
    const Documents::Document document = Documents::Find(next.back());
    next.pop_back();
    std::set<std::string> named;
    if (document.json) AddNamedTemplates(*document.json, trees, named);
    for (const std::string& each : named) {
      if (reached.insert(each).second) next.push_back(each);
    }
  }
  return reached;
}

/// The map's buttons. The map's window takes no input and lets presses through to what lies beneath the windows: the
/// world, and the part of the scene's canvas that the windows' parent draws over. Every other window covers it, so
/// these buttons are pressed only while the map's window is on top.
struct MapButtons {
  /// Those of the scenes.
  std::set<const app::ButtonController*> placed;
  /// The templates that only what lies beneath the windows names, as the map's rows and their level dots.
  std::set<std::string> trees;
};

MapButtons FindMapButtons(const std::map<std::string, const GameObject*>& trees) {
  MapButtons map;
  std::vector<std::string> beneath;
  std::vector<std::string> windows;
  for (const auto& [path, root] : trees) {
    if (root->GetComponent<BaseWindow>()) windows.push_back(path);
    const MetaGameWindowParent* parent = root->GetComponentInChildren<MetaGameWindowParent>(/*includeInactive=*/true);
    if (!parent) continue;
    const Canvas* windowsCanvas = SortingCanvas(parent->GetTransform());
    const int windowsOrder = windowsCanvas ? windowsCanvas->SortingOrder() : 0;
    const auto isBeneath = [&](const Transform& transform) {
      const Canvas* canvas = SortingCanvas(transform);
      return !canvas || Canvas::RootOf(transform)->Mode() == CanvasMode::World ||
             canvas->SortingOrder() <= windowsOrder;
    };
    const std::function<bool(const Transform&)> isWhollyBeneath = [&](const Transform& transform) {
      return &transform != &parent->GetTransform() && isBeneath(transform) &&
             std::ranges::all_of(transform.Children(), [&](const Transform* child) { return isWhollyBeneath(*child); });
    };
    const std::function<void(const Transform&)> visit = [&](const Transform& transform) {
      if (!isWhollyBeneath(transform)) {
        for (const Transform* child : transform.Children()) visit(*child);
        return;
      }
      for (const app::ButtonController* button :
           transform.GetGameObject().GetComponentsInChildren<app::ButtonController>(/*includeInactive=*/true)) {
        map.placed.insert(button);
      }
      const JsonPlace* place = Assets::PlaceWritten(transform.GetGameObject());
      if (!place) return;
      const std::string file(Documents::FileOf(*place));
      if (file != path && trees.contains(file)) beneath.push_back(file);
      std::set<std::string> named;
      if (const Json* written = Documents::WrittenAt(*place)) AddNamedTemplates(*written, trees, named);
      beneath.insert(beneath.end(), named.begin(), named.end());
    };
    visit(root->GetTransform());
  }
  std::set<std::string> reached = NamedFrom(beneath, trees);
  reached.insert(beneath.begin(), beneath.end());
  const std::set<std::string> ofWindows = NamedFrom(windows, trees);
  for (const std::string& each : reached) {
    if (!ofWindows.contains(each) && std::ranges::find(windows, each) == windows.end()) map.trees.insert(each);
  }
  return map;
}

/// What the templates tell of the buttons of each id.
struct ButtonFacts {
  /// The windows whose templates hold one, or name a template that does, of the ids that no other template holds.
  std::map<std::string, std::set<WindowID>> windowsAlone;
  /// The windows that a click opens, of the ids whose every button opens a window that its template names.
  std::map<std::string, std::set<WindowID>> opens;
  /// The ids that each window's tree gives.
  std::map<WindowID, std::set<std::string>> ofWindow;
  /// Where each of those ids is written, on each window: the first button's that gives it.
  std::map<WindowID, std::map<std::string, std::string>> givenAt;
  /// Every place that gives each of those ids on each window, with the own name of the object that holds the button.
  std::map<WindowID, std::map<std::string, std::map<std::string, std::string>>> namedAt;
  /// The ids on each window that the code finds a button of that window by: a tab's, a level dot's, the close button's
  /// and an item tile's.
  std::map<WindowID, std::set<std::string>> askedByTheCode;
  /// Where the ids are written that the meta game's screen gives beneath the windows, the main menu bar's and the
  /// map's, and those of them that the code finds a button by: what is on screen on the map with no window open.
  std::map<std::string, std::string> onScreenAt;
  std::set<std::string> onScreenByTheCode;
  /// The ids that only the main menu's tabs give, outside the windows.
  std::set<std::string> tabsAlone;
  /// The windows that hide the main menu while they are on top.
  std::set<WindowID> hideMainMenu;
};

/// Whether the code finds buttons by an id, as it does the close button of the window on top and an item's tile.
bool IsFoundByTheCode(const std::string& id) {
  using namespace IdContainer::Buttons;
  return id == Close || id == Leveldot || id == ItemTile || id == FuseItemTile;
}

ButtonFacts FindButtonFacts() {
  ButtonFacts facts;
  std::set<std::string> elsewhere;
  std::set<std::string> opensUnknown;
  std::set<std::string> notTabs;
  std::map<std::string, const GameObject*> trees;
  for (const auto& [path, root] : Scenes::AllWritten()) trees.emplace(path, root);
  const MapButtons map = FindMapButtons(trees);
  // A template that windows name shows its buttons on them, as a building's card does on the windows that list them.
  std::map<std::string, std::set<WindowID>> namedBy;
  for (const auto& [path, root] : trees) {
    const BaseWindow* window = root->GetComponent<BaseWindow>();
    if (!window) continue;
    for (const std::string& named : NamedFrom({path}, trees)) namedBy[named].insert(window->WindowId());
  }
  for (const auto& [path, root] : trees) {
    const BaseWindow* window = root->GetComponent<BaseWindow>();
    const auto named = window ? namedBy.end() : namedBy.find(path);
    if (window && window->MainMenuVisibilityOverride() == PanelVisibilityOverride::Hide)
      facts.hideMainMenu.insert(window->WindowId());
    // The main menu bar shows beneath the windows, on the map as on those that do not hide it.
    const bool bar = root->GetComponentInChildren<MainMenuPanelController>(/*includeInactive=*/true) != nullptr;
    std::set<const app::ButtonController*> dots;
    for (const LevelDotController* dot : root->GetComponentsInChildren<LevelDotController>(/*includeInactive=*/true))
      dots.insert(dot->Button());
    std::map<const app::ButtonController*, WindowID> tabs;
    std::map<const app::ButtonController*, WindowID> codeOpens;
    for (const app::IOpensWindowOnClick* each :
         root->GetComponentsInChildren<app::IOpensWindowOnClick>(/*includeInactive=*/true)) {
      if (each->OpeningButton()) codeOpens.emplace(each->OpeningButton(), each->OpenedWindow());
    }
    for (const MainMenuButtonController* tab :
         root->GetComponentsInChildren<MainMenuButtonController>(/*includeInactive=*/true)) {
      // A tab that opens another than its own window is told at the tab: a click leads where the tab should.
      const WindowID own = WindowOfTab(tab->ButtonType());
      if (tab->Button()) tabs.emplace(tab->Button(), own == WindowID::None ? tab->WindowId() : own);
    }
    for (const app::ButtonController* button :
         root->GetComponentsInChildren<app::ButtonController>(/*includeInactive=*/true)) {
      std::vector<std::string> ids{button->ButtonId()};
      (!window && tabs.contains(button) ? facts.tabsAlone : notTabs).insert(button->ButtonId());
      if (dots.contains(button)) ids.emplace_back(IdContainer::Buttons::Leveldot);
      const JsonPlace* idPlace = PlaceOfValue(&button->ButtonId());
      const std::string givenAt = idPlace ? Documents::Describe(*idPlace) : Assets::WhereWritten(*button) + ".buttonId";
      const auto give = [&](WindowID on, const std::string& id) {
        facts.ofWindow[on].insert(id);
        facts.givenAt[on].try_emplace(id, givenAt);
        facts.namedAt[on][id].try_emplace(givenAt, button->GetGameObject().Name());
        if (tabs.contains(button) || dots.contains(button) || IsFoundByTheCode(id)) facts.askedByTheCode[on].insert(id);
      };
      for (const std::string& id : ids) {
        if (!window && (bar || map.trees.contains(path) || map.placed.contains(button))) {
          facts.onScreenAt.try_emplace(id, givenAt);
          if (dots.contains(button) || IsFoundByTheCode(id)) facts.onScreenByTheCode.insert(id);
        }
        if (window) {
          facts.windowsAlone[id].insert(window->WindowId());
          give(window->WindowId(), id);
        } else if (map.trees.contains(path) || map.placed.contains(button)) {
          facts.windowsAlone[id].insert(WindowID::Map);
        } else if (named != namedBy.end()) {
          facts.windowsAlone[id].insert(named->second.begin(), named->second.end());
          for (const WindowID each : named->second) give(each, id);
        } else if (!Documents::IsBase(path)) {
          elsewhere.insert(id);
        }
      }
      const auto pushed = Types::Of(*button).fields(*button).Find("windowID");
      const WindowID* opened = pushed ? pushed->As<WindowID>() : nullptr;
      if (const auto tab = tabs.find(button); tab != tabs.end()) opened = &tab->second;
      if (const auto code = codeOpens.find(button); code != codeOpens.end()) opened = &code->second;
      for (const std::string& id : ids) {
        if (opened && *opened != WindowID::None) {
          facts.opens[id].insert(*opened);
        } else {
          opensUnknown.insert(id);
        }
      }
    }
  }
  std::erase_if(facts.windowsAlone, [&](const auto& entry) { return elsewhere.contains(entry.first); });
  std::erase_if(facts.opens, [&](const auto& entry) { return opensUnknown.contains(entry.first); });
  std::erase_if(facts.tabsAlone, [&](const std::string& id) { return notTabs.contains(id); });
  // A window that hides the bar of its own tab is told at its override, once.
  for (const WindowID window : WindowsHidingTheirOwnTab()) facts.hideMainMenu.erase(window);
  return facts;
}

/// Where the buttons are that components name as the game runs, as an item's tile does, for the hands that point at
/// them: on the windows whose trees hold such a component, and on those that name a template that holds one, or name
/// one that names it in turn. A base is only there to be extended; any other template that holds one, and that no
/// window names, may show anywhere, as one that the code makes by its path.
class ShownButtons {
 public:
  ShownButtons() {
    for (const auto& [path, root] : Scenes::AllWritten()) _trees.emplace(path, root);
    for (const auto& [path, root] : _trees) {
      const BaseWindow* window = root->GetComponent<BaseWindow>();
      if (!window) continue;
      _named[window->WindowId()].merge(NamedFrom({path}, _trees));
    }
  }

  struct Shown {
    /// Whether any template holds one.
    bool isHeld = false;
    /// Empty where one may show anywhere.
    std::set<WindowID> windows;
  };

  Shown Of(const IPointsAtShownButton& hand) const {
    Shown shown;
    bool isAnywhere = false;
    for (const auto& [path, root] : _trees) {
      const std::vector<Component*> components = root->GetComponentsInChildren<Component>(/*includeInactive=*/true);
      if (std::ranges::none_of(components, [&](const Component* each) { return hand.IsNamedBy(*each); })) continue;
      shown.isHeld = true;
      if (const BaseWindow* window = root->GetComponent<BaseWindow>()) {
        shown.windows.insert(window->WindowId());
        continue;
      }
      if (Documents::IsBase(path)) continue;
      bool isNamed = false;
      for (const auto& [window, named] : _named) {
        if (!named.contains(path)) continue;
        shown.windows.insert(window);
        isNamed = true;
      }
      isAnywhere = isAnywhere || !isNamed;
    }
    if (isAnywhere) shown.windows.clear();
    return shown;
  }

 private:
  std::map<std::string, const GameObject*> _trees;
  /// By window, the templates that it names.
  std::map<WindowID, std::set<std::string>> _named;
};

/// The windows that a step waits for to begin, when it waits for nothing else.
std::set<WindowID> AwaitedWindows(const TutorialStepBase& step) {
  std::set<WindowID> windows;
  for (const auto& condition : step.StartConditions()) {
    const auto* onWindow = dynamic_cast<const IOnWindow*>(condition.get());
    if (!onWindow) return {};
    windows.insert(onWindow->Window());
  }
  return windows;
}

std::string NamesOf(const std::set<WindowID>& windows) {
  std::vector<std::string> names;
  for (const WindowID window : windows) names.push_back(EnumName(window));
  return fmt::format("{}", fmt::join(names, " or "));
}

std::string PlaceOr(const void* value, const std::string& fallback) {
  const JsonPlace* place = PlaceOfValue(value);
  return place ? Documents::Describe(*place) : fallback;
}

/// The item types that the player surely owns while a tutorial runs, who begins with none: those that its start
/// conditions make sure of, together, or those that each one does when any of them starts it. Null when that is not
/// known, for a condition that never holds or that counts a drop of no item type.
std::optional<std::set<std::string>> SurelyOwnedItems(const TutorialConfig& tutorial) {
  const bool any = tutorial.RequiredStartCondition() == ConditionsMet::AnyCondition;
  std::optional<std::set<std::string>> owned;
  for (const auto& condition : tutorial.StartConditions()) {
    const auto* progress = dynamic_cast<const CheckLevelProgressStartCondition*>(condition.get());
    const auto holds = progress ? progress->SurelyGainedItems() : std::set<std::string>();
    if (!holds && !any) return std::nullopt;
    if (!holds) continue;
    std::set<std::string> gained = *holds;
    if (owned && any) {
      std::erase_if(*owned, [&](const std::string& item) { return !gained.contains(item); });
    } else if (owned) {
      owned->merge(gained);
    } else {
      owned = std::move(gained);
    }
  }
  return any && !owned ? std::nullopt : std::optional(owned.value_or(std::set<std::string>()));
}

/// A hand on an item of a type (`itemTypeId`) points at the tile of one that the player owns; of one that the player
/// may not have yet when its tutorial runs, there is no tile, and the tutorial ends at that step.
void CheckMetaGameHandsPointAtOwnedItems() {
  std::set<std::string> faults;
  for (const Asset* asset : Assets::Loaded()) {
    const auto* tutorial = dynamic_cast<const TutorialConfig*>(asset);
    if (!tutorial || &tutorial->Original() != tutorial) continue;
    for (std::size_t index = 0; const TutorialStepBase* step : tutorial->Steps()) {
      for (std::size_t position = 0; const auto& logic : step->Logics()) {
        const auto field = logic ? Types::Of(*logic).fields(*logic).Find("itemTypeId") : std::nullopt;
        const app::ItemTypeName* item = field ? field->As<app::ItemTypeName>() : nullptr;
        const auto owned = item ? SurelyOwnedItems(*tutorial) : std::nullopt;
        if (owned && !owned->contains(*item)) {
          faults.insert(fmt::format(
              "{}: the player may own no \"{}\" when {} runs: of items, its start conditions make sure {}, so that the "
              "hand finds no tile to point at and the tutorial ends there",
              PlaceOr(item,
                      fmt::format("{}: steps.{}.logics.{}.itemTypeId", Assets::OriginOf(*tutorial), index, position)),
              *item, tutorial->Path(),
              owned->empty() ? std::string("of none") : fmt::format("only of {}", fmt::join(*owned, ", "))));
        }
        ++position;
      }
      ++index;
    }
  }
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

/// Whether a logic is a hand that locks every button but its own until its step ends.
bool LocksForHand(const ILogic& logic) {
  const FieldList fields = Types::Of(logic).fields(logic);
  const auto allows = fields.Find("allowOtherButtonsToBeClicked");
  const bool* others = allows ? allows->As<bool>() : nullptr;
  return fields.Find("handDirection") && !(others && *others);
}

/// Where a step's complete conditions come from: the document that wrote them, along its "extends", and the "extends"
/// that took them from there (null where the step writes them itself).
struct CompleteConditionsSource {
  std::string document;
  const Json* extends = nullptr;
};

CompleteConditionsSource SourceOfCompleteConditions(const TutorialStepBase& step) {
  const JsonPlace* place = Assets::PlaceWritten(step);
  CompleteConditionsSource source{place ? Documents::Describe(*place) : std::string()};
  try {
    // A circle of "extends" is refused as the step loads.
    for (const Json* at = place ? Documents::WrittenAt(*place) : nullptr; at && at->IsObject();) {
      const Json* extends = at->Find("extends");
      if (at->Find("completeConditions") || !extends || !extends->IsString()) break;
      source = {extends->AsString(), extends};
      at = Documents::Find(extends->AsString()).json;
    }
  } catch (const ContentError&) {
  }
  return source;
}

/// Whether a condition as written, or the one it extends, is of a kind that a tap meets.
bool WrittenMetByTap(const Json* condition) {
  try {
    // A circle of "extends" is refused as the step loads.
    for (int depth = 0; condition && condition->IsObject() && depth < 32; ++depth) {
      if (const Json* type = condition->Find("type"); type && type->IsString()) {
        const std::unique_ptr<Object> probe(Types::Named(type->AsString()).create());
        const auto* kind = dynamic_cast<const IStepCondition*>(probe.get());
        return kind && kind->IsMetByTap();
      }
      const Json* extends = condition->Find("extends");
      condition = extends && extends->IsString() ? Documents::Find(extends->AsString()).json : nullptr;
    }
  } catch (const ContentError&) {
  }
  return false;
}

/// Where a step wrote its complete conditions whole over inherited ones of which a tap meets one: what that dropped,
/// else empty.
std::string DroppedTapCondition(const TutorialStepBase& step) {
  const JsonPlace* place = Assets::PlaceWritten(step);
  bool dropsTap = false;
  try {
    const Json* at = place ? Documents::WrittenAt(*place) : nullptr;
    // A circle of "extends" is refused as the step loads.
    for (int depth = 0; !dropsTap && at && at->IsObject() && depth < 32; ++depth) {
      const Json* extends = at->Find("extends");
      at = extends && extends->IsString() ? Documents::Find(extends->AsString()).json : nullptr;
      for (const char* key : {"completeConditions", "completeConditions+"}) {
        const Json* list = at && at->IsObject() ? at->Find(key) : nullptr;
        if (list && list->IsArray())
          dropsTap |=
              std::ranges::any_of(list->AsArray(), [](const Json& condition) { return WrittenMetByTap(&condition); });
      }
      if (at && at->IsObject() && at->Find("completeConditions")) break;
    }
  } catch (const ContentError&) {
  }
  return dropsTap ? Assets::DroppedEntries(&step.CompleteConditions(), "completeConditions") : std::string();
}

/// A hand locks every other button until its step completes, and the next step waits for what its button leads to, so
/// the step completes on a tap. One whose complete conditions no tap meets ends with them, as by time alone, and the
/// tutorial goes on where the hand never led. Where a base that writes such conditions serves steps without a hand,
/// the "extends" that took it for a step with one is to blame, once; else the conditions as written.
void CheckMetaGameHandsEndOnTap() {
  std::set<std::string> servesWithoutHand;
  struct Fault {
    std::string taken;
    std::vector<std::string> steps;
    std::string dropped;
  };
  std::map<std::string, Fault> faults;
  std::vector<std::pair<const TutorialStepBase*, std::string>> handSteps;
  for (const Asset* asset : Assets::Loaded()) {
    const auto* tutorial = dynamic_cast<const TutorialConfig*>(asset);
    if (!tutorial || &tutorial->Original() != tutorial) continue;
    for (std::size_t index = 0; const TutorialStepBase* step : tutorial->Steps()) {
      const bool hasHand =
          std::ranges::any_of(step->Logics(), [](const auto& logic) { return logic && LocksForHand(*logic); });
      if (hasHand) {
        handSteps.emplace_back(step, fmt::format("{}: steps.{}", Assets::OriginOf(*tutorial), index));
      } else {
        servesWithoutHand.insert(SourceOfCompleteConditions(*step).document);
      }
      ++index;
    }
  }
  for (const auto& [step, field] : handSteps) {
    const auto& conditions = step->CompleteConditions();
    if (conditions.empty() ||
        std::ranges::any_of(conditions, [](const auto& condition) { return condition && condition->IsMetByTap(); }))
      continue;
    const CompleteConditionsSource source = SourceOfCompleteConditions(*step);
    const bool atExtends = source.extends && source.extends->Place() && servesWithoutHand.contains(source.document);
    auto& [taken, steps, dropped] = faults[atExtends ? Documents::Describe(*source.extends->Place())
                                                     : PlaceOr(&conditions, field + ".completeConditions")];
    taken = atExtends ? fmt::format("that it takes from {}", source.document) : "of these";
    steps.push_back(field);
    if (!atExtends) dropped = DroppedTapCondition(*step);
  }
  std::set<std::string> told;
  for (const auto& [place, fault] : faults) {
    const auto& [taken, steps, dropped] = fault;
    const std::string which =
        steps.size() == 1 ? steps.front() : fmt::format("{} and {} more", steps.front(), steps.size() - 1);
    told.insert(fmt::format(
        "{}: no complete condition {} is met by a tap, and {} {} a hand that locks every other button, so that the "
        "step ends without the tap and the tutorial goes on where the hand never led; a step with a hand completes "
        "on a tap (AnyButtonClicked){}",
        place, taken, which, steps.size() == 1 ? "points" : "point", dropped.empty() ? "" : "; " + dropped));
  }
  if (!told.empty()) throw ContentError(fmt::format("{}", fmt::join(told, "; ")));
}

/// The hands on the items of the best fuse tap them into the forge, a slot each, and a tap on one that is in already
/// takes it out again: a tutorial's picks, in step order, each pick another item until the forge is full, and the next
/// picks begin a fusion anew.
void CheckFuseHandsPickEachItemOnce() {
  std::set<std::string> faults;
  for (const Asset* asset : Assets::Loaded()) {
    const auto* tutorial = dynamic_cast<const TutorialConfig*>(asset);
    if (!tutorial || &tutorial->Original() != tutorial) continue;
    std::vector<std::pair<int, std::string>> picked;  // the items in the forge, by slot, and the steps that picked them
    for (std::size_t index = 0; const TutorialStepBase* step : tutorial->Steps()) {
      const std::string stepField = fmt::format("steps.{}", index++);
      for (std::size_t position = 0; const auto& logic : step->Logics()) {
        const auto* hand = dynamic_cast<const IPicksForFuse*>(logic.get());
        const std::size_t at = position++;
        if (!hand) continue;
        const int pick = hand->FuseIndex();
        const int item = (pick % app::FuseItemCount + app::FuseItemCount) % app::FuseItemCount;
        const auto found = std::ranges::find(picked, item, &std::pair<int, std::string>::first);
        if (found != picked.end()) {
          std::vector<int> free;
          for (int other = 0; other < app::FuseItemCount; ++other) {
            if (std::ranges::find(picked, other, &std::pair<int, std::string>::first) == picked.end()) {
              free.push_back(other);
            }
          }
          faults.insert(fmt::format(
              "{}: {} picks the item of the best fuse that {} has tapped into the forge already, so that the tap "
              "takes it out again and the forge never fills for the Fuse button; the picks fill the forge's {} slots, "
              "so this one's index is {}",
              PlaceOr(&hand->FuseIndex(),
                      fmt::format("{}: {}.logics.{}.index", Assets::OriginOf(*tutorial), stepField, at)),
              pick, found->second, app::FuseItemCount, fmt::join(free, " or ")));
        }
        picked.emplace_back(item, stepField);
        if (std::ssize(picked) == app::FuseItemCount) picked.clear();
      }
    }
  }
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

/// Whether the code spells a button's id, as one that buttons of one role on several windows share.
bool IsSpeltButton(const std::string& id) {
  const std::vector<std::string> spelt = app::ButtonKind::Vocabulary();
  return std::ranges::find(spelt, id) != spelt.end();
}

/// Whether no button of content or of the code has the id, nor one that differs from it only in case or blanks, which
/// the names' check tells as respelt.
bool IsNoButtonsId(const std::string& id) {
  const std::vector<std::string> known = app::ButtonKind::Known();
  return std::ranges::none_of(known, [&](const std::string& each) { return each == id || AreRespellings(each, id); });
}

/// The button that a step's logic asks for by its id, as a hand does, if any.
const app::ButtonName* ClickedButton(const ILogic* logic) {
  const auto clickButton = logic ? Types::Of(*logic).fields(*logic).Find("clickButtonId") : std::nullopt;
  return clickButton ? clickButton->As<app::ButtonName>() : nullptr;
}

/// A button of the windows on top as a step begins, by where its id is written: the window and the id.
using WindowButton = std::pair<std::string, std::pair<WindowID, std::string>>;

/// The button of `windows` most likely renamed from `asked`, an id that the code spells and that none of their buttons
/// has: the only one of theirs whose id nothing asks for, neither content nor the code on that window; of several, the
/// only one near `asked`, or else the only one whose field says it, as an upgrade button's component says "Upgrade"
/// and the dimmer's "Background" does not. None where that can't be told, or where `asked` is an id that the code does
/// not spell, which a hand may have misspelt as well as the button been renamed.
std::optional<WindowButton> FindRenamedButton(const ButtonFacts& facts, const std::set<WindowID>& windows,
                                              const std::string& asked) {
  if (!IsSpeltButton(asked)) return std::nullopt;
  std::map<std::string, std::pair<WindowID, std::string>> unasked;
  // On the map, with no window open, the code finds the screen's buttons by the ids it spells, as the main menu
  // bar's tabs and the hud's.
  const auto take = [&](WindowID window, const std::map<std::string, std::string>& given,
                        const std::set<std::string>* byTheCode) {
    for (const auto& [each, at] : given) {
      if (each.empty() || app::Names::IsAskedFor(app::ButtonKind::What, each) ||
          (byTheCode && byTheCode->contains(each)) || (window == WindowID::Map && IsSpeltButton(each)))
        continue;
      unasked.try_emplace(at, window, each);
    }
  };
  for (const WindowID window : windows) {
    const auto byTheCode = facts.askedByTheCode.find(window);
    if (const auto ids = facts.givenAt.find(window); ids != facts.givenAt.end())
      take(window, ids->second, byTheCode == facts.askedByTheCode.end() ? nullptr : &byTheCode->second);
    // The map is no window: its buttons, and the main menu bar's, are those of the screen beneath.
    if (window == WindowID::Map) take(window, facts.onScreenAt, &facts.onScreenByTheCode);
  }
  std::vector<std::string> ids;
  for (const auto& [at, button] : unasked) ids.push_back(button.second);
  if (const std::vector<std::string> near = Nearest(asked, ids); unasked.size() > 1 && !near.empty()) {
    std::erase_if(unasked,
                  [&](const auto& entry) { return std::ranges::find(near, entry.second.second) == near.end(); });
  }
  const auto fieldOf = [](const std::string& at) {
    const std::size_t file = at.find(": ");
    return file == std::string::npos ? at : at.substr(file + 2);
  };
  if (unasked.size() > 1) {
    const auto several = unasked;
    std::erase_if(unasked, [&](const auto& entry) { return HowWellNameSays(fieldOf(entry.first), asked) <= 0; });
    // The screen beneath the windows names its buttons shorter, as the main menu bar's "Upgrades Tab" names its
    // "Building Upgrades": there, of the screen's own, the only one whose field says a word of it.
    if (unasked.empty() && windows.contains(WindowID::Map)) {
      unasked = several;
      std::erase_if(unasked, [&](const auto& entry) {
        return entry.second.first != WindowID::Map || WordsOfNameIn(fieldOf(entry.first), asked) <= 0;
      });
    }
  }
  if (unasked.size() != 1) return std::nullopt;
  return *unasked.begin();
}

/// The same where no button at all has `asked`, nor respells it, and the button found has an id that no other button
/// gives: one that another gives too is a copy of that one's, which the names' check tells as such.
std::optional<WindowButton> FindRenamedFromNoButtonsId(const ButtonFacts& facts, const std::set<WindowID>& windows,
                                                       const std::string& asked) {
  if (!IsNoButtonsId(asked)) return std::nullopt;
  std::optional<WindowButton> button = FindRenamedButton(facts, windows, asked);
  if (button && !app::Names::IsGivenOnce(app::ButtonKind::What, button->second.second)) return std::nullopt;
  return button;
}

/// The button of `windows` given an id that the code looks for there, in place of `asked`, which the code spells and no
/// button at all has nor respells: of the places that give such an id on those windows, besides the one of its own,
/// the only one whose object's own name is `asked` or says it (the fuse window's `Fuse` given `FuseItemTile`, the id
/// of its item tiles). None where the id is given at one place alone, or where that can't be told.
std::optional<WindowButton> FindRenamedToCodesId(const ButtonFacts& facts, const std::set<WindowID>& windows,
                                                 const std::string& asked) {
  if (!IsSpeltButton(asked) || !IsNoButtonsId(asked)) return std::nullopt;
  std::optional<WindowButton> found;
  for (const WindowID window : windows) {
    const auto byTheCode = facts.askedByTheCode.find(window);
    const auto named = facts.namedAt.find(window);
    if (byTheCode == facts.askedByTheCode.end() || named == facts.namedAt.end()) continue;
    for (const std::string& id : byTheCode->second) {
      const auto places = named->second.find(id);
      if (places == named->second.end() || places->second.size() < 2) continue;
      for (const auto& [at, name] : places->second) {
        if (name != asked && HowWellNameSays(name, asked) <= 0) continue;
        if (found && found->first != at) return std::nullopt;
        found.emplace(at, std::pair(window, id));
      }
    }
  }
  return found;
}

/// Whether a hand asks for `name`, an id that no button has nor respells, where the step's window has a button renamed
/// from it: told at that button, not as a name that nothing gives.
bool TellsRenamedButton(const std::string& name) {
  if (!IsNoButtonsId(name)) return false;
  const ButtonFacts facts = FindButtonFacts();
  for (const Asset* asset : Assets::Loaded()) {
    const auto* tutorial = dynamic_cast<const TutorialConfig*>(asset);
    if (!tutorial) continue;
    const std::vector<std::set<WindowID>> windows = WindowsAtStart(*tutorial);
    for (std::size_t index = 0; index < tutorial->Steps().size(); ++index) {
      for (const auto& logic : tutorial->Steps()[index]->Logics()) {
        const app::ButtonName* id = ClickedButton(logic.get());
        if (id && *id == name && !windows[index].empty() &&
            (FindRenamedFromNoButtonsId(facts, windows[index], name) ||
             FindRenamedToCodesId(facts, windows[index], name)))
          return true;
      }
    }
  }
  return false;
}

/// A hand locks every button but the one that it points at, which the window on top as its step begins must hold: one
/// that only other windows hold is not there, and the tutorial ends at that step; so with a hand on a button that a
/// component names as the game runs (an item's tile, a building's card), which only the windows that hold such
/// components show, and a tab of the main menu, which a window may hide. A button that opens a window (a tab, the
/// current level's dot, a building's card) leads to the next step only when that step begins on it, and the one that
/// closes the window on top never to a step that begins on that window again, nor is there one on the map. And skips
/// that look for windows as their step begins, when only one window is on top, are never met together: AllConditions
/// would never skip.
void CheckMetaGameStepsFitTheirWindows() {
  const ButtonFacts facts = FindButtonFacts();
  const std::map<std::string, std::set<WindowID>>& buttons = facts.windowsAlone;
  const ShownButtons shownButtons;
  std::set<std::string> faults;
  std::map<std::string, std::set<WindowID>> allAtOnce;
  // By the button id that the window on top gives, respelt from the one that a hand asks for: the id asked for, the
  // window and the hands that ask for it.
  std::map<std::string, std::tuple<std::string, std::string, WindowID, std::vector<std::string>>> respelt;
  // So by the button of the window on top most likely renamed from the id that a hand asks for, which none of its
  // buttons has: the one of its ids that nothing asks for, or the one of those whose field says the id asked for.
  std::map<std::string, std::tuple<std::string, std::string, WindowID, std::vector<std::string>>> renamed;
  // So by the button of the window on top given, in place of that id, one that the code finds other buttons there by.
  std::map<std::string, std::tuple<std::string, std::string, WindowID, std::vector<std::string>>> takenFromTheCode;
  for (const Asset* asset : Assets::Loaded()) {
    const auto* tutorial = dynamic_cast<const TutorialConfig*>(asset);
    if (!tutorial) continue;
    const std::vector<std::set<WindowID>> windows = WindowsAtStart(*tutorial);
    for (std::size_t index = 0; const TutorialStepBase* step : tutorial->Steps()) {
      const std::string field = fmt::format("{}: steps.{}", Assets::OriginOf(*tutorial), index);
      const std::set<WindowID> next =
          index + 1 < tutorial->Steps().size() ? AwaitedWindows(*tutorial->Steps()[index + 1]) : std::set<WindowID>();
      for (std::size_t position = 0; const auto& logic : step->Logics()) {
        const app::ButtonName* id = ClickedButton(logic.get());
        const std::string place = id ? PlaceOr(id, fmt::format("{}.logics.{}.clickButtonId", field, position)) : "";
        const auto found = id ? buttons.find(*id) : buttons.end();
        const auto blame = [&](auto& blamed, const std::string& at, WindowID window, const std::string& each) {
          auto& [asked, given, on, hands] = blamed[at];
          std::tie(asked, given, on) = std::tuple(*id, each, window);
          hands.push_back(place);
        };
        // A hand that asks for an id that no button has nor respells, which the code spells, names the button as it was
        // before the window's was renamed; where that can't be told, the names' check tells it at the hand.
        if (id && !windows[index].empty()) {
          if (const auto button = FindRenamedFromNoButtonsId(facts, windows[index], *id))
            blame(renamed, button->first, button->second.first, button->second.second);
          else if (const auto taken = FindRenamedToCodesId(facts, windows[index], *id))
            blame(takenFromTheCode, taken->first, taken->second.first, taken->second.second);
        }
        if (found != buttons.end() && *id != IdContainer::Buttons::Close && !windows[index].empty() &&
            std::ranges::none_of(found->second, [&](WindowID window) { return windows[index].contains(window); })) {
          // A button of the window whose id differs from the asked one only in case or blanks is the slip: the hand
          // names an id that other windows' buttons give as the code spells it.
          std::vector<std::pair<WindowID, std::string>> respellings;
          for (const WindowID window : windows[index]) {
            if (const auto ids = facts.givenAt.find(window); ids != facts.givenAt.end()) {
              for (const auto& [each, at] : ids->second) {
                if (AreRespellings(each, *id)) respellings.emplace_back(window, each);
              }
            }
          }
          // Else a button of the window renamed from it: only an id that the code spells is shared by buttons of one
          // role on several windows, and one that it does not has a single giver, on another window, so the hand
          // named the wrong button.
          const auto button = respellings.empty() ? FindRenamedButton(facts, windows[index], *id) : std::nullopt;
          if (respellings.size() == 1) {
            const auto& [window, each] = respellings.front();
            blame(respelt, facts.givenAt.at(window).at(each), window, each);
          } else if (button) {
            blame(renamed, button->first, button->second.first, button->second.second);
          } else {
            // The window's own ids nearest to the one asked for, the hand's button as it may have been meant.
            std::vector<std::string> held;
            for (const WindowID window : windows[index]) {
              if (const auto ids = facts.ofWindow.find(window); ids != facts.ofWindow.end())
                std::ranges::copy_if(ids->second, std::back_inserter(held),
                                     [](const auto& each) { return !each.empty(); });
            }
            std::ranges::stable_sort(held, {}, [&](const std::string& each) { return EditDistance(*id, each); });
            held.resize(std::min<std::size_t>(held.size(), 3));
            faults.insert(fmt::format(
                "{}: \"{}\" is a button of {} alone, and the step begins on {}, which holds no such button for the "
                "hand to point at{}",
                place, *id, NamesOf(found->second), NamesOf(windows[index]),
                held.empty() ? "" : fmt::format("; the nearest that it holds are: {}", fmt::join(held, ", "))));
          }
        }
        if (id && facts.tabsAlone.contains(*id) && !windows[index].empty() &&
            std::ranges::all_of(windows[index], [&](WindowID window) { return facts.hideMainMenu.contains(window); })) {
          faults.insert(fmt::format(
              "{}: \"{}\" is a tab of the main menu, which {} hides, and the step begins there, so that the hand "
              "finds no such button to point at",
              place, *id, NamesOf(windows[index])));
        }
        if (id && *id == IdContainer::Buttons::Close && windows[index] == std::set{WindowID::Map}) {
          faults.insert(fmt::format(
              "{}: \"{}\" is the close button of the window on top, and the step begins on Map, which has none, so "
              "that the hand finds no such button to point at",
              place, *id));
        }
        if (const auto* hand = dynamic_cast<const IPointsAtShownButton*>(logic.get())) {
          const ShownButtons::Shown shown = shownButtons.Of(*hand);
          // A prefix written in place of the default is to blame; else the kind of hand that the step has.
          const std::string written = Assets::WhereWritten(*logic);
          const std::string typePlace =
              (written.empty() ? fmt::format("{}.logics.{}", field, position) : written) + ".type";
          const std::string blamed = hand->Prefix() ? PlaceOr(hand->Prefix(), typePlace) : typePlace;
          const std::string kind = Types::Of(*logic).name;
          const std::string said = fmt::format("\"{}\" points at {}", kind.substr(kind.rfind(':') + 1), hand->Target());
          if (!shown.isHeld) {
            faults.insert(
                fmt::format("{}: {}, which no template holds, so the hand finds nothing to point at", blamed, said));
          } else if (!shown.windows.empty() && !windows[index].empty() &&
                     std::ranges::none_of(shown.windows,
                                          [&](WindowID window) { return windows[index].contains(window); })) {
            faults.insert(
                fmt::format("{}: {} of {} alone, and the step begins on {}, which holds none for the hand to point at",
                            blamed, said, NamesOf(shown.windows), NamesOf(windows[index])));
          }
          // The next step's window is to blame: the hand's tap leads where the code takes it.
          if (const auto led = hand->Opens(); led && !next.empty() && !next.contains(*led)) {
            const auto* awaited =
                dynamic_cast<const Object*>(tutorial->Steps()[index + 1]->StartConditions().front().get());
            const auto window = awaited ? Types::Of(*awaited).fields(*awaited).Find("windowId") : std::nullopt;
            faults.insert(fmt::format(
                "{}: the step begins on {}, and the step before it ends on a tap on {}, which opens {}, so that the "
                "step never begins and the tutorial never ends",
                PlaceOr(window ? window->As<WindowID>() : nullptr,
                        fmt::format("{}: steps.{}.startConditions.0.windowId", Assets::OriginOf(*tutorial), index + 1)),
                NamesOf(next), hand->Target(), EnumName(*led)));
          }
        }
        const auto opens = id ? facts.opens.find(*id) : facts.opens.end();
        if (opens != facts.opens.end() && !next.empty() &&
            std::ranges::none_of(opens->second, [&](WindowID window) { return next.contains(window); })) {
          faults.insert(fmt::format(
              "{}: \"{}\" opens {}, and the next step begins on {}, to which the click does not lead, so that the "
              "tutorial waits there until the player finds the way",
              place, *id, NamesOf(opens->second), NamesOf(next)));
        }
        // "Close" is the close button of the window on top, which gives way to the window beneath, or to the map once
        // the last has gone: never to the one that it closed.
        if (id && *id == IdContainer::Buttons::Close && windows[index].size() == 1 &&
            !windows[index].contains(WindowID::Map) && next == windows[index]) {
          faults.insert(fmt::format(
              "{}: \"{}\" closes {}, the window that the step begins on, for the one beneath it, and the next step "
              "begins on {}, to which the click does not lead, so that the tutorial waits there until the player finds "
              "the way back",
              place, *id, NamesOf(windows[index]), NamesOf(next)));
        }
        ++position;
      }
      std::set<WindowID> looked;
      for (const auto& skip : step->SkipConditions()) {
        if (const auto* onWindow = dynamic_cast<const IOnWindow*>(skip.get())) looked.insert(onWindow->Window());
      }
      // A base's field is told once, with the windows that the skips of every step made from it look for.
      if (step->RequiredSkipConditions() == ConditionsMet::AllConditions && looked.size() > 1) {
        allAtOnce[PlaceOr(&step->RequiredSkipConditions(), field + ".requiredSkipConditions")].merge(looked);
      }
      ++index;
    }
  }
  for (const auto& [place, fault] : respelt) {
    const auto& [asked, given, window, hands] = fault;
    const std::string how = HowRespelt(given, asked);
    faults.insert(fmt::format(
        "{}: the button id \"{}\" {}, which {}{} for on {}, where the step begins, so that the hand finds no such "
        "button to point at",
        place, given, how.empty() ? fmt::format("differs only in case or blanks from \"{}\"", asked) : how,
        hands.front(), hands.size() > 1 ? fmt::format(" and {} more ask", hands.size() - 1) : " asks",
        EnumName(window)));
  }
  for (const auto& [place, fault] : renamed) {
    const auto& [asked, given, window, hands] = fault;
    faults.insert(app::Names::RenamedFrom(place, app::ButtonKind::What, given, hands.front(), hands.size() - 1, asked,
                                          fmt::format(" of {}", EnumName(window))) +
                  ", where the step begins");
  }
  for (const auto& [place, fault] : takenFromTheCode) {
    const auto& [asked, given, window, hands] = fault;
    faults.insert(fmt::format(
        "{}: the button id \"{}\" is one by which the code finds other buttons of {}, and this button is named \"{}\"; "
        "{}{} for \"{}\", which no button of {} has, where the step begins",
        place, given, EnumName(window), facts.namedAt.at(window).at(given).at(place), hands.front(),
        hands.size() > 1 ? fmt::format(" and {} more ask", hands.size() - 1) : " asks", asked, EnumName(window)));
  }
  for (const auto& [place, looked] : allAtOnce) {
    std::vector<std::string> names;
    for (const WindowID window : looked) names.push_back(EnumName(window));
    const std::size_t shown = std::min<std::size_t>(names.size(), 3);
    faults.insert(fmt::format(
        "{}: AllConditions, but its skips look for {} windows on top as the step begins ({}{}), and one window is on "
        "top at a time, so they never hold together and the step never skips; AnyCondition skips on the first",
        place, names.size(), fmt::join(std::span(names).first(shown), ", "),
        names.size() > shown ? fmt::format(" and {} more", names.size() - shown) : ""));
  }
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckMetaGameStepsFitTheirWindows);
RUN_AT_START(app::Names::NoteToldElsewhere(app::ButtonKind::What, &TellsRenamedButton));
REGISTER_CONTENT_CHECK(CheckMetaGameHandsPointAtOwnedItems);
REGISTER_CONTENT_CHECK(CheckMetaGameHandsEndOnTap);
REGISTER_CONTENT_CHECK(CheckFuseHandsPickEachItemOnce);

REGISTER_TYPE(CanFuseItems, CanUpgradeItem, CanUpgradeNewItem, CanUpgradeTower, GotNewItem);
REGISTER_TYPE(CheckLevelProgressStartCondition, StartCondition::MetaGameWindowOpened);
REGISTER_TYPE(Step::MetaGameWindowOpened, Step::StartCondition::MetaGameWindowOpened, SkipIfWindowOpen);

}  // namespace metagame
