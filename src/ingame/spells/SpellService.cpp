#include "ingame/spells/SpellService.h"

namespace ingame {

REGISTER_TYPE(SpellService);

void SpellService::Initialize() {
  constexpr int ViewsPerSpell = 10;
  for (const SpellConfig* spell : allSpellsWithViews) _pool.AddPool(ViewsPerSpell, spell->SpellViewTemplate());
}

}  // namespace ingame
