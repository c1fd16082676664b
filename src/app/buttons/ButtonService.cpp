/*
 * Keeps a list of buttons with their keys, and locks or unlocks them through it. Locking only
 * overrides a button's state; unlocking asks the button for its own wish again, so nothing has to
 * be remembered here. Entries whose button is gone are skipped, and dropped at the next
 * unregistering.
 */
#include "app/buttons/ButtonService.h"

#include "engine/ui/Controls.h"
#include "sdk/events/EventBus.h"
#include "sdk/logger/Logger.h"
#include "sdk/scene/Events.h"

namespace app {

REGISTER_TYPE(ButtonService);

void ButtonService::Initialize() {
  ClearButtons();
  EventBus<SceneChangeStartedEvent>::Register({this, &ButtonService::ClearButtons});
}

void ButtonService::Dispose() {
  ClearButtons();
  // Names the same object and method as the registration, which is how the bus can find it.
  EventBus<SceneChangeStartedEvent>::Deregister({this, &ButtonService::ClearButtons});
}

void ButtonService::UpdateButtonRegistry(IButton& button) {
  const auto found = std::ranges::find_if(_buttons, [&button](const Entry& entry) { return entry.button == &button; });
  if (found != _buttons.end()) {
    // A button that registers again keeps its place and takes its new key.
    found->key = button.GetHashedKey();
  } else {
    _buttons.push_back({&button, button.GetHashedKey()});
  }
}

void ButtonService::UnregisterButton(IButton& button) {
  std::erase_if(_buttons, [&button](const Entry& entry) { return !entry.button || entry.button == &button; });
  button.GetButton().OnClick().Clear();
}

void ButtonService::LockAllButtons() {
  for (const auto& [button, key] : _buttons) {
    if (button) button->SetInteractable(false);
  }
}

void ButtonService::UnlockAllButtons() {
  for (const auto& [button, key] : _buttons) {
    if (button) button->SetInteractable(button->ShouldBeInteractable());
  }
}

std::vector<IButton*> ButtonService::TryGetButtons(const HashedKey& key) const {
  std::vector<IButton*> found;
  for (const Entry& entry : _buttons) {
    if (entry.button && entry.key == key) found.push_back(entry.button);
  }
  if (found.empty()) Logger::LogWarning(this, fmt::format("Buttons with key {} not found", key));
  return found;
}

bool ButtonService::TryLockAllButtonsExcept(const HashedKey& key) {
  // Looked up before anything is locked, so an unknown key changes nothing.
  const std::vector<IButton*> spared = TryGetButtons(key);
  if (spared.empty()) return false;
  LockAllButtons();
  // Spared buttons return to their own wish; one that wants to be disabled stays so.
  for (IButton* button : spared) button->SetInteractable(button->ShouldBeInteractable());
  return true;
}

}  // namespace app
