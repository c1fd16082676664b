#pragma once

#include "app/services/ServiceField.h"
#include "ingame/ui/BaseInGameUiWindow.h"
#include "sdk/timer/Timer.h"

namespace app {
class ButtonController;
struct LevelStateChangedEvent;
}  // namespace app

namespace ingame {

class CoinPanelController;
class InGameUiService;

/// Owns the level's windows, and opens them on request.
class InGameUIManager final : public Component {
 public:
  /// Null outside a level.
  static InGameUIManager* Instance();

  void Initialize();

  /// Ignored for a window that is open already.
  void ShowWindow(IngameWindowId id);
  void ToggleGameplayUi();

 private:
  /// The code opens each window by its id, so the list must hold one of every id.
  void OnAssembled() override;
  void OnEnable() override;
  void OnDisable() override;
  void HandleWindowOpenRequest(const InGameUiWindowRequestEvent& event) { ShowWindow(event.IngameWindowId); }
  void HandleWindowClose(const InGameUiWindowClosedEvent& event);
  void Pause();

  std::vector<Ref<BaseInGameUiWindow>> allInGameUiWindows;
  Ref<ButtonController> pauseButton;
  Ref<CanvasGroup> gameplayUi;

  InGameServiceField<InGameUiService> _inGameUiService;

  FIELDS(Distinct(allInGameUiWindows), Required(pauseButton), Required(gameplayUi))
};

/// Knows which of the level's windows are open, and keeps the game paused while a modal one is.
class InGameUiService final : public BaseService, public IInGameService {
 public:
  void AddActiveWindow(BaseInGameUiWindow& window);
  void RemoveActiveWindow(BaseInGameUiWindow& window);

  bool IsWindowActive(IngameWindowId id, BaseInGameUiWindow::WindowTypes type) const;
  bool IsModalWindowActive(IngameWindowId id) const {
    return IsWindowActive(id, BaseInGameUiWindow::WindowTypes::Modal);
  }
  bool IsPopupWindowActive(IngameWindowId id) const {
    return IsWindowActive(id, BaseInGameUiWindow::WindowTypes::Popup);
  }
  int ActiveModalUiWindowCount() const { return static_cast<int>(_activeModalList.size()); }
  bool HasActiveModalUiWindow() const { return !_activeModalList.empty(); }
  bool HasActiveModalUiWindowBeside(const BaseInGameUiWindow* window) const;

  CoinPanelController* CoinPanel() const { return _coinPanel; }
  void RegisterCoinPanel(CoinPanelController& panel);
  void DeregisterCoinPanel(const CoinPanelController& panel);

  void ToggleGameplayUi();

  /// A timer or a delayed call that would open a window of play. The level's end stops every one of them, so that
  /// nothing of play opens over the result; the result's own windows are asked for after the end.
  void StopAtLevelEnd(const std::shared_ptr<Timer>& timer);
  void StopAtLevelEnd(Tween delayedCall);

 private:
  void Initialize() override;
  void Dispose() override;
  void HandleLevelStateChange(const LevelStateChangedEvent& event);
  void StopWindowTimers();

  std::vector<Ref<BaseInGameUiWindow>> _activePopupList;
  std::vector<Ref<BaseInGameUiWindow>> _activeModalList;
  Ref<CoinPanelController> _coinPanel;
  std::vector<std::weak_ptr<Timer>> _windowTimers;
  std::vector<Tween> _windowCalls;
  bool _hasLevelEnded = false;
};

}  // namespace ingame
