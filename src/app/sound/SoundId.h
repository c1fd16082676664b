#pragma once

#include "sdk/Prelude.h"

namespace app {

/// The type of an authored field that names a sound. It is a text like any other, except that `content-check` reports
/// one that no sound has: the game would just stay silent.
struct SoundId : std::string {
  using std::string::string;
  SoundId(std::string id) : std::string(std::move(id)) {}
};

}  // namespace app

template <>
struct engine::Codec<app::SoundId> {
  static void Read(app::SoundId& value, const Json& json, Reader& reader);
};
