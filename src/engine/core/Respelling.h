#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether two ids differ only in case or blanks ("Wood Panel" and "WoodPanel"): of two such spellings of one id, one
/// is the other's slip.
bool AreRespellings(std::string_view one, std::string_view other);

/// How a name that asks for an id spells it otherwise, where it is the id with blanks at an end or in another case, as
/// a fault says it after the name: "has a blank at its end", "differs only in case from "GoldChest"", or both; empty
/// where the two differ otherwise, as by blanks within ("Wood Panel" for "WoodPanel").
std::string HowRespelt(std::string_view name, std::string_view id);

}  // namespace engine
