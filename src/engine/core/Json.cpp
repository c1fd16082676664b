/*
 * Reads JSON text into Json values, gives checked access to them and writes them back as compact
 * text. The nlohmann parser reads the characters and sends events to a Builder, which keeps the
 * containers still being read on a stack and moves each finished value into the one around it. An
 * iterator that records the parser's progress lets the Builder name the line and column of a
 * repeated key. Malformed text and a value of the wrong kind both surface as a JsonError.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// Where a character of a text lies, as an editor counts: "line 3, column 14".
std::string PlaceOf(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, std::min(offset, text.size()));
  const std::size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
  return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1, before.size() - lineStart + 1);
}

/// Where the first list or object begins that lies deeper than `depth`, outside texts and comments.
std::size_t FindTooDeep(std::string_view text, std::size_t depth) {
  // Called once the parser has accepted everything up to the bracket in question, so closing
  // brackets cannot outnumber the opening ones before it and the count does not wrap.
  std::size_t open = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      // Stops on the closing quote. A backslash skips the character after it, so an escaped quote
      // does not end the text.
      for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\' ? 1 : 0;
    } else if (text.substr(i).starts_with("//")) {
      i = std::min(text.find('\n', i), text.size());
    } else if (text.substr(i).starts_with("/*")) {
      i = std::min(text.find("*/", i + 2), text.size());
    } else if ((c == '[' || c == '{') && ++open > depth) {
      return i;
    } else if (c == ']' || c == '}') {
      --open;
    }
  }
  return text.size();
}

/// Hands the parser a text one character at a time, noting how far it has read: its events do not say where they are.
struct NotingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  reference operator*() const { return *at; }
  NotingIterator& operator++() {
    *reached = ++at;
    return *this;
  }
  NotingIterator operator++(int) {
    NotingIterator before = *this;
    ++*this;
    return before;
  }
  // Compares positions alone; `reached` is the same for both ends of a text.
  bool operator==(const NotingIterator& other) const { return at == other.at; }

  const char* at = nullptr;
  // Belongs to the Builder, which must stay in place while the parser runs. Copies of the iterator
  // share it, so advancing a copy is noted too.
  const char** reached = nullptr;
};

