#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "sdk/Prelude.h"

namespace app {

class UnitConfig;

/// One stat that the screens show for an item or a building: how it reads, and where a unit config has it.
class BaseStatPanelConfig : public Asset {
 public:
  /// Takes a simulated copy.
  virtual int GetStatValue(const UnitConfig& unitConfig) const = 0;

  const Sprite* StatIcon() const { return statIcon; }
  const LocalizedString& StatTitle() const { return statTitle; }

  /// May be empty. Takes the number.
  const PositionalText<1, 1>& NumberFormat() const { return numberFormat; }

 private:
  const Sprite* statIcon = nullptr;
  LocalizedString statTitle;
  PositionalText<1, 1> numberFormat;

  FIELDS(statIcon, Required(statTitle), numberFormat)
};

}  // namespace app
