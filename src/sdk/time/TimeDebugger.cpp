/*
 * Writes the trusted UTC time to a text on each tick of a timer that is started on enabling and
 * stopped on disabling.
 */
#include "sdk/time/TimeDebugger.h"

#include "engine/text/Text.h"
#include "sdk/time/TimeService.h"

namespace sdk {

REGISTER_TYPE(TimeDebugger);

void TimeDebugger::OnCreate() {
  SingletonComponent::OnCreate();
  // OnDisable uses the timer, so it is made before SetActive can lead there.
  _timer = StopwatchTimer::Create("")->OnSecond({this, &TimeDebugger::OnSecond})->KeepAcrossScenes();
  _timer->Stop();
  SetActive(false);
}

void TimeDebugger::OnEnable() {
  textMesh->SetText("00:00:00");
  _timer->Start();
}

void TimeDebugger::OnSecond() {
  const DateTime now = TimeService::GetUtcTime();
  const std::chrono::year_month_day date = now.Calendar();
  const std::chrono::hh_mm_ss time{now.TimeOfDay()};
  // The day comes before the month here, unlike in DebugDateTime::DateTimeString.
  textMesh->SetText(fmt::format("{:02}/{:02}/{:04}\n{:02}:{:02}:{:02}", unsigned{date.day()}, unsigned{date.month()},
                                int{date.year()}, time.hours().count(), time.minutes().count(),
                                time.seconds().count()));
}

}  // namespace sdk
