/*
 * Gives play scripts a command that unlocks a building straight through the unit service.
 */
#include "app/services/ServiceField.h"
#include "app/units/UnitConfigService.h"
#include "support/Command.h"

PLAY_COMMAND("unlock-building UNIT", "unlocks a building, without its window") {
  app::AppServiceField<app::UnitConfigService>()->UnlockUnit(arguments.Word());
}
