#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TextFormat.h"

namespace engine {

/// A shared value that fills a named placeholder. Every text that shows it follows its changes.
class Variable {
 public:
  virtual ~Variable() = default;
  virtual std::optional<FormatValue> Formatted() const = 0;

  /// Grows whenever any variable or the language changes. Texts compare it instead of listening to each variable.
  static std::uint64_t Revision();
  static void NoteChange();
};

/// A variable that holds a value of its own, which code sets.
template <class T>
class ValueVariable final : public Variable {
 public:
  explicit ValueVariable(T value = {}) : _value(std::move(value)) {}

  const T& Value() const { return _value; }

  void SetValue(T value) {
    if (value != _value) NoteChange();
    _value = std::move(value);
  }

  std::optional<FormatValue> Formatted() const override { return FormatValue(_value); }

 private:
  T _value;
};

using IntVariable = ValueVariable<int>;
using FloatVariable = ValueVariable<float>;
using StringVariable = ValueVariable<std::string>;

/// Variables by name. A group is a variable too, so groups nest: `{shop.buybtn.iap}`.
class VariableGroup final : public Variable {
 public:
  /// The variable at a name or a dotted path, if there is one and it is a T.
  template <class T = Variable>
  std::shared_ptr<T> Find(std::string_view path) const {
    return std::dynamic_pointer_cast<T>(FindAny(path));
  }

  /// The variable of that name, made first if there is none. Null if there is one of another type.
  template <class T>
  std::shared_ptr<T> FindOrAdd(const std::string& name) {
    if (!_variables.contains(name)) Set(name, std::make_shared<T>());
    return Find<T>(name);
  }

  void Set(std::string name, std::shared_ptr<Variable> variable);
  void Clear();

  /// Its own variables, by name.
  const std::map<std::string, std::shared_ptr<Variable>, std::less<>>& Members() const { return _variables; }

  std::optional<FormatValue> Formatted() const override { return std::nullopt; }

 private:
  std::shared_ptr<Variable> FindAny(std::string_view path) const;

  std::map<std::string, std::shared_ptr<Variable>, std::less<>> _variables;
};

}  // namespace engine
