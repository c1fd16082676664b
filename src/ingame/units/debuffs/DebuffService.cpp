/*
 * Checks at loading that the list of kinds leaves out no known debuff kind, and refuses the list
 * if it does.
 */
#include "ingame/units/debuffs/DebuffService.h"

#include "ingame/units/debuffs/Debuff.h"

namespace ingame {

REGISTER_TYPE(DebuffService);

void DebuffService::OnLoaded() {
  BaseService::OnLoaded();
  const std::string leftOut =
      app::Names::LeftOut(app::DebuffKind::What, {allTypes.begin(), allTypes.end()}, app::DebuffKind::Known());
  if (!leftOut.empty()) Assets::RefuseValue(&allTypes, "allTypes", leftOut);
}

}  // namespace ingame
