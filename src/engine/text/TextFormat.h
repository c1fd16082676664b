#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A whole number, a fraction or a text that fills a placeholder.
class FormatValue {
 public:
  FormatValue(std::integral auto number) : _value(static_cast<std::int64_t>(number)) {}
  FormatValue(float number) : _value(number) {}
  FormatValue(double number) : _value(static_cast<float>(number)) {}
  FormatValue(std::string text) : _value(std::move(text)) {}
  FormatValue(std::string_view text) : _value(std::string(text)) {}
  FormatValue(const char* text) : _value(std::string(text)) {}

  /// Writes the value by a pattern, the part of a placeholder after its colon:
  /// - none: as short as it can be;
  /// - `00`, `0.0`, `0.##`, `+0%`: a `0` is always a digit, a `#` only when needed, `%` multiplies by 100, a `,`
  ///   between digits groups thousands, and other characters around the digits are kept;
  /// - `F1`, `N0`: that many decimals, `N` with grouped thousands;
  /// - `plural:tower|towers`: the first form for 1, otherwise the second.
  std::string ToString(std::string_view pattern = {}) const;

 private:
  std::variant<std::int64_t, float, std::string> _value;
};

using PlaceholderLookup = std::function<std::optional<FormatValue>(std::string_view name)>;

/// A placeholder of a text: `{name}` or `{name:pattern}`.
struct Placeholder {
  std::string_view name;
  std::string_view pattern;
};

/// Hands each placeholder of `format` to `visit`, in order, and says what is wrong with the first broken one: a `{`
/// without its `}`, a `}` alone, no name, a pattern that writes no number, or a plural without both forms. The game
/// reads its texts by it, and content-check refuses a text that it finds broken.
std::optional<std::string> ParsePlaceholders(std::string_view format,
                                             const std::function<void(const Placeholder&)>& visit = {});

/// Fills each `{name}` and `{name:pattern}` of `format`; `{{` and `}}` are literal braces. A placeholder that the
/// lookup does not know stays as it is written, where it will be noticed.
std::string FormatText(std::string_view format, const PlaceholderLookup& lookup);

}  // namespace engine
