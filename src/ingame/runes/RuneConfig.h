#pragma once

#include "app/ids/Names.h"
#include "app/units/Aspects.h"

namespace engine {
class Sprite;
}

namespace ingame {

/// What a rune does at one level. Only its patches count; its aspects never run.
class RuneLevelConfig final : public Asset {
 public:
  std::optional<UnitAspectModification> TryCreatePatch() const {
    return patchCreator.TryCreateAspectModification("Rune");
  }

 private:
  AspectContainer patchCreator;

  FIELDS(patchCreator)
};

class RuneConfig;

/// What gives a rune, or strengthens it, as a wave reward's card does.
class IGivesRune {
 public:
  virtual ~IGivesRune() = default;
  /// The field that names the rune.
  virtual const RuneConfig* const& Rune() const = 0;
};

/// What sets a rune's level, as a reward that offers its greater one.
class ISetsRuneLevel : public IGivesRune {
 public:
  /// The authored level, from 0.
  virtual const int& Level() const = 0;
};

/// A pick-up that the hero carries to a building, which it then strengthens. Saves know it by its asset's name.
class RuneConfig final : public Asset {
 public:
  const Sprite* Icon() const { return icon; }
  const std::string& ElementName() const { return elementName; }
  const std::string& TargetUnitCategory() const { return targetUnitCategory; }
  Color InteractionHighlightColor() const { return interactionHighlightColor; }
  bool CanUnitEquipRune(std::string_view unitCategoryId) const { return unitCategoryId == targetUnitCategory; }

  /// Levels count from 0; one outside the list means the nearest.
  std::optional<UnitAspectModification> TryCreatePatch(int level) const;

  /// Refuses a level, written at `level` (or, by default, for `asker`), that the rune lacks: setting it would change
  /// nothing. A level that is written is to blame; a default one finds the rune's levels short.
  void RefuseMissingLevel(const int& level, std::string_view field, std::string_view asker) const;

 private:
  const Sprite* icon = nullptr;
  std::string elementName;
  BuildingCategoryName targetUnitCategory;
  std::vector<const RuneLevelConfig*> rueRuneLevelConfigs;
  Color interactionHighlightColor;

  FIELDS(icon, elementName, targetUnitCategory, Required(rueRuneLevelConfigs), interactionHighlightColor)
};

}  // namespace ingame
