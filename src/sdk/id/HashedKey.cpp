/*
 * Decodes UTF-8 by hand and feeds each resulting UTF-16 unit, not each byte, into the hash.
 */
#include "sdk/id/HashedKey.h"

#include <bit>

namespace sdk {

int ComputeFNV1aHash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  const auto add = [&hash](std::uint32_t unit) { hash = (hash ^ unit) * 16777619u; };

  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<std::uint8_t>(text[i++]);
    const int length = std::countl_one(lead);
    std::uint32_t point = lead & (0x7fu >> length);
    for (int read = 1; read < length && i < text.size(); ++read) point = point << 6 | (text[i++] & 0x3f);

    if (point < 0x10000) {
      add(point);
    } else {
      // A point beyond 16 bits is hashed as a surrogate pair: 0x1f600 adds 0xd83d, then 0xde00.
      add(0xd800 + ((point - 0x10000) >> 10));
      add(0xdc00 + (point & 0x3ff));
    }
  }
  return static_cast<int>(hash);
}

}  // namespace sdk
