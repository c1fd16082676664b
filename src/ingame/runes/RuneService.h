#pragma once

#include "app/services/BaseService.h"
#include "ingame/runes/Events.h"

namespace ingame {

class RuneCarryController;
class UnitController;
class UnitRuneSlot;

/// Hands runes to the hero and on to buildings, and keeps each rune's level for the length of a level.
class RuneService final : public BaseService, public IInGameService {
 public:
  bool IsHeroCarryingRune() const { return _isHeroCarryingRune; }

  /// Replaces the rune he has, and gives him some more build time to place it.
  void SetCarriedRune(UnitController& hero, const RuneConfig& rune);
  void AttachRune(RuneCarryController& carrier, UnitRuneSlot& slot);

  /// Patches every building that holds the rune anew.
  void SetRuneLevel(const RuneConfig& rune, int level);
  int GetRuneLevel(const RuneConfig& rune) const;

  const RuneConfig* TryGetRuneConfig(std::string_view runeName) const;
  const std::vector<const RuneConfig*>& AllRuneConfigs() const { return allRuneConfigs; }

  void RegisterUnitRuneController(UnitRuneSlot& slot);
  void DeregisterUnitRuneController(UnitRuneSlot& slot);

 private:
  void Initialize() override;
  void Check() const override;
  void ChangeHeroRuneCarryStatus(const RuneConfig* rune);

  float durationToAddOnRuneCarry = 6.f;
  std::vector<const RuneConfig*> allRuneConfigs;

  bool _isHeroCarryingRune = false;
  std::unordered_map<const RuneConfig*, int> _runeConfigLevelDictionary;
  std::vector<Ref<UnitRuneSlot>> _allUnitRuneSlots;

  // Each rune is known by its element and drawn by its icon: two alike could not be told apart.
  FIELDS_WITH(BaseService, durationToAddOnRuneCarry, Distinct(allRuneConfigs, "elementName", "icon"))
};

}  // namespace ingame
