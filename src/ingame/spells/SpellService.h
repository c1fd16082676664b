#pragma once

#include "app/services/BaseService.h"
#include "ingame/spells/Spell.h"
#include "sdk/pool/ComponentPool.h"

namespace ingame {

/// Pools the views of the game's spells for the length of a level.
class SpellService final : public BaseService, public IInGameService {
 public:
  SpellView* GetSpellFromPool(const SpellView* viewTemplate) { return _pool.GetItem(viewTemplate); }
  void ReturnSpellToPool(const SpellView* viewTemplate, SpellView& view) {
    _pool.ReturnItemBackToPool(viewTemplate, view);
  }

 private:
  void Initialize() override;
  void Dispose() override { _pool.ClearAllPools(); }

  /// Every spell; those that only cast others have no view of their own.
  std::vector<const BaseSpellConfig*> allSpellsWithViews;
  ComponentPoolDictionary<SpellView> _pool;

  FIELDS_WITH(BaseService, allSpellsWithViews)
};

}  // namespace ingame
