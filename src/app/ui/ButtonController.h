#pragma once

#include "app/buttons/ButtonService.h"
#include "app/ids/Names.h"
#include "app/sound/SoundId.h"
#include "engine/ui/Pointer.h"

namespace app {

class SoundService;

/// The button of every screen: it runs the one action that its owner sets, plays a click, and is known to the tutorials
/// by its id. A click that ends a drag only sounds.
class ButtonController : public Component, public PointerHandler, public IButton {
 public:
  /// It runs the one action set last: two fields of one object that name one button would keep only one of theirs.
  using OneRoleEach = void;

  /// The action outlasts disabling.
  void SetOnClick(Callback<> onClick) { _onClick = std::move(onClick); }
  void SetOnClick(Callback<> onClick, std::string id);

  const std::string& ButtonId() const { return buttonId; }
  void SetButtonId(std::string id);
  std::string_view ButtonClickSoundId() const;

  HashedKey GetHashedKey() const override { return HashedKey(buttonId); }
  Button& GetButton() const override { return *button; }
  bool ShouldBeInteractable() const override { return _shouldBeInteractable; }
  void SetShouldBeInteractable(bool shouldBeInteractable) override;
  void SetInteractable(bool isInteractable) override;

  void OnPointerDown(const PointerEvent& event) override { _isClickable = !event.isDragging; }
  void OnPointerUp(const PointerEvent& event) override { _isClickable = !event.isDragging; }

 protected:
  /// An override of any of these calls it.
  void OnAssembled() override;
  void OnCreate() override { Register(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Unregister(); }

 private:
  void Register();
  void Unregister();
  void HandleButtonClick();
  void TryPlayClickSound();

  /// By default the one on its own object.
  Ref<Button> button;
  bool playClickSound = true;
  bool clickSoundIsCustom = false;
  SoundId customSoundId;
  GivenButtonId buttonId;

  AppServiceField<SoundService> _soundService;
  AppServiceField<ButtonService> _buttonService;
  Callback<> _onClick;
  bool _isClickable = true;
  bool _shouldBeInteractable = true;

  FIELDS(button, playClickSound, clickSoundIsCustom, customSoundId, buttonId)
};

}  // namespace app
