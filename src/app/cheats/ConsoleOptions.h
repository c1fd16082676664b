#pragma once

#include "app/ids/IdContainer.h"
#include "sdk/console/DeveloperConsole.h"

namespace ingame {
class UnitController;
}

namespace app {

class CheatsConfig;

/// The game's main options in the developer console. Its inputs keep what was typed for the whole run.
class TolvenmarkCheats final : public OptionContainer {
 public:
  static TolvenmarkCheats& Instance();
  std::vector<ConsoleOption> Options() override;

 private:
  ConsoleOption SetCurrencyButton(std::string name, std::string walletId);

  std::string _productId;
  std::string _monsterConfigNameToSpawn;
  int _amountToSet = 0;
  std::string _levelFailReason = IdContainer::Level::LevelFailReason::HeroDied;
  int _waves = 0;
};

/// Shows the fields of the cheats' config in the console, each beside the actions that use it.
class CheatsConfigOptions final : public OptionContainer {
 public:
  explicit CheatsConfigOptions(CheatsConfig& config) : _config(config) {}
  std::vector<ConsoleOption> Options() override;

 private:
  using UnitAction = void (*)(ingame::UnitController& unit, int amount);

  void ShowAllRangeCircles(bool value);
  ConsoleOption UnitChoice();
  ConsoleOption UnitButton(std::string name, UnitAction action);
  ingame::UnitController* ChosenUnit() const;

  CheatsConfig& _config;

  /// The units as they were last listed, after an entry for none.
  std::vector<Ref<ingame::UnitController>> _listedUnits{nullptr};
  int _unitIndex = 0;
};

}  // namespace app
