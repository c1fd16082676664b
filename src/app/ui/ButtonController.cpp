/*
 * Ties an engine button to one action, a click sound and a registry entry under its id. Enabling
 * registers the button and adds two click listeners, and disabling undoes both. Pointer events
 * decide beforehand whether the next click may run the action.
 */
#include "app/ui/ButtonController.h"

#include "app/buttons/Events.h"
#include "app/ids/IdContainer.h"
#include "app/sound/SoundService.h"
#include "engine/ui/Controls.h"
#include "sdk/events/EventBus.h"

namespace app {

REGISTER_TYPE(ButtonController);

void ButtonController::OnAssembled() {
  if (!button) button = GetComponent<Button>();
  if (!button) throw ContentError(GetGameObject().Path() + " has a button controller but no Button");
}

void ButtonController::OnEnable() {
  Register();
  button->OnClick().Add({this, &ButtonController::HandleButtonClick});
  // A listener of its own, so that a click which HandleButtonClick turns down still sounds.
  button->OnClick().Add({this, &ButtonController::TryPlayClickSound});
  // Brings back the remembered wish, in place of what a direct SetInteractable had set before.
  SetInteractable(_shouldBeInteractable);
}

void ButtonController::OnDisable() {
  if (!button) return;
  button->OnClick().Remove({this, &ButtonController::HandleButtonClick});
  button->OnClick().Remove({this, &ButtonController::TryPlayClickSound});
  Unregister();
}

void ButtonController::SetOnClick(Callback<> onClick, std::string id) {
  SetOnClick(std::move(onClick));
  SetButtonId(std::move(id));
}

void ButtonController::SetButtonId(std::string id) {
  buttonId = std::move(id);
  // Registers again, so that the service hears of the new id.
  Register();
}

std::string_view ButtonController::ButtonClickSoundId() const {
  if (clickSoundIsCustom) return customSoundId;
  return IdContainer::Sound::GlobalButtonClick;
}

void ButtonController::SetShouldBeInteractable(bool shouldBeInteractable) {
  // Remembered for the next OnEnable, which SetInteractable alone does not do.
  _shouldBeInteractable = shouldBeInteractable;
  SetInteractable(shouldBeInteractable);
}

void ButtonController::SetInteractable(bool isInteractable) { button->SetInteractable(isInteractable); }

// The entry scene's buttons exist before the services start and after they have stopped.
void ButtonController::Register() {
  if (_buttonService.IsInitialized()) _buttonService->UpdateButtonRegistry(*this);
}

void ButtonController::Unregister() {
  // Reached from both OnDisable and OnDestroy, so it may run twice for one button.
  if (button && _buttonService.IsInitialized()) _buttonService->UnregisterButton(*this);
}

void ButtonController::HandleButtonClick() {
  if (!_isClickable) return;
  _onClick();
  // Raised after the action, so listeners see its effects, and the key is that of the id as the
  // action left it.
  EventBus<ButtonClickedEvent>::Raise({GetHashedKey()});
}

void ButtonController::TryPlayClickSound() {
  if (playClickSound && _soundService.IsInitialized()) _soundService->PlaySound(ButtonClickSoundId());
}

}  // namespace app
