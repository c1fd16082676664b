#pragma once

#include "sdk/console/DeveloperConsole.h"

namespace sdk {

/// The SDK's own options in the developer console: videos, purchases, the debug clock and the saved values.
class QuenloSDKCheats final : public OptionContainer {
 public:
  static QuenloSDKCheats& Instance();

  std::vector<ConsoleOption> Options() override;

 private:
  void ShowRewardedAd();
  void AddTime();
  void SetTimeBeforeNextDay();

  int _unitOfTime = 0;
  int _valueToAdd = 0;
  int _secondsBeforeNextDay = 300;
};

}  // namespace sdk
