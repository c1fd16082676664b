#pragma once

#include "app/heroes/Events.h"
#include "app/heroes/HeroSelectionConfig.h"
#include "app/services/BaseService.h"

namespace app {

/// Keeps the hero with which the player plays. The default hero stands in for one that is not known.
class HeroSelectionService final : public BaseService, public IAppService {
 public:
  const HeroSelectionConfig* CurrentHeroSelectionConfig() const { return _currentHeroSelectionConfig; }
  const HeroSelectionConfig* DefaultHero() const { return defaultHero; }
  const std::vector<const HeroSelectionConfig*>& AllAllHeroSelectionConfigs() const { return allHeroSelectionConfigs; }

  /// Null, with a warning, for an unknown id.
  const HeroSelectionConfig* TryGetHeroSelectionConfig(std::string_view unitId) const;

  /// False for a locked hero.
  bool TrySelectHero(const HeroSelectionConfig& config);
  bool TrySelectHero(std::string_view unitId);
  bool TryUnlockHero(std::string_view unitId);

  /// Unlocks the heroes whose store product the player owns.
  void UnlockIapPurchasedHeroes();

 private:
  void Initialize() override;
  void Dispose() override { _currentHeroSelectionConfig = nullptr; }
  void Check() const override;

  std::vector<const HeroSelectionConfig*> allHeroSelectionConfigs;
  const HeroSelectionConfig* defaultHero = nullptr;
  const HeroSelectionConfig* _currentHeroSelectionConfig = nullptr;

  FIELDS_WITH(BaseService, allHeroSelectionConfigs, defaultHero)
};

/// How the rest of the game reaches the heroes.
namespace HeroSelectionExtension {

const HeroSelectionConfig* GetCurrentHeroSelection();
const std::vector<const HeroSelectionConfig*>& GetAllHeroSelectionConfigs();
const HeroSelectionConfig* TryGetHeroSelectionConfig(std::string_view heroSelectionId);
bool IsCurrentHero(const HeroSelectionConfig& config);
bool TrySelectHero(const HeroSelectionConfig& config);
bool TrySelectHero(std::string_view heroSelectionId);
bool TryUnlockHero(std::string_view unitId);
void UnlockIapPurchasedHeroes();

}  // namespace HeroSelectionExtension
}  // namespace app
