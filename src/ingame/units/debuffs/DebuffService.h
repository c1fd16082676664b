#pragma once

#include "app/services/BaseService.h"

namespace ingame {

class BaseDebuffConfig;

/// Lists the game's debuffs and the names of their kinds.
class DebuffService final : public BaseService, public IInGameService {
 public:
  const std::vector<std::string>& AllTypes() const { return allTypes; }
  const std::vector<const BaseDebuffConfig*>& AllDebuffs() const { return allDebuffs; }

 private:
  std::vector<std::string> allTypes;
  std::vector<const BaseDebuffConfig*> allDebuffs;

  FIELDS_WITH(BaseService, allTypes, allDebuffs)
};

}  // namespace ingame
