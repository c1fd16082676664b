// What the game modes do at the moments of a level's life. Most actions begin in the level and end in the meta game.

#include "app/level/LevelConfig.h"
#include "app/level/LevelExtensions.h"
#include "app/shop/ShopExtensions.h"
#include "app/units/UnitConfigService.h"
#include "app/windows/Events.h"
#include "app/windows/WindowExtensions.h"
#include "engine/tween/Tweens.h"

namespace app {
namespace {

constexpr float WindowDelay = 0.2f;

/// An action that, once invoked, waits for an event. However often it is invoked, it waits once.
template <class Event>
class WaitingAction : public Object {
 protected:
  void StartWaiting() {
    if (!std::exchange(_isWaiting, true)) EventBus<Event>::Register({this, &WaitingAction::Handle});
  }

  virtual bool EndsWait(const Event&) const { return true; }
  virtual void Finish(const Event& event) = 0;

 private:
  void Handle(const Event& event) {
    if (!_isWaiting || !EndsWait(event)) return;
    _isWaiting = false;
    EventBus<Event>::Deregister({this, &WaitingAction::Handle});
    Finish(event);
  }

  bool _isWaiting = false;
};

/// Waits for the level result to be closed.
class AfterResultAction : public WaitingAction<WindowClosedEvent> {
  bool EndsWait(const WindowClosedEvent& event) const final { return event.WindowId == WindowID::LevelResult; }
};

}  // namespace

/// Opens another game mode once a level has ended.
class UnlockGameModeAction final : public Object, public ILevelResolvedAction, public IOpensGameMode {
  void Invoke(const Level&) override { AppServiceField<LevelService>()->TryUnlockGameMode(gameModeId); }
  const GameModeId& OpenedModeId() const override { return gameModeId; }

  GameModeId gameModeId = GameModeId::None;

  FIELDS(gameModeId)
};

/// Goes on into another level as soon as the player is back in the meta game.
class StartLevelAction final : public WaitingAction<MetaGameStartedEvent>, public ILevelResolvedAction {
  void Invoke(const Level&) override { StartWaiting(); }
  void Finish(const MetaGameStartedEvent&) override {
    AppServiceField<LevelService>()->StartLevel(gameModeId, levelIndex);
  }

  GameModeId gameModeId = GameModeId::None;

  /// A selection index.
  int levelIndex = 0;

  FIELDS(gameModeId, levelIndex)
};

/// Shows what the level paid, if anything, once the player is back in the meta game.
class OpenMetagameResultWindowAction : public WaitingAction<MetaGameStartedEvent>, public ILevelResolvedAction {
  void Invoke(const Level&) override { StartWaiting(); }

  void Finish(const MetaGameStartedEvent&) override {
    if (LevelExtensions::GetGainedRewards().empty()) return OnNothingGained();
    AdsHelper::CanDoubleCoins = true;
    Tweens::DelayedCall(WindowDelay, [] {
      WindowExtensions::Open(WindowData(WindowID::LevelResult, RequestType::Push));
    }).Unscaled();
  }

  virtual void OnNothingGained() {}
};

/// When the level paid nothing, goes to the events tab instead.
class OpenMetagameResultWindowOrEventsAction final : public OpenMetagameResultWindowAction {
  void OnNothingGained() override {
    Tweens::DelayedCall(WindowDelay, [] {
      MainMenuExtensions::SelectMainMenuAndOpenWindow(MainMenuButton::Other);
    }).Unscaled();
  }
};

/// Returns to the events screen when the level result closes, with the slot's animation after a win.
class OpenEventScreenAnimatedActionOnResultsClosed final : public WaitingAction<WindowClosedEvent>,
                                                           public ILevelResolvedAction {
  void Invoke(const Level& level) override {
    _levelType = level.levelType;
    _selectedLevelIndex = LevelExtensions::GetSelectedLevelIndex();
    StartWaiting();
  }

  void Finish(const WindowClosedEvent& event) override {
    if (event.WindowId != WindowID::LevelResult) return;
    Tweens::DelayedCall(WindowDelay, {this, &OpenEventScreenAnimatedActionOnResultsClosed::OpenEvents}).Unscaled();
  }

  void OpenEvents() {
    if (!LevelExtensions::WonLastPlayedLevel())
      return MainMenuExtensions::SelectMainMenuAndOpenWindow(MainMenuButton::Other);
    MainMenuExtensions::SelectMainMenuAndOpenWindow(
        MainMenuButton::Other, EventWindowData(WindowID::EventsScreen, RequestType::Change, /*playWonAnimation=*/true,
                                               _selectedLevelIndex, _levelType));
  }

  LevelType _levelType = LevelType::Normal;
  int _selectedLevelIndex = 0;
};

/// Asks for a rating after the first win of one level of the main mode.
class ShowRateUsAction final : public AfterResultAction, public ILevelUnlockedAction, public INamesMainLevel {
  const int& MainLevelIndex() const override { return levelIndex; }

  void Invoke(const Level&) override {
    if (levelIndex == LevelExtensions::GetProgressIndex(GameModeId::Main)) StartWaiting();
  }

  void Finish(const WindowClosedEvent&) override {
    WindowExtensions::Open(WindowData(WindowID::RateUsWindow, RequestType::Push));
  }

  int levelIndex = 4;

  FIELDS(levelIndex)
};

/// Unlocks the buildings that a level uses, and presents the new ones when the level result closes.
class UnlockBuildingsAction final : public AfterResultAction,
                                    public ILevelUnlockedAction,
                                    public IGameModeUnlockAction {
  void Invoke(const Level& level) override {
    _unlockedBuildings.clear();
    for (const std::string& id : level.levelConfig->GetAllNonEnemyUnitsUsedInLevel()) {
      if (_unitConfigService->UnlockUnit(id)) _unlockedBuildings.push_back(id);
    }
    if (showWindow) StartWaiting();
  }

  void Finish(const WindowClosedEvent&) override {
    for (const std::string& id : std::exchange(_unlockedBuildings, {})) {
      WindowExtensions::Open(UnlockBuildingWindowData(WindowID::UnlockBuilding, RequestType::Push, id));
    }
  }

  bool showWindow = true;
  std::vector<std::string> _unlockedBuildings;
  AppServiceField<UnitConfigService> _unitConfigService;

  FIELDS(showWindow)
};

/// List it after the starting items and buildings, from which the first daily offers are drawn.
class UnlockShopAction final : public Object, public IGameModeUnlockAction {
  void Invoke(const Level&) override { ShopExtensions::UnlockRequest(); }
};

REGISTER_TYPE(UnlockGameModeAction, UnlockShopAction, StartLevelAction, OpenEventScreenAnimatedActionOnResultsClosed,
              ShowRateUsAction, UnlockBuildingsAction);
REGISTER_TYPE(OpenMetagameResultWindowAction, OpenMetagameResultWindowOrEventsAction);

}  // namespace app
