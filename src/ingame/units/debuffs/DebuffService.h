#pragma once

#include "app/ids/Names.h"
#include "app/services/BaseService.h"

namespace ingame {

class BaseDebuffConfig;

/// Lists the game's debuffs and the names of their kinds.
class DebuffService final : public BaseService, public IInGameService {
 public:
  const std::vector<app::DebuffName>& AllTypes() const { return allTypes; }
  const std::vector<const BaseDebuffConfig*>& AllDebuffs() const { return allDebuffs; }

 private:
  void OnLoaded() override;

  /// The names of the debuff kinds that a particle or an indicator may be for: every kind, each once.
  std::vector<app::DebuffName> allTypes;
  std::vector<const BaseDebuffConfig*> allDebuffs;

  FIELDS_WITH(BaseService, Distinct(allTypes), allDebuffs)
};

}  // namespace ingame
