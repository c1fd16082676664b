// What the meta game's tutorials and their steps can wait for.

#include "app/items/DiscoveredItemService.h"
#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "app/level/LevelExtensions.h"
#include "app/level/LinearGameMode.h"
#include "app/units/ComparisonType.h"
#include "app/upgrades/UpgradeService.h"
#include "app/windows/Events.h"
#include "metagame/tutorial/TutorialService.h"
#include "metagame/tutorial/UpgradeableNewItems.h"
#include "metagame/windows/MetaGameWindowsService.h"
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

/// A step's condition that is met as soon as a window is on top, which it may be already.
template <class Base>
class WindowCondition : public Base, public IMetaGameContext {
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
  GameModeId ReachedModeId() const override { return gameModeId; }

  void CheckReach(const GameModeBase& mode) const override {
    if (!dynamic_cast<const LinearGameMode*>(&mode)) {
      Assets::RefuseValue(
          &gameModeId, "gameModeId",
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
class SkipIfWindowOpen final : public BaseSkipCondition, public IMetaGameContext {
  void StartChecking() override {
    if (IsOnTop(windowId)) ConditionMet();
  }

  bool anyWindowOpened = false;
  WindowID windowId = WindowID::Map;

  FIELDS_WITH(BaseSkipCondition, anyWindowOpened, windowId)
};

REGISTER_TYPE(CanFuseItems, CanUpgradeItem, CanUpgradeNewItem, CanUpgradeTower, GotNewItem);
REGISTER_TYPE(CheckLevelProgressStartCondition, StartCondition::MetaGameWindowOpened);
REGISTER_TYPE(Step::MetaGameWindowOpened, Step::StartCondition::MetaGameWindowOpened, SkipIfWindowOpen);

}  // namespace metagame
