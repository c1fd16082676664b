#pragma once

#include "engine/ui/Controls.h"
#include "sdk/Prelude.h"

namespace metagame {

/// Keeps a toggle and a model of it in step, and reports the changes.
class ToggleController final : public Component {
 public:
  struct Model {
    bool isEnabled = false;
    Callback<bool> onChange;
  };

  void Init(bool isEnabled, Callback<bool> onChange) { UpdateView({isEnabled, std::move(onChange)}); }

  /// While enabled, flipping the toggle here is reported like the player's own change.
  void UpdateView(Model model);
  void RefreshModel() { UpdateView(_model); }
  void HandleValueChanged(bool value);

  const Model& GetModel() const { return _model; }

 private:
  void OnEnable() override { toggle->OnValueChanged().Add({this, &ToggleController::HandleValueChanged}); }
  void OnDisable() override;

  Ref<Toggle> toggle;
  Model _model;

  FIELDS(toggle)
};

}  // namespace metagame
