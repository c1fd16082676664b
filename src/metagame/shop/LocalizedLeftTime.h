#pragma once

#include "sdk/Prelude.h"

namespace metagame {

/// Words a time by its two largest units, in the current language: "1d 4h", "3h 20min", " 5min 12s".
class LocalizedLeftTime final : public Component {
 public:
  /// A time that has run out reads as 0.
  std::string GetLeftTimeString(int leftSeconds) const;

 private:
  std::string WithSuffix(int value, const std::string& suffixKey) const;

  std::string table = "UI";
  std::string daySuffix = "TIME_SUFFIX_D";
  std::string hourSuffix = "TIME_SUFFIX_H";
  std::string minSuffix = "TIME_SUFFIX_MIN";
  std::string secondSuffix = "TIME_SUFFIX_S";

  FIELDS(table, daySuffix, hourSuffix, minSuffix, secondSuffix)
};

}  // namespace metagame
