/*
 * Applies a model to the toggle and passes changes to HandleValueChanged, which updates the model
 * before it calls back.
 */
#include "metagame/widgets/ToggleController.h"

namespace metagame {

REGISTER_TYPE(ToggleController);

void ToggleController::OnDisable() {
  if (toggle) toggle->OnValueChanged().Remove({this, &ToggleController::HandleValueChanged});
}

void ToggleController::UpdateView(Model model) {
  _model = std::move(model);
  // Equal states report nothing, but the new callback is already stored.
  if (toggle->IsOn() == _model.isEnabled) return;

  toggle->SetOn(_model.isEnabled);
  if (IsLive()) HandleValueChanged(_model.isEnabled);
}

void ToggleController::HandleValueChanged(bool value) {
  _model.isEnabled = value;
  _model.onChange(value);
}

}  // namespace metagame
