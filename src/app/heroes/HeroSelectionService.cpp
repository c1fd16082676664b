/*
 * Keeps one hero as the current one, both as a pointer and as a saved unit id. Initialize restores
 * the pointer from the save, and each successful selection writes the save, moves the pointer and
 * then tells the listeners. Unlocking is a separate step that leaves the current hero alone. The
 * free functions pass on to the running service, while the HeroKind functions read the authored
 * assets instead.
 */
#include "app/heroes/HeroSelectionService.h"

#include "app/ids/Names.h"
#include "app/ids/ValueContainers.h"
#include "app/services/ServiceField.h"
#include "app/shop/ShopExtensions.h"
#include "app/units/HeroConfig.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"
#include "sdk/save/SaveService.h"

namespace app {
namespace {

// The record lies in the same save context as the unlock records, which are keyed by unit id, so
// no hero may have this text as its unit id.
constexpr char CurrentHeroKey[] = "currentHero";

/// The hero that the player plays.
struct HeroSelectionSaveData : IEncryptedSaveData {
  std::string currentHeroId;

  FIELDS(currentHeroId)
};

const AppServiceField<HeroSelectionService> Heroes;

}  // namespace

REGISTER_TYPE(HeroSelectionService);

void HeroSelectionService::Check() const {
  // A selection is found by its hero's unit id, so two selections of one hero are a slip, told at the second one's
  // hero; its name says which it is. Two heroes given one unit id are told at that id instead.
  for (const HeroSelectionConfig* hero : allHeroSelectionConfigs) {
    // Without a hero config the unit id is empty, so such an entry has no id to compare and is
    // passed over.
    if (hero && hero->HeroConfig()) {
      Names::GiveOnce(HeroKind::What, hero->UnitId(), &hero->HeroConfigField(),
                      fmt::format("{}: heroConfig", Assets::OriginOf(*hero)), hero->Name(),
                      &hero->HeroConfig()->UnitId());
    }
  }
  // A locked hero's card shows the offer that gives it, which the shop's category "Heroes" must hold.
  for (const HeroSelectionConfig* hero : allHeroSelectionConfigs) {
    if (hero && hero->NeedsUnlocking()) {
      Names::Note(HeroOfferKind::What, &HeroOfferKind::Known, hero->UnitId(), Assets::OriginOf(*hero), true);
    }
  }
}

void HeroSelectionService::Initialize() {
  const auto stored = SaveService::TryLoad<HeroSelectionSaveData>(SafeSaveDataContext::HeroSelection, CurrentHeroKey);
  // With no record the default hero is taken silently. A record whose id is no longly listed gives
  // null here, and the lines below then fall back to the default with a warning.
  _currentHeroSelectionConfig = stored ? TryGetHeroSelectionConfig(stored->currentHeroId) : defaultHero;
  if (_currentHeroSelectionConfig) return;

  Logger::LogWarning(this, "Couldn't load Hero Selection Config, will Use Default Hero Selection Config");
  _currentHeroSelectionConfig = defaultHero;
}

const HeroSelectionConfig* HeroSelectionService::TryGetHeroSelectionConfig(std::string_view unitId) const {
  const HeroSelectionConfig* config = FindBy(allHeroSelectionConfigs, &HeroSelectionConfig::UnitId, unitId);
  if (!config) Logger::LogWarning(this, fmt::format("Couldn't find Hero Selection Config for UnitId {}", unitId));
  return config;
}

bool HeroSelectionService::TrySelectHero(const HeroSelectionConfig& config) {
  // A locked hero leaves the save, the pointer and the listeners untouched.
  if (!config.IsUnlocked()) return false;

  const HeroSelectionSaveData selection{.currentHeroId = config.UnitId()};
  SaveService::Save(SafeSaveDataContext::HeroSelection, CurrentHeroKey, selection);
  _currentHeroSelectionConfig = &config;
  // Raised last, because listeners such as the hero placer ask for the current hero at once and
  // would otherwise show the previous one. Selecting the same hero again raises it too.
  EventBus<HeroSelectionChangeEvent>::Raise();
  return true;
}

bool HeroSelectionService::TrySelectHero(std::string_view unitId) {
  const HeroSelectionConfig* config = TryGetHeroSelectionConfig(unitId);
  return config && TrySelectHero(*config);
}

// False covers both an unknown id and a hero unlocked before, so it does not mean that the hero is
// locked.
bool HeroSelectionService::TryUnlockHero(std::string_view unitId) {
  const HeroSelectionConfig* config = TryGetHeroSelectionConfig(unitId);
  return config && config->TryUnlock();
}

void HeroSelectionService::UnlockIapPurchasedHeroes() {
  for (const HeroSelectionConfig* config : allHeroSelectionConfigs) {
    // The result is ignored: a hero unlocked earlier only logs a warning, so this can run
    // repeatedly without changing its record.
    if (ShopExtensions::IsNonConsumablePurchased(config->OfferRequestData())) config->TryUnlock();
  }
}

namespace HeroSelectionExtension {

// Null before the service is initialized and after it is disposed.
const HeroSelectionConfig* GetCurrentHeroSelection() { return Heroes->CurrentHeroSelectionConfig(); }

const std::vector<const HeroSelectionConfig*>& GetAllHeroSelectionConfigs() {
  return Heroes->AllAllHeroSelectionConfigs();
}

const HeroSelectionConfig* TryGetHeroSelectionConfig(std::string_view heroSelectionId) {
  return Heroes->TryGetHeroSelectionConfig(heroSelectionId);
}

// Compares addresses, so a copy of a config with the same unit id does not count as the current
// hero.
bool IsCurrentHero(const HeroSelectionConfig& config) { return &config == GetCurrentHeroSelection(); }
bool TrySelectHero(const HeroSelectionConfig& config) { return Heroes->TrySelectHero(config); }
bool TrySelectHero(std::string_view heroSelectionId) { return Heroes->TrySelectHero(heroSelectionId); }
bool TryUnlockHero(std::string_view unitId) { return Heroes->TryUnlockHero(unitId); }
void UnlockIapPurchasedHeroes() { Heroes->UnlockIapPurchasedHeroes(); }

}  // namespace HeroSelectionExtension
std::vector<std::string> HeroKind::Known() {
  std::vector<std::string> ids;
  for (const HeroSelectionService* heroes : Assets::LoadAll<HeroSelectionService>("config/services/app")) {
    for (const HeroSelectionConfig* hero : heroes->AllAllHeroSelectionConfigs()) ids.push_back(hero->UnitId());
  }
  return ids;
}

// Wider than Known: it looks through the unit configs, so a hero that no selection service lists
// is accepted as well.
bool HeroKind::Takes(const std::string& id) {
  return std::ranges::any_of(Assets::LoadAll<HeroConfig>("config/units"),
                             [&](const HeroConfig* hero) { return hero->UnitId() == id; });
}

// Gives one list for each service asset, so that an id can be traced to the asset that lists it.
std::vector<IdList> HeroKind::ListedBy() {
  std::vector<IdList> lists;
  for (const HeroSelectionService* heroes : Assets::LoadAll<HeroSelectionService>("config/services/app")) {
    lists.push_back(Names::ListOf(*heroes, heroes->AllAllHeroSelectionConfigs(), "allHeroSelectionConfigs",
                                  &HeroSelectionConfig::UnitId));
  }
  return lists;
}

}  // namespace app
