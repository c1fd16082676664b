#pragma once

#include <variant>

#include "sdk/Prelude.h"

namespace sdk {

/// The parameters of one analytics event, in the order in which they were added.
class ParamDictionary {
 public:
  using Value = std::variant<int, std::int64_t, float, double, bool, std::string>;

  struct Entry {
    std::string name;
    Value value;
  };

  /// Takes a number, a bool, a text, or an enum, which goes by its name. Throws when the name is there already.
  template <class T>
  void Add(std::string_view name, const T& value) {
    if constexpr (std::is_enum_v<T>) {
      AddValue(name, EnumName(value));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      AddValue(name, std::string(std::string_view(value)));
    } else if constexpr (std::is_same_v<T, std::size_t>) {
      AddValue(name, static_cast<std::int64_t>(value));
    } else {
      AddValue(name, value);
    }
  }

  const std::vector<Entry>& Entries() const { return _entries; }
  void Clear() { _entries.clear(); }

  /// A bool reads "True" or "False".
  static std::string TextOf(const Value& value);

 private:
  void AddValue(std::string_view name, Value value);

  std::vector<Entry> _entries;
};

}  // namespace sdk
