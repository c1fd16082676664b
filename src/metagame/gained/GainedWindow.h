#pragma once

#include "app/gain_tiles/GainedTileController.h"
#include "metagame/windows/BaseWindow.h"

namespace metagame {

/// A short scene of a chest opening, made of the tween animations below it. Each starts after its own duration.
class FlourishController final : public Component {
 public:
  Sequence Init(const std::string& configName);

 private:
  void PlaySound();

  bool playSound = false;
  SoundId openChestSound;

  FIELDS(playSound, openChestSound)
};

/// The asset's name is the flourish's id.
struct GainedWindowFlourishConfig final : Asset {
  Ref<FlourishController> flourishTemplate;

  /// The get button's height while this flourish shows.
  float buttonOffset = -150.f;

  FIELDS(flourishTemplate, Within(buttonOffset, -1000, 1000))
};

/// Shows one flourish at a time. Each is made on first use and kept.
class FlourishPanelController final : public Component {
 public:
  struct Flourish {
    Sequence sequence;
    float getButtonOffset = 0.f;
  };

  /// Nothing for an empty or unknown id.
  std::optional<Flourish> Init(const std::string& flourishId);

 private:
  /// Gives the names of its configs, which a chest's flourish must be one of.
  void OnAssembled() override;

  std::vector<const GainedWindowFlourishConfig*> flourishConfigs;
  std::map<std::string, Ref<FlourishController>> _flourishControllers;

  FIELDS(flourishConfigs)
};

/// Shows what the player has just received; gains that arrive while it is open join those that it shows, and many of
/// them scroll. Collecting closes it, and the tiles fly off to their tabs and counters.
class GainedWindow final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::GainedWindow; }

 private:
  void OnOpen(const IWindowData& windowData) override;
  void OnOpened() override { _inSequence.Append(gainedTilesPanel->PopInSequence()); }
  void OnClose() override;
  void GetThenClose();
  void FinishPopOut();
  void AfterClose();

  Ref<GainedTilesPanel> gainedTilesPanel;
  Ref<FlourishPanelController> flourishController;
  Ref<ButtonController> getButton;
  Ref<ButtonController> backGround;
  Ref<ButtonController> tiles;

  Sequence _inSequence;
  Sequence _outSequence;

  FIELDS_WITH(BaseWindow, Required(gainedTilesPanel), Required(flourishController), Required(getButton),
              Required(backGround), tiles)
};

}  // namespace metagame
