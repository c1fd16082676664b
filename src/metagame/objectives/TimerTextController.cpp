#include "metagame/objectives/TimerTextController.h"

#include "engine/text/Text.h"
#include "sdk/time/StoredTime.h"
#include "sdk/time/TimeService.h"

namespace metagame {

void TimerTextController::Start(Ref<Text> timerText, DateTime expiration, std::string timerId, float interval) {
  Deconstruct();
  _timerText = timerText;
  _expiration = expiration;
  UpdateVisualTimer();
  _timer = CountdownTimer::Create(std::move(timerId), interval, CountdownTimer::Forever)
               ->IgnoreTimeScale()
               ->OnLoop({this, &TimerTextController::UpdateVisualTimer});
}

void TimerTextController::Deconstruct() {
  if (_timer) std::exchange(_timer, nullptr)->Stop();
}

RUN_AT_START(Localization::NoteNamesFilledByCode({"d", "h", "min", "s"}));

void TimerTextController::UpdateVisualTimer() {
  if (!_timerText) return;

  const int seconds = StoredTime::WholeSeconds(_expiration - TimeService::GetUtcTime());
  const int minutes = seconds / 60;
  const int hours = minutes / 60;
  LocalizedString text = _timerText->Localized();
  text.SetValue("d", hours / 24);
  text.SetValue("h", hours % 24);
  text.SetValue("min", minutes % 60);
  text.SetValue("s", seconds % 60);
  _timerText->SetText(std::move(text));
}

}  // namespace metagame
