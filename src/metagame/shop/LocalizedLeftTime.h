#pragma once

#include "engine/text/Localization.h"
#include "sdk/Prelude.h"

namespace metagame {

/// Words a time by its two largest units, in the current language: "1d 4h", "3h 20min", " 5min 12s".
class LocalizedLeftTime final : public Component {
 public:
  /// A time that has run out reads as 0.
  std::string GetLeftTimeString(int leftSeconds) const;

 private:
  static std::string WithSuffix(int value, const LocalizedString& suffix);

  PositionalText<0> daySuffix = Localization::Entry<"UI", "TIME_SUFFIX_D">();
  PositionalText<0> hourSuffix = Localization::Entry<"UI", "TIME_SUFFIX_H">();
  PositionalText<0> minSuffix = Localization::Entry<"UI", "TIME_SUFFIX_MIN">();
  PositionalText<0> secondSuffix = Localization::Entry<"UI", "TIME_SUFFIX_S">();

  FIELDS(daySuffix, hourSuffix, minSuffix, secondSuffix)
};

}  // namespace metagame
