/*
 * Runs the start of the meta game and the window that offers to resume a level. OnStart plays the
 * music, chooses between the resume offer and the Map tab, counts the day's login and then
 * announces the start. The login check runs again on each NewDayEvent while the manager is
 * enabled. In the window, accepting starts the saved level and declining clears its data; both
 * close it.
 */
#include "metagame/entry/MetagameManager.h"

#include "app/ids/IdContainer.h"
#include "app/level/LevelDataService.h"
#include "app/level/LevelService.h"
#include "app/objectives/Events.h"
#include "app/sound/SoundService.h"
#include "app/windows/Events.h"
#include "engine/tween/Tweens.h"
#include "sdk/time/Events.h"
#include "sdk/time/StoredTime.h"
#include "sdk/time/TimeService.h"

namespace metagame {

REGISTER_TYPE(MetagameManager, ResumeGameWindow);
REQUIRE_IN_SCENE("scenes/metagame", "Metagame Manager", MetagameManager);

namespace {

const AppServiceField<LevelDataService> levelDataService;
const AppServiceField<LevelService> levelService;

void ShowResumeGameWindow() { WindowExtensions::Open(WindowData(WindowID::ResumeGameWindow, RequestType::Change)); }

}  // namespace

// Listening here counts a login when the day turns with the scene still open. OnDisable must name
// the same method to take the listener off again.
void MetagameManager::OnEnable() { EventBus<NewDayEvent>::Register({this, &MetagameManager::TryLoginToday}); }

void MetagameManager::OnDisable() { EventBus<NewDayEvent>::Deregister({this, &MetagameManager::TryLoginToday}); }

void MetagameManager::OnStart() {
  AppServiceField<SoundService>()->PlayUniqueSound(IdContainer::Sound::MetaGameMusic);
  HandleLastEndedLevelData();
  TryLoginToday();
  EventBus<MetaGameStartedEvent>::Raise();
}

void MetagameManager::HandleLastEndedLevelData() {
  if (levelDataService->CanResumeLevel()) {
    // Unscaled time lets the delay run out even if the game's time scale is 0.
    Tweens::DelayedCall(0.2f, &ShowResumeGameWindow).Unscaled();
  } else {
    MainMenuExtensions::SelectMainMenuAndOpenWindow(MainMenuButton::Map);
  }
}

void MetagameManager::TryLoginToday() {
  const DateTime today = TimeService::GetUtcTime().Date();
  auto record = SaveService::LoadOrCreate<LoginSaveData>(LoginSaveData::Key, LoginSaveData::Key);
  // Moving the clock back and forth gives no login day twice, and a clock that was once ahead holds nothing up.
  const DateTime last = record.loginDay.ParsedDateTime();
  // This method runs at the start and again on new days, so repeated calls are normal. When no new
  // period is counted, nothing is raised and the record stays as it is.
  if (!StoredTime::CountNewPeriod(LoginSaveData::Key, last, today, std::chrono::days{1})) return;

  EventBus<LogInEvent>::Raise();
  // Today was cut to its date above, so the record holds no time of day.
  record.loginDay = DateTimeSaveData(today);
  SaveService::Save(LoginSaveData::Key, LoginSaveData::Key, record);
}

void ResumeGameWindow::OnOpen(const IWindowData&) {
  resumeButton->SetOnClick({this, &ResumeGameWindow::AcceptResumeGame});
  declineButton->SetOnClick({this, &ResumeGameWindow::DeclineResumeGame});
  backgroundButton->SetOnClick({this, &ResumeGameWindow::DeclineResumeGame});
  // Accepting and declining both switch the buttons off, so each opening has to switch them on
  // again.
  SetButtonsInteractable(true);
}

void ResumeGameWindow::AcceptResumeGame() {
  // Done first, so that a second tap cannot start the level again or decline it while this one is
  // handled.
  SetButtonsInteractable(false);
  if (const auto record = levelDataService->TryLoadLevelData()) {
    const IGameMode* mode = levelService->TryGetGameMode(record->gameMode);
    // The record holds a level index, but StartLevel wants a selection index, so the mode
    // translates it. If the mode or the level is not found, nothing starts and the window just
    // closes.
    if (const auto selection = mode ? mode->TryGetSelectionIndex(record->levelIndex) : std::nullopt) {
      levelDataService->OnResumeAccepted();
      levelService->StartLevel(record->gameMode, *selection);
    }
  }
  CloseCurrentWindow();
}

void ResumeGameWindow::DeclineResumeGame() {
  SetButtonsInteractable(false);
  levelDataService->ClearSaveData();
  CloseCurrentWindow();
}

void ResumeGameWindow::SetButtonsInteractable(bool isInteractable) {
  for (const auto& button : {resumeButton, declineButton, backgroundButton}) button->SetInteractable(isInteractable);
}

}  // namespace metagame
