#include "app/wallet/WalletExtensions.h"
#include "app/windows/WindowExtensions.h"
#include "metagame/resource_panel/CurrencyDisplayController.h"
#include "sdk/settings/Settings.h"
#include "support/Command.h"
#include "support/Navigation.h"

using namespace metagame;
using playtest::Navigation::CurrentWindow;

namespace {

WindowID WindowNamed(const std::string& name) {
  for (const WindowID id : EnumValues<WindowID>()) {
    if (EnumName(id) == name) return id;
  }
  throw playtest::Failure("No window is called {}", name);
}

}  // namespace

PLAY_COMMAND("open-window ID [UNIT|GUID]", "pushes a window of the meta game, for that building or item") {
  const WindowID id = WindowNamed(arguments.Word());
  if (!arguments.HasMore()) {
    WindowExtensions::Open(WindowData(id, RequestType::Push));
  } else if (id == WindowID::UpgradeDetailsWindow) {
    WindowExtensions::Open(UpgradeDetailData(id, RequestType::Push, arguments.Word()));
  } else if (id == WindowID::UnlockBuilding) {
    WindowExtensions::Open(UnlockBuildingWindowData(id, RequestType::Push, arguments.Word()));
  } else {
    WindowExtensions::Open(ItemGuidWindowData(id, RequestType::Push, arguments.Word()));
  }
}

PLAY_COMMAND("until-window ID [SECONDS]", "waits for a window of the meta game to be the current one") {
  const WindowID id = WindowNamed(arguments.Word());
  const float patience = arguments.NumberOr(10.f);
  for (float waited = 0.f; CurrentWindow() != id; waited += 0.1f) {
    if (waited > patience) throw playtest::Failure("The current window is {}", EnumName(CurrentWindow()));
    game.Wait(0.1f);
  }
}

PLAY_COMMAND("go-to-window ID", "finds the way to a window of the meta game by taps, from wherever the game is") {
  playtest::Navigation::GoTo(game, WindowNamed(arguments.Word()));
}

PLAY_COMMAND("leave-window", "taps the current window's way out: its close button, its one button on, or the Map tab") {
  playtest::Navigation::Leave(game);
}

PLAY_COMMAND("expect-volume Sfx|BackgroundMusic LEVEL", "checks a channel's saved level, from 0 to 1") {
  const float level = std::stof(SettingsService::GetValue(arguments.Word() + "_Master_Level", "1"));
  if (std::abs(level - arguments.Number()) > 0.01f) throw playtest::Failure("The level is {}", level);
}

PLAY_COMMAND("expect-counter WALLET", "checks that the resource panel holds nothing of a currency back") {
  const std::string walletId = arguments.Word();
  for (const auto* counter : Scenes::FindComponents<CurrencyDisplayController>()) {
    if (counter->Name() != walletId) continue;
    if (counter->BalanceToShow() == WalletExtensions::GetCurrencyAmount(walletId)) return;
    throw playtest::Failure("The counter stands at {}", counter->BalanceToShow());
  }
  throw playtest::Failure("No counter shows {}", walletId);
}
