/*
 * Tracks the level of each rune, the slots that may hold one and whether the hero carries one. A
 * rune goes from SetCarriedRune to the hero's carrier, and from there through AttachRune into a
 * slot; both steps end by updating the flag and raising the same event. A change of level reaches
 * the slots that are registered here and hold that rune. The functions at the end gather rune
 * names from the service assets.
 */
#include "ingame/runes/RuneService.h"

#include "ingame/runes/RuneCarryController.h"
#include "ingame/runes/RuneConfig.h"
#include "ingame/runes/UnitRuneSlot.h"
#include "ingame/units/UnitController.h"
#include "ingame/waves/WaveService.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(RuneService);

void RuneService::Initialize() {
  _isHeroCarryingRune = false;
  _allUnitRuneSlots.clear();
  _runeConfigLevelDictionary.clear();
  // Giving each listed rune an entry from the start lets GetRuneLevel treat a missing one as an
  // error.
  for (const RuneConfig* rune : allRuneConfigs) _runeConfigLevelDictionary[rune] = 0;
}

void RuneService::Check() const {
  for (const RuneConfig* rune : allRuneConfigs) {
    if (TryGetRuneConfig(rune->Name()) != rune) throw ContentError("two runes are named " + rune->Name());
  }
}

void RuneService::SetCarriedRune(UnitController& hero, const RuneConfig& rune) {
  auto* carrier = hero.GetComponent<RuneCarryController>();
  // This return comes first, so a hero without a carrier neither lengthens the countdown nor
  // raises the event.
  if (!carrier) return Logger::LogError(this, hero.Name() + " cannot carry a rune");
  carrier->SetCarriedRune(rune);
  InGameServiceField<WaveService>()->AddCountDownDuration(durationToAddOnRuneCarry);
  ChangeHeroRuneCarryStatus(&rune);
}

void RuneService::AttachRune(RuneCarryController& carrier, UnitRuneSlot& slot) {
  if (!carrier.CarriedRune()) return;
  // Equipping comes first, since the removal clears the pointer that is read here.
  slot.Equip(*carrier.CarriedRune());
  carrier.RemoveCarriedRune();
  ChangeHeroRuneCarryStatus(nullptr);
}

void RuneService::ChangeHeroRuneCarryStatus(const RuneConfig* rune) {
  // Set before the event, so that a listener that asks the service sees the new state.
  _isHeroCarryingRune = rune != nullptr;
  EventBus<HeroRuneCarryStatusChangedEvent>::Raise({rune});
}

void RuneService::SetRuneLevel(const RuneConfig& rune, int level) {
  // Stored before the slots update, so one that looks the level up gets the new value.
  _runeConfigLevelDictionary[&rune] = level;
  for (UnitRuneSlot* slot : _allUnitRuneSlots) {
    if (slot && slot->EquipedRune() == &rune) slot->UpdateRunePatch();
  }
}

int RuneService::GetRuneLevel(const RuneConfig& rune) const {
  const auto found = _runeConfigLevelDictionary.find(&rune);
  if (found != _runeConfigLevelDictionary.end()) return found->second;
  Logger::LogError(this, "The rune " + rune.Name() + " is not among allRuneConfigs");
  return 0;
}

const RuneConfig* RuneService::TryGetRuneConfig(std::string_view runeName) const {
  return FindBy(allRuneConfigs, &RuneConfig::Name, runeName);
}

void RuneService::RegisterUnitRuneController(UnitRuneSlot& slot) { _allUnitRuneSlots.emplace_back(&slot); }

void RuneService::DeregisterUnitRuneController(UnitRuneSlot& slot) { RemoveFirst(_allUnitRuneSlots, &slot); }

}  // namespace ingame

std::vector<std::string> app::RuneKind::Known() {
  std::vector<std::string> names;
  for (const ingame::RuneService* service : Assets::LoadAll<ingame::RuneService>("config/services/ingame")) {
    // Names are not merged: a rune listed by two services appears twice.
    for (const ingame::RuneConfig* rune : service->AllRuneConfigs()) names.push_back(rune->Name());
  }
  return names;
}

std::vector<app::IdList> app::RuneKind::ListedBy() {
  std::vector<IdList> lists;
  for (const ingame::RuneService* service : Assets::LoadAll<ingame::RuneService>("config/services/ingame")) {
    lists.push_back(Names::ListOf(*service, service->AllRuneConfigs(), "allRuneConfigs", &ingame::RuneConfig::Name));
  }
  return lists;
}
