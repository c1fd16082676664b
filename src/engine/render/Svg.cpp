/*
 * Reads SVG text into a flat list of elements, lets callers edit that list, and writes it out
 * again as text for SDL_image to paint. Construction parses the elements first and then reads the
 * root's box, pivot and slice. Edits change attribute values or hidden flags, and writing leaves
 * out a hidden element with everything inside it. Each element knows the index where its
 * descendants end, so a whole subtree is passed over by jumping there.
 */
#include "engine/render/Svg.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view Spaces = " \t\r\n";

/// Removes the text up to and including `end`, and returns what came before it.
std::string_view TakeUntil(std::string_view& text, std::string_view end) {
  const std::size_t position = text.find(end);
  if (position == std::string_view::npos) {
    throw std::runtime_error(fmt::format("the SVG ends where {} is expected", end));
  }
  // A view into the caller's text, not a copy, so it lives no longer than that text does.
  const std::string_view taken = text.substr(0, position);
  text.remove_prefix(position + end.size());
  return taken;
}

void Skip(std::string_view& text, std::string_view characters) {
  // When nothing but `characters` is left, the search gives npos; the minimum turns that into the
  // full length, since a view must not be shortened by more than it holds.
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view FirstWord(std::string_view text) { return text.substr(0, text.find_first_of(" \t\r\n/")); }

std::vector<std::pair<std::string, std::string>> ParseAttributes(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> attributes;
  // The lone slash is what remains of a self-closing tag: ` x="1" y='2'/` gives the pairs x, 1 and
  // y, 2 and then stops.
  for (Skip(text, Spaces); !text.empty() && text != "/"; Skip(text, Spaces)) {
    const std::string_view name = FirstWord(TakeUntil(text, "="));
    Skip(text, Spaces);
    if (!text.starts_with('"') && !text.starts_with('\'')) {
      throw std::runtime_error(fmt::format("the value of {} is not quoted", name));
    }
    const std::string_view quote = text.substr(0, 1);
    text.remove_prefix(1);
    attributes.emplace_back(name, TakeUntil(text, quote));
  }
  return attributes;
}

std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (Skip(text, " ,"); !text.empty(); Skip(text, " ,")) {
    // Parsing stops at the first character that cannot continue the number, so `10-5` reads as 10
    // and -5 without a separator.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), numbers.emplace_back());
    if (error != std::errc()) {
      throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  }
  return numbers;
}

Vec2 ParsePoint(std::string_view text) {
  const std::vector<float> numbers = ParseNumbers(text);
  if (numbers.size() != 2) {
    throw std::runtime_error(fmt::format("\"{}\" is not a point", text));
  }
  return {numbers[0], numbers[1]};
}

Rect ParseInsets(std::string_view text) {
  const std::vector<float> numbers = ParseNumbers(text);
  // One number serves all four sides; four are left, top, right and bottom.
  if (numbers.size() == 1) {
    return {Vec2(numbers[0]), Vec2(numbers[0])};
  }
  if (numbers.size() != 4) {
    throw std::runtime_error("data-slice takes one number or four");
  }
  return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

/// A colour as `#rrggbb` or `#rrggbbaa` in lower case, from any case and from `#rgb`; other values as they are.
std::string NormalColor(std::string_view value) {
  std::string color(value);
  if (!color.starts_with('#')) return color;
  for (char& digit : color) digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
  // The sizes count the hash, so these are `#rgb` and `#rgba`: `#fa0` becomes `#ffaa00`.
  if (color.size() == 4 || color.size() == 5) {
    std::string wide = "#";
    for (const char digit : color.substr(1)) wide += {digit, digit};
    color = wide;
  }
  return color;
}

// The surface must hold four bytes a pixel with alpha last. The bitmap starts zeroed, so whatever
// the surface does not cover stays transparent.
Bitmap Premultiplied(const SDL_Surface& surface, int width, int height) {
  Bitmap bitmap{
      width, height,
      std::vector<std::uint8_t>(std::size_t{4} * static_cast<std::size_t>(width) * static_cast<std::size_t>(height))};
  for (int y = 0; y < std::min(height, surface.h); ++y) {
    // Rows of the surface lie `pitch` bytes apart, which can be more than four times its width;
    // the bitmap's rows are packed.
    const std::uint8_t* from = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    std::uint8_t* to = bitmap.pixels.data() + std::ptrdiff_t{y} * width * 4;
    for (int x = 0; x < std::min(width, surface.w); ++x, from += 4, to += 4) {
      for (int channel = 0; channel < 3; ++channel) {
        // Adding 127 rounds to the nearest step: 201 at alpha 128 gives 25855 / 255 = 101, where
        // plain division would give 100.
        to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
      }
      to[3] = from[3];
    }
  }
  return bitmap;
}

}  // namespace

// Both need a hash, so a named colour such as `red` matches nothing, not even itself. Alpha digits
// count too: `#fff` and `#ffffffff` differ.
bool IsSameColor(std::string_view a, std::string_view b) {
  return a.starts_with('#') && b.starts_with('#') && NormalColor(a) == NormalColor(b);
}

const std::string* Svg::Element::Find(std::string_view attribute) const {
  const auto found = std::ranges::find_if(attributes, [&](const auto& entry) { return entry.first == attribute; });
  return found == attributes.end() ? nullptr : &found->second;
}

bool Svg::Element::IsShape() const {
  static constexpr std::string_view Shapes[] = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
  return std::ranges::find(Shapes, name) != std::end(Shapes);
}

Svg::Svg(std::string_view text) {
  Parse(text);
  ReadRoot();
}

void Svg::Parse(std::string_view text) {
  // Indices of the elements not yet closed, innermost last. They are indices and not pointers
  // because `_elements` may move its contents as it grows.
  std::vector<std::size_t> open;
  while (text.find('<') != std::string_view::npos) {
    TakeUntil(text, "<");
    // Comments are taken out before tags are looked for, because a comment may itself contain `>`.
    if (text.starts_with("!--")) {
      TakeUntil(text, "-->");
      continue;
    }
    const std::string_view tag = TakeUntil(text, ">");
    if (tag.starts_with('?') || tag.starts_with('!')) {
      continue;
    }
    if (tag.starts_with('/')) {
      if (open.empty() || _elements[open.back()].name != FirstWord(tag.substr(1))) {
        throw std::runtime_error(fmt::format("<{}> closes nothing", tag));
      }
    } else {
      open.push_back(_elements.size());
      Element& element = _elements.emplace_back();
      element.name = FirstWord(tag);
      element.attributes = ParseAttributes(tag.substr(element.name.size()));
      // `display="none"` turns into the flag and leaves the attributes, so that SetGroupVisible
      // can show the element later without Write bringing the attribute back.
      element.hidden = std::erase(element.attributes, std::pair<std::string, std::string>("display", "none")) > 0;
    }
    // A self-closing tag was pushed just above and is popped here at once. The end is one past the
    // last descendant: `<svg><g><path/></g><rect/></svg>` gives 4, 3, 3 and 4 in file order.
    if (tag.starts_with('/') || tag.ends_with('/')) {
      _elements[open.back()].end = _elements.size();
      open.pop_back();
    }
  }
  if (!open.empty()) {
    throw std::runtime_error(fmt::format("<{}> is never closed", _elements[open.back()].name));
  }
}

void Svg::ReadRoot() {
  if (_elements.empty() || _elements[0].name != "svg") {
    throw std::runtime_error("this is not an SVG");
  }
  const Element& root = _elements[0];
  const std::string* viewBox = root.Find("viewBox");
  // A missing viewBox reads as no numbers and so fails the check below.
  const std::vector<float> box = ParseNumbers(viewBox ? *viewBox : "");
  if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
    throw std::runtime_error("the <svg> needs a viewBox");
  }
  _origin = {box[0], box[1]};
  _size = {box[2], box[3]};
  const std::string* pivot = root.Find("data-pivot");
  // The art writes points in viewBox coordinates, but they are kept relative to its corner. With
  // the box `-10 -10 20 40`, a pivot of `0 0` becomes (10, 10), and without one it is the middle,
  // (10, 20).
  _pivot = pivot ? ParsePoint(*pivot) - _origin : _size / 2.f;
  const std::string* slice = root.Find("data-slice");
  _slice = ParseInsets(slice ? *slice : "0");
}

