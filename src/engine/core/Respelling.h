#pragma once

#include <string_view>

namespace engine {

/// Whether two ids differ only in case or blanks ("Wood Panel" and "WoodPanel"): of two such spellings of one id, one
/// is the other's slip.
bool AreRespellings(std::string_view one, std::string_view other);

}  // namespace engine
