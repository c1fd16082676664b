/*
 * Grants a hero by its unit id and takes its name from the hero service.
 */
#include "app/heroes/HeroGainable.h"

#include "app/heroes/HeroSelectionService.h"
#include "app/services/ServiceField.h"

namespace app {

REGISTER_TYPE(HeroGainable);

void HeroGainable::Gain() const {
  // The unlock is false for an unknown or already unlocked hero, so the player's current choice
  // then stays.
  if (HeroSelectionExtension::TryUnlockHero(heroSelectionId)) HeroSelectionExtension::TrySelectHero(heroSelectionId);
}

LocalizedString HeroGainable::LocalizedName() const {
  const AppServiceField<HeroSelectionService> heroes;
  const HeroSelectionConfig* hero = heroes->TryGetHeroSelectionConfig(heroSelectionId);
  // An unknown id shows the default hero's title.
  return (hero ? hero : heroes->DefaultHero())->Title();
}

}  // namespace app