// If several elements share an id, the first in file order is found.
std::size_t Svg::IndexOf(std::string_view id) const {
  for (std::size_t index = 0; index < _elements.size(); ++index) {
    const std::string* found = _elements[index].Find("id");
    if (found && *found == id) {
      return index;
    }
  }
  return _elements.size();
}

void Svg::Recolor(const std::map<std::string, std::string>& colors) {
  for (Element& element : _elements) {
    for (auto& attribute : element.attributes) {
      std::string& value = attribute.second;
      // Each value is looked up once and its replacement is not looked up again, which is what
      // makes swaps work. The whole value must be the colour: one inside a longer `style` text is
      // left alone.
      const auto found =
          std::ranges::find_if(colors, [&](const auto& entry) { return IsSameColor(entry.first, value); });
      if (found != colors.end()) {
        value = found->second;
      }
    }
  }
}

bool Svg::HasColor(std::string_view color) const {
  return std::ranges::any_of(_elements, [&](const Element& element) {
    return std::ranges::any_of(element.attributes,
                               [&](const auto& attribute) { return IsSameColor(color, attribute.second); });
  });
}

std::vector<std::string> Svg::Colors() const {
  std::vector<std::string> colors;
  for (const Element& element : _elements) {
    for (const auto& [name, value] : element.attributes) {
      // A hash can also begin a reference to an id, so Color::Parse decides what is a colour.
      // Hidden elements are counted as well.
      if (!value.starts_with('#') || !Color::Parse(NormalColor(value))) continue;
      if (std::string color = NormalColor(value); std::ranges::find(colors, color) == colors.end())
        colors.push_back(std::move(color));
    }
  }
  return colors;
}

