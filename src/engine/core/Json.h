#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Where a value of a content file was written; the loader defines it.
struct JsonPlace;

/// Malformed JSON, or a value of another kind than was asked for.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;

  /// A fault in one object of the text, such as a key given twice: told after the keys and indices that lead to it
  /// from the root, "waves.3: ...".
  JsonError(std::vector<std::string> path, const std::string& message);

  /// Those keys and indices, for a loader that names the places of a file its own way; empty for the root, or where
  /// the fault is the text's, as a syntax error.
  std::vector<std::string> path;
  /// What is wrong, without the path.
  std::string message;
};

/// A JSON value. Objects keep their members in order. The As... accessors throw JsonError for any other kind.
class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string value);
  Json(Array items);
  Json(Members members);

  // Out of line, since they are costly to compile.
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();

  /// Allows comments, and refuses a key that an object has twice.
  static Json Parse(std::string_view text);

  /// Compact text, with numbers in their shortest form.
  std::string Dump() const;

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  std::int64_t AsInt() const;
  double AsDouble() const;
  float AsFloat() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  Array& AsArray();
  const Members& AsObject() const;
  Members& AsObject();

  /// An object's member; null when there is none or this is no object.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);

  /// Adds or replaces a member. A null value becomes an object first.
  Json& Set(std::string_view key, Json value);
  void Erase(std::string_view key);

  /// Where the value was written, if the loader noted it: copies keep it, so a value inherited from a base still
  /// names the base.
  const JsonPlace* Place() const { return _place; }
  void SetPlace(const JsonPlace* place) { _place = place; }

 private:
  template <class T>
  const T& As(const char* expected) const;
  void DumpTo(std::string& text) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
  const JsonPlace* _place = nullptr;
};

}  // namespace engine
