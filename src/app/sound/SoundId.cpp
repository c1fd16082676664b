#include "app/sound/SoundId.h"

#include "app/sound/SoundService.h"

namespace app {

std::vector<std::string> SoundKind::Known() {
  std::vector<std::string> ids;
  for (const SoundService* service : Assets::LoadAll<SoundService>("config/services/app")) {
    for (const std::string& id : service->SoundIds()) ids.push_back(id);
  }
  return ids;
}

}  // namespace app