void Svg::SetGroupVisible(std::string_view id, bool visible) {
  const std::size_t index = IndexOf(id);
  if (index == _elements.size()) {
    throw std::runtime_error(fmt::format("there is no group \"{}\"", id));
  }
  // Only this element's own flag changes; it still does not show while an element around it is
  // hidden.
  _elements[index].hidden = !visible;
}

std::vector<Svg::Part> Svg::Parts() const {
  std::vector<Part> parts;
  bool hasLooseShapes = false;
  for (std::size_t index = 1; index < _elements.size();) {
    const Element& element = _elements[index];
    const std::string* id = element.Find("id");
    const std::string* joint = element.Find("data-joint");
    if (!element.hidden && id && joint) {
      parts.push_back({*id, ParsePoint(*joint) - _origin});
    }
    hasLooseShapes |= !element.hidden && !joint && element.IsShape();
    // Hidden elements and jointed ones are passed over with all they contain, so a jointed group
    // inside another belongs to the outer one and is not listed.
    index = element.hidden || joint ? element.end : index + 1;
  }
  if (hasLooseShapes) {
    parts.insert(parts.begin(), {std::string(BasePart), _pivot});
  }
  return parts;
}

Svg Svg::Only(std::string_view part) const {
  Svg result = *this;
  if (part == BasePart) {
    for (Element& element : result._elements) {
      element.hidden |= element.Find("data-joint") != nullptr;
    }
    return result;
  }

  // Shows the group even if it was hidden, and throws if there is no such id, so `group` below is
  // a valid index.
  result.SetGroupVisible(part, true);
  const std::size_t group = IndexOf(part);
  for (std::size_t index = 0; index < _elements.size(); ++index) {
    const bool isOutside = index < group || index >= _elements[group].end;
    // Only shapes are hidden, not the groups around them: Write drops a hidden element with its
    // descendants, so hiding an ancestor would lose the part too. The size and origin stay, and
    // parts rasterised at one size line up.
    result._elements[index].hidden |= isOutside && _elements[index].IsShape();
  }
  if (const std::string* joint = _elements[group].Find("data-joint")) {
    result._pivot = ParsePoint(*joint) - _origin;
  }
  return result;
}

void Svg::Write(std::size_t index, std::string& text) const {
  const Element& element = _elements[index];
  if (element.hidden) {
    return;
  }
  text += '<' + element.name;
  for (const auto& [name, value] : element.attributes) {
    // Rasterise puts in its own values for these three, and an attribute may not appear twice in
    // one tag.
    const bool placesRoot = index == 0 && (name == "width" || name == "height" || name == "viewBox");
    if (!placesRoot) {
      fmt::format_to(std::back_inserter(text), " {}=\"{}\"", name, value);
    }
  }
  text += '>';
  // Stepping to a child's end lands on its next sibling; the recursive call writes what is inside.
  for (std::size_t child = index + 1; child < element.end; child = _elements[child].end) {
    Write(child, text);
  }
  text += "</" + element.name + '>';
}

Bitmap Svg::Rasterise(int width, int height) const {
  std::string text;
  Write(0, text);
  // ReadRoot has made sure that the root is named `svg`, so the attributes go right after that
  // name. With `none` the viewBox is stretched to fill the bitmap exactly, even when the
  // proportions differ.
  text.insert(std::string_view("<svg").size(),
              fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", width, height,
                          _origin.x, _origin.y, _size.x, _size.y));

  // The stream reads straight from `text`, which must stay unchanged until it is closed.
  SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(stream, width, height),
                                                                         SDL_FreeSurface);
  // Loading leaves the stream open, so it is closed here, before the check, whether or not there
  // is a surface.
  SDL_RWclose(stream);
  if (!surface) {
    throw std::runtime_error(IMG_GetError());
  }
  return Premultiplied(*surface, width, height);
}

}  // namespace engine
