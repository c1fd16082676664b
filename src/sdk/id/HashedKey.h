#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// 32-bit FNV-1a over the UTF-16 code units of a UTF-8 text. Saves hold these numbers.
int ComputeFNV1aHash(std::string_view text);

/// A text key that is compared by its hash alone. Authored as its text.
class HashedKey {
 public:
  HashedKey() : HashedKey("") {}
  explicit HashedKey(std::string_view text) : _stringValue(text), _key(ComputeFNV1aHash(text)) {}

  const std::string& StringValue() const { return _stringValue; }
  int Key() const { return _key; }

  bool operator==(const HashedKey& other) const { return _key == other._key; }
  auto operator<=>(const HashedKey& other) const { return _key <=> other._key; }

 private:
  std::string _stringValue;
  int _key;
};

}  // namespace sdk

template <>
struct std::hash<sdk::HashedKey> {
  std::size_t operator()(const sdk::HashedKey& key) const noexcept { return static_cast<std::uint32_t>(key.Key()); }
};

template <>
struct fmt::formatter<sdk::HashedKey> : formatter<std::string_view> {
  auto format(const sdk::HashedKey& key, format_context& context) const {
    return formatter<std::string_view>::format(key.StringValue(), context);
  }
};

template <>
struct engine::Codec<sdk::HashedKey> {
  static void Read(sdk::HashedKey& key, const Json& json, Reader&) { key = sdk::HashedKey(json.AsString()); }
  static Json Write(const sdk::HashedKey& key) { return key.StringValue(); }
};
