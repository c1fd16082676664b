#include "app/sound/SoundId.h"

#include "app/sound/SoundService.h"
#include "sdk/id/IdService.h"

namespace app {
namespace {

/// Every sound id that content has named, with the first file and field that named it.
std::map<std::string, std::string>& AuthoredIds() {
  static std::map<std::string, std::string> ids;
  return ids;
}

void CheckSoundIds() {
  // The code plays the sounds that the id configuration lists, as content plays those it names.
  std::map<std::string, std::string> played = AuthoredIds();
  IdConfig& idConfig = Assets::Load<IdConfig>("config/sdk/id-config");
  if (const IdContext* code = idConfig.TryGetContext("Sound")) {
    for (const std::string& id : code->IdList())
      played.try_emplace(id, fmt::format("the game ({}.json lists it)", idConfig.Path()));
  }
  std::string faults;
  for (SoundService* service : Assets::LoadAll<SoundService>("config/services/app")) {
    for (const auto& [id, field] : played) {
      if (!service->TryGetSoundSettings(id)) {
        faults += fmt::format("{}{}.json: soundList: no sound has the id \"{}\", which {} plays",
                              faults.empty() ? "" : "; ", service->Path(), id, field);
      }
    }
  }
  if (!faults.empty()) throw LocatedError(faults);
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckSoundIds);

}  // namespace app

void engine::Codec<app::SoundId>::Read(app::SoundId& value, const Json& json, Reader& reader) {
  value = json.AsString();
  if (value.empty() || reader.isRecord) return;
  const std::string file = Assets::Reading();
  const std::string field = fmt::format("{}", fmt::join(reader.path, "."));
  app::AuthoredIds().try_emplace(value, file.empty() ? field : fmt::format("{} ({})", file, field));
}
