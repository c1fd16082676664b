#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"

namespace engine {

/// One piece of art as text, with what docs/art.md lets it say about itself. Variants and parts are edits of that text.
/// Points are in SVG units, y down. Whatever is malformed throws `std::runtime_error`.
class Svg {
 public:
  /// The name of the part that holds the shapes outside every jointed group.
  static constexpr std::string_view BasePart = "base";

  struct Part {
    std::string name;
    Vec2 joint{0};
  };

  explicit Svg(std::string_view text);

  Vec2 Size() const { return _size; }
  Vec2 Pivot() const { return _pivot; }
  /// `min` is left and top, `max` is right and bottom.
  const Rect& Slice() const { return _slice; }

  /// Replaces `#rrggbb` colours, all at once, so that two can be swapped. A colour matches one that the picture
  /// writes in another case, or as `#rgb`.
  void Recolor(const std::map<std::string, std::string>& colors);
  /// Whether an attribute is of that colour, as Recolor matches them.
  bool HasColor(std::string_view color) const;
  /// The colours of its attributes, each once, as `#rrggbb`.
  std::vector<std::string> Colors() const;
  void SetGroupVisible(std::string_view id, bool visible);

  /// The visible jointed groups in file order, after the base part if there is one.
  std::vector<Part> Parts() const;
  /// Only the group of that id, or the base part, pivoting on its joint.
  Svg Only(std::string_view part) const;

  Bitmap Rasterise(int width, int height) const;

 private:
  /// An element. They are kept in file order: an element's descendants are those after it and before `end`.
  struct Element {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::size_t end = 0;
    bool hidden = false;

    const std::string* Find(std::string_view attribute) const;
    bool IsShape() const;
  };

  void Parse(std::string_view text);
  void ReadRoot();
  /// The number of elements when none has that id.
  std::size_t IndexOf(std::string_view id) const;
  void Write(std::size_t index, std::string& text) const;

  std::vector<Element> _elements;
  Vec2 _origin{0};
  Vec2 _size{0};
  Vec2 _pivot{0};
  Rect _slice;
};

/// Whether two colours are one, written in any case and as `#rgb` or `#rrggbb`.
bool IsSameColor(std::string_view a, std::string_view b);

}  // namespace engine
