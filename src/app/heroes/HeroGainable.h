#pragma once

#include "app/gainables/IGainable.h"
#include "app/ids/Names.h"

namespace app {

/// Unlocks a hero and makes it the current one. Granting one that is unlocked already changes nothing.
class HeroGainable final : public IGainable {
 public:
  HeroGainable() = default;
  explicit HeroGainable(std::string unitId) : heroSelectionId(std::move(unitId)) {}

  int Amount() const override { return 1; }
  void Gain() const override;
  LocalizedString LocalizedName() const override;
  std::string KeptForGood() const override { return fmt::format("the hero \"{}\"", HeroSelectionId()); }
  const std::string& HeroSelectionId() const { return heroSelectionId; }

 private:
  HeroName heroSelectionId;

  FIELDS(Required(heroSelectionId))
};

}  // namespace app
