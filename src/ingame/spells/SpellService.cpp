/*
 * On initialisation, sets up a pool of ten views for each listed spell that is a SpellConfig,
 * skipping others.
 */
#include "ingame/spells/SpellService.h"

namespace ingame {

REGISTER_TYPE(SpellService);

void SpellService::Initialize() {
  constexpr int ViewsPerSpell = 10;
  for (const BaseSpellConfig* spell : allSpellsWithViews) {
    if (const auto* withView = dynamic_cast<const SpellConfig*>(spell)) {
      _pool.AddPool(ViewsPerSpell, withView->SpellViewTemplate());
    }
  }
}

}  // namespace ingame
