/*
 * Fills the placeholders of a text, such as `{gold:N0}`, and formats the numbers that go into
 * them. SplitText is the one scanner: it hands literal runs and placeholders to two callbacks in
 * order, and stops at the first broken placeholder. ParsePlaceholders uses it to check a text,
 * FormatText to build the result, so both accept the same syntax. The pieces are views into the
 * format string and must not outlive it.
 */
#include "engine/text/TextFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view PluralPrefix = "plural:";

/// A placeholder's number format, such as `0.#`, `N0` or `0%`.
struct NumberPattern {
  // Both are views into the pattern's text, and are printed around the number as they stand, a
  // percent sign included.
  std::string_view prefix;
  std::string_view suffix;
  std::size_t wholeDigits = 1;
  std::size_t minDecimals = 0;
  std::size_t maxDecimals = 0;
  bool grouped = false;
  bool percent = false;
};

std::size_t CountOf(std::string_view text, char character) {
  return static_cast<std::size_t>(std::ranges::count(text, character));
}

std::optional<NumberPattern> ParseNumberPattern(std::string_view text) {
  NumberPattern pattern;
  // Has to come before the general form, which would take the 0 of `N0` for a digit and the N for
  // a prefix. `F2` gives two fixed decimals, `N2` the same with grouped thousands.
  if (text.size() == 2 && (text[0] == 'F' || text[0] == 'N') && std::isdigit(static_cast<unsigned char>(text[1]))) {
    pattern.minDecimals = static_cast<std::size_t>(text[1] - '0');
    pattern.maxDecimals = pattern.minDecimals;
    pattern.grouped = text[0] == 'N';
    return pattern;
  }

  const std::size_t first = text.find_first_of("0#");
  if (first == std::string_view::npos) {
    return std::nullopt;
  }
  const std::size_t end = text.find_last_of("0#") + 1;
  const std::string_view digits = text.substr(first, end - first);
  // In `$#,##0.0#` the prefix is `$`, the whole part `#,##0` and the decimals `.0#`: at least one
  // whole digit, grouped, with one to two decimals. Without a point the whole part is all of
  // `digits` and the decimals are empty.
  const std::string_view whole = digits.substr(0, digits.find('.'));
  const std::string_view decimals = digits.substr(whole.size());
  pattern.prefix = text.substr(0, first);
  pattern.suffix = text.substr(end);
  pattern.wholeDigits = CountOf(whole, '0');
  pattern.minDecimals = CountOf(decimals, '0');
  pattern.maxDecimals = pattern.minDecimals + CountOf(decimals, '#');
  pattern.grouped = CountOf(whole, ',') > 0;
  pattern.percent = CountOf(text, '%') > 0;
  return pattern;
}

std::string FormatNumber(double number, const NumberPattern& pattern) {
  const double magnitude = std::abs(pattern.percent ? number * 100.0 : number);
  const std::string fixed = fmt::format("{:.{}f}", magnitude, pattern.maxDecimals);
  std::string whole = fixed.substr(0, fixed.find('.'));
  // Without decimals `fixed` has no point and `whole` is all of it; the min keeps the start within
  // the string, where substr would otherwise throw.
  std::string decimals = fixed.substr(std::min(whole.size() + 1, fixed.size()));

  // Drops the zeros that the pattern marks as optional: 3 in `0.#` is first "3.0" and ends as "3",
  // without its point.
  while (decimals.size() > pattern.minDecimals && decimals.back() == '0') {
    decimals.pop_back();
  }
  if (whole.size() < pattern.wholeDigits) {
    whole.insert(0, pattern.wholeDigits - whole.size(), '0');
  }
  // Works from the right, so the places still to come do not shift: 1234567 becomes 1234,567 and
  // then 1,234,567. Three digits or fewer get no comma. Padding zeros are already in and are
  // grouped too.
  for (std::size_t end = whole.size(); pattern.grouped && end > 3; end -= 3) {
    whole.insert(end - 3, 1, ',');
  }

  // Looks at the rounded digits, so that -0.04 in `0.#` shows as 0 and not as -0.
  const bool isNegative = number < 0.0 && fixed.find_first_of("123456789") != std::string::npos;
  return fmt::format("{}{}{}{}{}{}", pattern.prefix, isNegative ? "-" : "", whole, decimals.empty() ? "" : ".",
                     decimals, pattern.suffix);
}

std::string_view PluralForm(double number, std::string_view forms) {
  const std::size_t bar = forms.find('|');
  if (bar == std::string_view::npos) {
    return forms;
  }
  // Just 1 takes the first form; 0, 1.5 and -1 take the second.
  return number == 1.0 ? forms.substr(0, bar) : forms.substr(bar + 1);
}

struct BrokenPlaceholder {
  std::string fault;
  std::size_t rest = 0;  ///< where the text goes on that is not read
};

/// Hands over the pieces of a text in order: each placeholder, and each run of other characters (with `{{` and `}}` as
/// one brace). It stops at the first broken placeholder, and says what is wrong with it.

