#pragma once

#include <string>
#include <string_view>

namespace engine::Assets {

/// What a list field at `value` drops of the entries it inherits, written whole over them rather than appended to with
/// "list+", and why they are kept where `why` says it: "written whole, it drops the 2 entries of ...; write "list+" to
/// add to them". Empty where it replaced none.
std::string DroppedEntries(const void* value, std::string_view field, std::string_view why = {});

}  // namespace engine::Assets
