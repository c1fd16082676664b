/*
 * Opens the level's windows by id, records which are open and pauses the game while a modal one
 * is. ShowWindow lists a window before showing it; the closed event, raised when its fade out
 * ends, takes it off again, and the last modal one to go resumes the game. The service starts
 * first and then initializes the manager, which prepares the windows. Timers and delayed calls
 * handed to the service are stopped once the level is resolved.
 */
#include "ingame/ui/InGameUiService.h"

#include "app/level/Events.h"
#include "app/level/LevelExtensions.h"
#include "app/ui/ButtonController.h"
#include "engine/ui/Widget.h"
#include "ingame/reward_drops/CoinPanelController.h"
#include "sdk/extensions/Collections.h"
#include "sdk/time/TimeService.h"

namespace ingame {

using WindowTypes = BaseInGameUiWindow::WindowTypes;

REGISTER_TYPE(InGameUIManager, InGameUiService);
REQUIRE_IN_SCENE("scenes/ingame", "Level UI", InGameUIManager);

InGameUIManager* InGameUIManager::Instance() {
  static Ref<InGameUIManager> instance;
  // The scene is searched only while no manager is known; later calls reuse the one found.
  if (!instance) instance = Scenes::FindComponent<InGameUIManager>();
  return instance;
}

void InGameUIManager::Initialize() {
  for (BaseInGameUiWindow* window : allInGameUiWindows) window->Initialize();
  pauseButton->SetOnClick({this, &InGameUIManager::Pause});
}

void InGameUIManager::OnAssembled() {
  const std::vector<BaseInGameUiWindow*> windows = GetGameObject().GetComponentsInChildren<BaseInGameUiWindow>(true);
  for (const BaseInGameUiWindow* window : windows) {
    const auto isOfItsId = [&](const Ref<BaseInGameUiWindow>& listed) {
      return listed && listed->Id() == window->Id();
    };
    // Windows are matched by id, not by instance, so one that shares its id with a listed window
    // passes. Empty entries of the list match nothing.
    if (std::ranges::any_of(allInGameUiWindows, isOfItsId)) continue;
    // Left out, it is there but never opens. One that is not there at all is told where the scene lacks it.
    Assets::RefuseValue(&allInGameUiWindows, "allInGameUiWindows",
                        fmt::format("the level opens the window {} by its id, and no window of this list is it; the "
                                    "list leaves out \"{}\", which is one",
                                    EnumName(window->Id()), window->GetGameObject().Name()));
  }
}

void InGameUIManager::OnEnable() {
  EventBus<InGameUiWindowRequestEvent>::Register({this, &InGameUIManager::HandleWindowOpenRequest});
  EventBus<InGameUiWindowClosedEvent>::Register({this, &InGameUIManager::HandleWindowClose});
}

void InGameUIManager::OnDisable() {
  EventBus<InGameUiWindowRequestEvent>::Deregister({this, &InGameUIManager::HandleWindowOpenRequest});
  EventBus<InGameUiWindowClosedEvent>::Deregister({this, &InGameUIManager::HandleWindowClose});
}

void InGameUIManager::Pause() {
  // Outside play the button does nothing, so the pause window can't open over the level's result.
  if (LevelExtensions::LastStartedLevelState() == LevelState::Playing) ShowWindow(IngameWindowId::PauseWindow);
}

void InGameUIManager::ShowWindow(IngameWindowId id) {
  // A window stays listed until its fade out has ended, so a request during that fade is ignored
  // too. Both lists are checked because the id doesn't tell the window's type.
  if (_inGameUiService->IsModalWindowActive(id) || _inGameUiService->IsPopupWindowActive(id)) return;
  for (BaseInGameUiWindow* window : allInGameUiWindows) {
    if (window->Id() != id) continue;
    // Has to come before Show, which raises the opened event: the HUD's handler then looks for an
    // active modal window and would miss this one.
    _inGameUiService->AddActiveWindow(*window);
    window->Show();
  }
}

void InGameUIManager::HandleWindowClose(const InGameUiWindowClosedEvent& event) {
  _inGameUiService->RemoveActiveWindow(*event.ClosedWindowInstance);
}

// Only the alpha changes. Anything not close to 1 counts as hidden, so 0.5 goes to 1, and 1 goes
// to 0.
void InGameUIManager::ToggleGameplayUi() { gameplayUi->SetAlpha(Approximately(gameplayUi->Alpha(), 1.f) ? 0.f : 1.f); }

void InGameUiService::Initialize() {
  _hasLevelEnded = false;
  EventBus<LevelStateChangedEvent>::Register({this, &InGameUiService::HandleLevelStateChange});
  if (InGameUIManager* manager = InGameUIManager::Instance()) manager->Initialize();
}

void InGameUiService::Dispose() {
  EventBus<LevelStateChangedEvent>::Deregister({this, &InGameUiService::HandleLevelStateChange});
  StopWindowTimers();
  _activePopupList.clear();
  _activeModalList.clear();
}

void InGameUiService::StopAtLevelEnd(const std::shared_ptr<Timer>& timer) {
  // The list holds weak pointers and doesn't keep a timer alive. Those already gone are cleared on
  // each call, so the list doesn't grow through the level.
  std::erase_if(_windowTimers, [](const std::weak_ptr<Timer>& kept) { return kept.expired(); });
  _windowTimers.emplace_back(timer);
  // A timer handed over after the end is stopped at once, as no further state change may come to
  // do it.
  if (_hasLevelEnded) StopWindowTimers();
}

void InGameUiService::StopAtLevelEnd(Tween delayedCall) {
  std::erase_if(_windowCalls, [](const Tween& kept) { return !kept.IsActive(); });
  _windowCalls.push_back(delayedCall);
  if (_hasLevelEnded) StopWindowTimers();
}

void InGameUiService::HandleLevelStateChange(const LevelStateChangedEvent& event) {
  if (!event.IsLevelResolved()) return;
  // Set before the stopping, so that a timer added in the meantime is stopped as well.
  _hasLevelEnded = true;
  StopWindowTimers();
}

void InGameUiService::StopWindowTimers() {
  // The list is emptied before the loop, so whatever is added during it goes into a new list and
  // can't upset the iteration.
  for (const std::weak_ptr<Timer>& kept : std::exchange(_windowTimers, {})) {
    if (const std::shared_ptr<Timer> timer = kept.lock()) timer->Stop();
  }
  for (const Tween& call : std::exchange(_windowCalls, {})) call.Kill();
}

void InGameUiService::AddActiveWindow(BaseInGameUiWindow& window) {
  // RemoveActiveWindow picks its list by the same type, so a window's type must not change while
  // it is open.
  const bool isModal = window.WindowType() == WindowTypes::Modal;
  (isModal ? _activeModalList : _activePopupList).emplace_back(&window);
  if (isModal) TimeService::PauseGame();
}

void InGameUiService::RemoveActiveWindow(BaseInGameUiWindow& window) {
  const bool isModal = window.WindowType() == WindowTypes::Modal;
  if (!RemoveFirst(isModal ? _activeModalList : _activePopupList, &window)) {
    Log::Error("Ingame UI Controller is trying to handle close {} but it is not on it's active {} window list!",
               window.Name(), isModal ? "modal" : "popup");
  }
  // With two modal windows open, closing one leaves the other listed and the game paused. Popups
  // never resume it.
  if (isModal && _activeModalList.empty()) TimeService::ResumeGame();
}

bool InGameUiService::IsWindowActive(IngameWindowId id, WindowTypes type) const {
  return std::ranges::any_of(type == WindowTypes::Modal ? _activeModalList : _activePopupList,
                             [id](const BaseInGameUiWindow* window) { return window->Id() == id; });
}

bool InGameUiService::HasActiveModalUiWindowBeside(const BaseInGameUiWindow* window) const {
  // The window itself is discounted only if listed. If it is the only one, 1 > 1 is false; with
  // another beside it, 2 > 1 is true; once it is removed, the other alone gives 1 > 0.
  return ActiveModalUiWindowCount() > (Contains(_activeModalList, window) ? 1 : 0);
}

void InGameUiService::RegisterCoinPanel(CoinPanelController& panel) { _coinPanel = &panel; }

void InGameUiService::DeregisterCoinPanel(const CoinPanelController& panel) {
  // A panel clears only its own registration, so an old one that leaves late doesn't remove its
  // successor.
  if (_coinPanel == &panel) _coinPanel = nullptr;
}

void InGameUiService::ToggleGameplayUi() {
  if (InGameUIManager* manager = InGameUIManager::Instance()) manager->ToggleGameplayUi();
}

}  // namespace ingame