std::optional<BrokenPlaceholder> SplitText(std::string_view format,
                                           const std::function<void(std::string_view)>& literal,
                                           const std::function<void(const Placeholder&)>& placeholder) {
  std::size_t start = 0;
  while (start < format.size()) {
    const std::size_t brace = format.find_first_of("{}", start);
    if (brace == std::string_view::npos) {
      literal(format.substr(start));
      break;
    }
    literal(format.substr(start, brace - start));
    // Pairs are taken from the left: `{{{x}}}` gives a brace, the placeholder x and a brace.
    if (format.substr(brace).starts_with("{{") || format.substr(brace).starts_with("}}")) {
      literal(format.substr(brace, 1));
      start = brace + 2;
      continue;
    }
    // A line's worth of where it breaks.
    const std::string_view there = format.substr(brace > 20 ? brace - 20 : 0, 60);
    if (format[brace] == '}') {
      return BrokenPlaceholder{fmt::format("a \"}}\" has no \"{{\" before it, in \"{}\"", there), brace};
    }
    // The next brace of either kind has to be the closing one, so `{a {b}` is refused at `{a`
    // instead of reading a name with a brace in it.
    const std::size_t close = format.find_first_of("{}", brace + 1);
    if (close == std::string_view::npos || format[close] != '}') {
      return BrokenPlaceholder{fmt::format("the placeholder \"{}\" has no \"}}\"", format.substr(brace, 60)), brace};
    }
    const std::string_view inside = format.substr(brace + 1, close - brace - 1);
    const std::size_t colon = inside.find(':');
    const std::string_view pattern = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
    const Placeholder found{inside.substr(0, colon), pattern};
    std::string fault;
    if (found.name.empty()) {
      fault = "has no name";
    } else if (pattern.starts_with(PluralPrefix)) {
      // Exactly one bar, because PluralForm splits at the first and would show a second one.
      if (CountOf(pattern, '|') != 1) fault = "needs its two forms, as plural:tower|towers";
    } else if (!pattern.empty() && !ParseNumberPattern(pattern)) {
      fault =
          fmt::format("has the pattern \"{}\", which is neither a number's, such as 0.#, nor plural:one|more", pattern);
    }
    if (!fault.empty()) {
      return BrokenPlaceholder{fmt::format("the placeholder \"{}\" {}",
                                           format.substr(brace, std::min<std::size_t>(close - brace + 1, 60)), fault),
                               brace};
    }
    placeholder(found);
    start = close + 1;
  }
  return std::nullopt;
}

}  // namespace

// A string ignores the pattern. A number goes through double for plurals and patterns, but a whole
// number without a pattern is printed from its integer, with all its digits. A float of a million
// or more is printed without decimals, since six significant digits would turn 1234567 into
// 1.23457e+06.
std::string FormatValue::ToString(std::string_view pattern) const {
  if (const auto* text = std::get_if<std::string>(&_value)) {
    return *text;
  }
  const auto* whole = std::get_if<std::int64_t>(&_value);
  const double number = whole ? static_cast<double>(*whole) : static_cast<double>(std::get<float>(_value));
  if (pattern.starts_with(PluralPrefix)) {
    return std::string(PluralForm(number, pattern.substr(PluralPrefix.size())));
  }
  if (const std::optional<NumberPattern> numberPattern = ParseNumberPattern(pattern)) {
    return FormatNumber(number, *numberPattern);
  }
  // Six digits hide the noise that float arithmetic leaves, so that 0.1f * 3 shows as 0.3.
  return whole ? fmt::to_string(*whole)
               : fmt::format(fmt::runtime(std::abs(number) < 1e6 ? "{:.6g}" : "{:.0f}"), number);
}

// `visit` may be empty when just the check is wanted. It sees the placeholders before a broken one
// even though a fault is returned.
std::optional<std::string> ParsePlaceholders(std::string_view format,
                                             const std::function<void(const Placeholder&)>& visit) {
  const auto broken = SplitText(
      format, [](std::string_view) {},
      [&](const Placeholder& placeholder) {
        if (visit) visit(placeholder);
      });
  return broken ? std::optional(broken->fault) : std::nullopt;
}

// A name that `lookup` does not know is written back with its pattern, as `{gold:N0}`. Values put
// in are not scanned again, so a brace in one stays a brace. For `{a} {b` the result is the value
// of a, the space and then `{b`, since `rest` points at the brace where reading stopped.
std::string FormatText(std::string_view format, const PlaceholderLookup& lookup) {
  std::string result;
  const auto broken = SplitText(
      format, [&](std::string_view text) { result += text; },
      [&](const Placeholder& placeholder) {
        const std::optional<FormatValue> value = lookup(placeholder.name);
        if (value) {
          result += value->ToString(placeholder.pattern);
        } else {
          result +=
              fmt::format("{{{}{}{}}}", placeholder.name, placeholder.pattern.empty() ? "" : ":", placeholder.pattern);
        }
      });
  // What follows a broken placeholder, which content-check refuses, is shown as it is written, where it is noticed.
  if (broken) result += format.substr(broken->rest);
  return result;
}

}  // namespace engine
