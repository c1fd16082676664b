#include "app/sound/SoundId.h"

#include "app/sound/SoundService.h"
#include "sdk/id/IdService.h"

namespace app {

std::vector<std::string> SoundKind::Known() {
  std::vector<std::string> ids;
  for (const SoundService* service : Assets::LoadAll<SoundService>("config/services/app")) {
    for (const std::string& id : service->SoundIds()) ids.push_back(id);
  }
  return ids;
}

namespace {

/// The code plays the sounds that the id configuration lists, as content plays those it names (which `SoundId`
/// checks where they are named): each must be one of the sound service's.
void CheckSoundsThatTheCodePlays() {
  IdConfig& idConfig = Assets::Load<IdConfig>("config/sdk/id-config");
  const IdContext* code = idConfig.TryGetContext("Sound");
  if (!code) return;
  std::string faults;
  for (SoundService* service : Assets::LoadAll<SoundService>("config/services/app")) {
    if (service->HasRepeatedId()) continue;  // told with the repeat
    for (const std::string& id : code->IdList()) {
      if (service->TryGetSoundSettings(id)) continue;
      faults += fmt::format("{}{}.json: soundList: no sound has the id \"{}\", which the game plays ({}.json lists it)",
                            faults.empty() ? "" : "; ", service->Path(), id, idConfig.Path());
    }
  }
  if (!faults.empty()) throw LocatedError(faults);
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckSoundsThatTheCodePlays);

}  // namespace app
