#include "app/sound/SoundId.h"

#include "app/sound/SoundService.h"

namespace app {
namespace {

/// Every sound id that content has named, with the first field that named it.
std::map<std::string, std::string>& AuthoredIds() {
  static std::map<std::string, std::string> ids;
  return ids;
}

void CheckSoundIds() {
  std::string faults;
  for (SoundService* service : Assets::LoadAll<SoundService>("config/services/app")) {
    for (const auto& [id, field] : AuthoredIds()) {
      if (!service->TryGetSoundSettings(id)) faults += fmt::format(" \"{}\" ({})", id, field);
    }
  }
  if (!faults.empty()) throw ContentError("No sound has the id" + faults);
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckSoundIds);

}  // namespace app

void engine::Codec<app::SoundId>::Read(app::SoundId& value, const Json& json, Reader& reader) {
  value = json.AsString();
  if (!value.empty()) app::AuthoredIds().try_emplace(value, fmt::format("{}", fmt::join(reader.path, ".")));
}