/// Builds a Json straight from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Builder(std::string_view text) : _text(text), _reached(text.data()) {}

  NotingIterator Begin() { return {_text.data(), &_reached}; }
  NotingIterator End() { return {_text.data() + _text.size(), &_reached}; }

  Json root;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_float(double value, const std::string&) override { return Add(value); }
  // Takes over the parser's buffer instead of copying it.
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Json::Members{}); }
  bool start_array(std::size_t) override { return Open(Json::Array{}); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool number_unsigned(std::uint64_t value) override {
    // The parser reports whole numbers without a minus sign here. Those above the signed 64-bit
    // maximum, from 9223372036854775808 on, become doubles and may lose their last digits.
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
  }

  bool key(std::string& name) override {
    // Told at the object, as a loader names its places, and the second key by its line: a key that every wave or
    // variant has is otherwise nowhere.
    if (_open.back().Find(name)) {
      throw JsonError(PathToLast(),
                      fmt::format("the key \"{}\" is given twice; again at {}", name, PlaceOf(_text, KeyStart())));
    }
    // The null holds the place until Add puts the value there. PathToLast also relies on the last
    // member being the one that is being read.
    _open.back().AsObject().emplace_back(std::move(name), Json());
    return true;
  }

  bool parse_error(std::size_t position, const std::string& token, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    // Cuts off the library's bracketed exception name and number, which precede the message.
    const std::string_view reason = message.substr(message.find("] ") + 2);
    // Syntax errors say where they are; the others, such as a number too large, do not.
    if (reason.find(" at line ") != std::string_view::npos) throw JsonError(std::string(reason));
    // `position` counts the characters read, the token included, so its length is taken off to
    // point at its start: for a text of just 1e999, 5 - 5 gives column 1. The minimum keeps the
    // subtraction from wrapping.
    throw JsonError(fmt::format("{}: {}", PlaceOf(_text, position - std::min(position, token.size())), reason));
  }

 private:
  // Also bounds the recursion of DumpTo and of the destructor for parsed values, as both go one
  // call deeper for each level.
  static constexpr std::size_t MaxDepth = 200;

  /// The keys and indices from the root to the innermost object or list that is being read.
  std::vector<std::string> PathToLast() const {
    // The innermost container is left out, as the path leads to it and not into it. A list's size
    // is the index of the child being read, because a child is added only when it closes: with
    // three waves finished, a fault in the next gives "waves", "3".
    std::vector<std::string> path;
    for (std::size_t i = 0; i + 1 < _open.size(); ++i) {
      path.push_back(_open[i].IsArray() ? std::to_string(_open[i].AsArray().size()) : _open[i].AsObject().back().first);
    }
    return path;
  }

  /// Where the key just read begins, at its opening quote: the parser has read up to its closing one.
  std::size_t KeyStart() const {
    // Walks back from the closing quote to the nearest quote without a backslash before it. Quotes
    // inside the key are escaped and so passed over. For "ab" at the start of a text, `at` goes
    // from 4 to 3 and down to 1, and the result is 0.
    std::size_t at = static_cast<std::size_t>(_reached - _text.data());
    at -= std::min<std::size_t>(at, 1);  // the closing quote
    while (at > 0 && (_text[at - 1] != '"' || (at > 1 && _text[at - 2] == '\\'))) --at;
    return at - std::min<std::size_t>(at, 1);
  }

  bool Add(Json value) {
    // With no container open, the value is the whole text's.
    if (_open.empty()) {
      root = std::move(value);
    } else if (_open.back().IsArray()) {
      _open.back().AsArray().push_back(std::move(value));
    } else {
      // Fills the member that key() has just appended.
      _open.back().AsObject().back().second = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    // Checked before the push, so 200 nested containers are accepted and the next one is refused.
    if (_open.size() == MaxDepth) {
      throw JsonError(fmt::format("{}: nested too deeply, more than {} lists and objects within each other",
                                  PlaceOf(_text, FindTooDeep(_text, MaxDepth)), MaxDepth));
    }
    _open.push_back(std::move(container));
    return true;
  }

  bool Close() {
    // Moved out and popped first, so that Add sees the parent on top of the stack, or an empty
    // stack for the root.
    Json container = std::move(_open.back());
    _open.pop_back();
    return Add(std::move(container));
  }

  std::string_view _text;
  const char* _reached;
  // Outermost first. Containers live here while they are being read and reach their parent, or
  // `root`, only through Close.
  std::vector<Json> _open;
};

/// The double that prints as the float does: 0.1f becomes 0.1, not 0.10000000149011612.
double Widen(float value) {
  // The shortest text that gives back the same float is read again as a double. If it cannot be
  // read, `wide` keeps the plain conversion.
  const std::string text = fmt::to_string(value);
  double wide = value;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  return wide;
}

std::string Quoted(const std::string& text) {
  // Leaves UTF-8 characters as they are and puts the replacement character for invalid bytes,
  // where the library would by default throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// The base is initialised before the members, so the path is joined into what() before it is moved
// away.
JsonError::JsonError(std::vector<std::string> path, const std::string& message)
    : std::runtime_error(path.empty() ? message : fmt::format("{}: {}", fmt::join(path, "."), message)),
      path(std::move(path)),
      message(message) {}

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(Widen(value)) {}
Json::Json(double value) : _value(value) {}
// Without this overload a string literal would pick the bool constructor, since a pointer converts
// to bool more readily than to std::string.
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
  Builder builder(text);
  // The two flags refuse text after the value and skip comments. The result needs no check,
  // because parse_error throws instead of returning.
  nlohmann::json::sax_parse(builder.Begin(), builder.End(), &builder, nlohmann::json::input_format_t::json, true, true);
  return std::move(builder.root);
}

std::string Json::Dump() const {
  std::string text;
  DumpTo(text);
  return text;
}

void Json::DumpTo(std::string& text) const {
  const char* separator = "";
  if (IsArray()) {
    text += '[';
    // The exchange yields "" for the first item and "," from then on, and it is appended before
    // the item writes itself to the same string.
    for (const Json& item : AsArray()) item.DumpTo(text += std::exchange(separator, ","));
    text += ']';
  } else if (IsObject()) {
    text += '{';
    for (const auto& [key, value] : AsObject()) value.DumpTo(text += std::exchange(separator, ",") + Quoted(key) + ':');
    text += '}';
  } else if (IsString()) {
    text += Quoted(AsString());
  } else if (IsBool()) {
    text += AsBool() ? "true" : "false";
  } else if (const auto* whole = std::get_if<std::int64_t>(&_value)) {
    text += fmt::to_string(*whole);
  } else {
    // JSON cannot spell infinity or not a number, so they are written as null, like null itself.
    // IsNumber must come first, as AsDouble throws for null.
    text += IsNumber() && std::isfinite(AsDouble()) ? fmt::to_string(AsDouble()) : "null";
  }
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(_value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(_value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(_value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(_value); }
bool Json::IsObject() const { return std::holds_alternative<Members>(_value); }

bool Json::IsNumber() const {
  return std::holds_alternative<std::int64_t>(_value) || std::holds_alternative<double>(_value);
}

template <class T>
const T& Json::As(const char* expected) const {
  if (const T* value = std::get_if<T>(&_value)) return *value;
  // The message quotes at most 40 characters of the value, so a large object does not swamp it.
  throw JsonError(fmt::format("expected {}, found {:.40}", expected, Dump()));
}

bool Json::AsBool() const { return As<bool>("true or false"); }
// Goes by the stored kind, not the value: 2.0 is parsed as a double and refused here.
std::int64_t Json::AsInt() const { return As<std::int64_t>("a whole number"); }
const std::string& Json::AsString() const { return As<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return As<Array>("a list"); }
// As only adds the const; this overload runs on an object that is not const itself.
Json::Array& Json::AsArray() { return const_cast<Array&>(As<Array>("a list")); }
const Json::Members& Json::AsObject() const { return As<Members>("an object"); }
Json::Members& Json::AsObject() { return const_cast<Members&>(As<Members>("an object")); }

double Json::AsDouble() const {
  const auto* whole = std::get_if<std::int64_t>(&_value);
  return whole ? static_cast<double>(*whole) : As<double>("a number");
}

float Json::AsFloat() const {
  const auto value = static_cast<float>(AsDouble());
  // A double can hold 1e39, but a float ends near 3.4e38.
  if (!std::isfinite(value)) throw JsonError(Dump() + " is out of range");
  return value;
}

// Searches from the front, in time proportional to the number of members. Adding or erasing
// members may leave the returned pointer dangling.
const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [name, value] : AsObject()) {
    if (name == key) return &value;
  }
  return nullptr;
}

// as_const selects the const overload; without it this one would call itself forever.
Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

// A replaced member keeps its position and a new one goes last. Any kind but null or an object
// throws. The reference holds only until the members next change.
Json& Json::Set(std::string_view key, Json value) {
  if (IsNull()) _value = Members{};
  if (Json* member = Find(key)) return *member = std::move(value);
  return AsObject().emplace_back(key, std::move(value)).second;
}

// A missing key changes nothing, but a value that is no object throws, null included.
void Json::Erase(std::string_view key) {
  std::erase_if(AsObject(), [key](const auto& member) { return member.first == key; });
}

}  // namespace engine
