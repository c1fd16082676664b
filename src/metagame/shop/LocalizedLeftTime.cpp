/*
 * Cuts seconds down to whole minutes, hours and days by integer division, then words days with
 * hours, else hours with minutes, else minutes with seconds.
 */
#include "metagame/shop/LocalizedLeftTime.h"

#include "engine/text/Localization.h"

namespace metagame {

REGISTER_TYPE(LocalizedLeftTime);

std::string LocalizedLeftTime::GetLeftTimeString(int leftSeconds) const {
  const int seconds = std::max(leftSeconds, 0);
  const int minutes = seconds / 60;
  const int hours = minutes / 60;
  const int days = hours / 24;

  // 100000 seconds give 1666 minutes, 27 hours and 1 day; 27 % 24 leaves 3 hours beside the day.
  if (days > 0) return WithSuffix(days, daySuffix) + " " + WithSuffix(hours % 24, hourSuffix);
  if (hours > 0) return WithSuffix(hours, hourSuffix) + " " + WithSuffix(minutes % 60, minSuffix);
  return " " + WithSuffix(minutes, minSuffix) + " " + WithSuffix(seconds % 60, secondSuffix);
}

std::string LocalizedLeftTime::WithSuffix(int value, const LocalizedString& suffix) {
  return std::to_string(value) + suffix.Resolve();
}

}  // namespace metagame
