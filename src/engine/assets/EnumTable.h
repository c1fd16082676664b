#pragma once

#include "engine/assets/Fields.h"

namespace engine {

/// A JSON object keyed by the names of an enum's members, as the events screen's looks by level type: the code looks
/// up each member, so content gives an entry for every one. A key that names no member is refused at the key with the
/// names there are, and a member left out (or taken back by a null) at the object, by name.
template <class E, class T, class Order>
  requires std::is_enum_v<E>
struct Codec<std::map<E, T, Order>> {
  static void Read(std::map<E, T, Order>& table, const Json& json, Reader& reader) {
    const std::vector<Enumerator>& members = Enumerators<E>();
    std::vector<std::string> names;
    for (const Enumerator& member : members) names.push_back(member.name);
    table.clear();
    for (const auto& [key, value] : json.AsObject()) {
      const auto member = std::ranges::find(members, key, &Enumerator::name);
      if (member == members.end()) {
        reader.NoteFault(value, reader.path.size());
        reader.path.push_back(key);
        ThrowIfMisspelt(key, names);
        throw ContentError(fmt::format("unknown key; there are: {}", fmt::join(names, ", ")));
      }
      if (!value.IsNull()) CodecOf<T>.ReadAt(key, &table[static_cast<E>(member->value)], value, reader);
    }
    std::vector<std::string> missing;
    for (const Enumerator& member : members) {
      if (!table.contains(static_cast<E>(member.value))) missing.push_back(member.name);
    }
    if (!missing.empty()) {
      throw ContentError(fmt::format("there is no entry for {}; the game looks up one for each of: {}",
                                     fmt::join(missing, ", "), fmt::join(names, ", ")));
    }
  }

  static Json Write(const std::map<E, T, Order>& table) {
    Json::Members members;
    for (const auto& [key, value] : table) members.emplace_back(EnumName(key), WriteValue(value));
    return members;
  }

  static void Copy(std::map<E, T, Order>& to, const std::map<E, T, Order>& from, const CopyMap& copies) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(to[key], value, copies);
  }
};

}  // namespace engine
