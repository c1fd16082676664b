#pragma once

#include "metagame/windows/BaseWindow.h"
#include "sdk/save/SaveService.h"

namespace metagame {

/// The day of the last login.
struct LoginSaveData : IEncryptedSaveData {
  static constexpr char Key[] = "LoginSaveData";

  DateTimeSaveData loginDay;

  FIELDS(loginDay)
};

/// Starts the meta game: its music, the Map tab or the offer to resume a level, and the day's login.
class MetagameManager final : public Component {
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void HandleLastEndedLevelData();
  void TryLoginToday();
};

/// Offers to go on with the level that was left unfinished. Declining, also by a tap beside it, gives that level up.
class ResumeGameWindow final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::ResumeGameWindow; }

 private:
  void OnOpen(const IWindowData&) override;
  void AcceptResumeGame();
  void DeclineResumeGame();
  void SetButtonsInteractable(bool isInteractable);

  Ref<ButtonController> resumeButton;
  Ref<ButtonController> declineButton;
  Ref<ButtonController> backgroundButton;

  FIELDS_WITH(BaseWindow, Required(resumeButton), Required(declineButton), Required(backgroundButton))
};

}  // namespace metagame
