#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Measurable.h"

namespace engine {

/// Lays out everything at and below an object at once. Otherwise it happens before each frame is drawn.
void RebuildLayout(const Transform& root);

/// Room inside a rectangle's edges. Authored as one number, as [x, y], or as [left, top, right, bottom].
struct Padding {
  /// Left and top, then right and bottom.
  Vec2 before{0.f};
  Vec2 after{0.f};
};

template <>
struct Codec<Padding> {
  static void Read(Padding& value, const Json& json, Reader& reader);
};

/// Overrides what a layout takes its object's size to be. Negative numbers override nothing.
class LayoutElement final : public Component {
 public:
  Vec2 PreferredSize() const { return preferred; }
  void SetPreferredSize(Vec2 size) { preferred = size; }
  float PreferredWidth() const { return preferred.x; }
  void SetPreferredWidth(float width) { preferred.x = width; }
  void SetMinSize(Vec2 size) { min = size; }
  void SetFlexibleSize(Vec2 weights) { flexible = weights; }

  /// An ignored object keeps its own place.
  bool IsIgnored() const { return ignore; }
  void SetIgnored(bool value) { ignore = value; }

  SizeWish Override(SizeWish wish, Axis axis) const;

 private:
  Vec2 min{-1.f};
  Vec2 preferred{-1.f};
  Vec2 flexible{-1.f};
  bool ignore = false;

  FIELDS(min, preferred, flexible, ignore)
};

/// A component that sets the size of its own rectangle or places its children.
class LayoutController : public Component {
 public:
  virtual void Arrange(Axis axis) = 0;

  /// Makes the next Arrange move things back to their places even if those have not changed.
  virtual void ForgetPlaces() {}

 protected:
  void OnAssembled() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// Sizes its rectangle to the text or the layout on its object: by default only the height.
class ContentFitter final : public LayoutController {
 public:
  bool Fits(Axis axis) const { return axis == Axis::Horizontal ? width : height; }
  void Arrange(Axis axis) override;

 private:
  bool width = false;
  bool height = true;

  FIELDS(width, height)
};

/// Places its active children, whatever their scale. A child is written to only when its place changes, so it can be
/// tweened in between.
class LayoutGroup : public LayoutController, public Measurable {
 public:
  void ForgetPlaces() override;
  void SetPadding(Padding value) { padding = value; }
  void SetAlignment(Alignment value) { align = value; }

  /// Whether it places this child.
  static bool Manages(const RectTransform& child);

 protected:
  /// A stretch along one axis, measured from the left or from the top of the group.
  struct Span {
    float start = 0.f;
    float length = 0.f;
    bool operator==(const Span&) const = default;
  };

  struct Slot {
    Ref<RectTransform> child;
    /// The size that the child had of itself, and its size delta as the group left it.
    Vec2 ownSize{0.f};
    Vec2 writtenDelta{0.f};
    std::optional<Span> places[2];

    FIELDS(child, ownSize, writtenDelta)
  };

  /// The children that it places, in order.
  std::vector<Slot*> Slots();
  void Place(Slot& slot, Axis axis, Span span);

  float PaddingAlong(Axis axis) const { return padding.before[IndexOf(axis)] + padding.after[IndexOf(axis)]; }
  float RoomAlong(Axis axis) const;

  /// Where a block of that length starts when it is aligned within the padding.
  float AlignedStart(Axis axis, float length) const;

  Padding padding;
  Alignment align = Alignment::Center;

 private:
  void OnRectChanged() override { ForgetPlaces(); }
  void OnChildrenChanged() override { _areSlotsStale = true; }
  void RefreshSlots();

  /// Never authored. It is a field so that a copy of a live layout still knows which children follow their content.
  std::vector<Slot> knownChildren;

  bool _areSlotsStale = true;

  FIELDS(padding, align, knownChildren)
};

/// Children side by side along one axis. A child keeps its size, except that
/// - a text or a layout that was given no size, or 0, or has a ContentFitter, is as large as its content;
/// - one whose anchors stretch takes the spare room on that axis;
/// - a LayoutElement overrides all this.
class LineLayout : public LayoutGroup {
 public:
  void SetSpacing(float value) { spacing = value; }
  SizeWish Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 protected:
  explicit LineLayout(Axis direction) : _direction(direction) {}

 private:
  static SizeWish WishOf(const Slot& slot, Axis axis);
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  float spacing = 0.f;
  Axis _direction;

  FIELDS_WITH(LayoutGroup, Within(spacing, -100, 1000))
};

/// Lays its children out left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(Axis::Horizontal) {}
};

/// Lays its children out top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(Axis::Vertical) {}
};

/// Children in cells of one size, row by row from the top.
class GridLayout final : public LayoutGroup {
 public:
  GridLayout() { align = Alignment::Top; }

  SizeWish Measure(Axis axis) override;
  void Arrange(Axis axis) override;

  /// How many cells fit inside its rectangle as it is sized now, or none when a ContentFitter sizes it to its cells.
  std::optional<int> Holds() const;

 private:
  /// How many columns and rows there are.
  Vec2i Shape(int cellCount) const;
  float LengthOf(int cells, Axis axis) const;

  Vec2 cellSize{192.f};
  Vec2 spacing{0.f};
  /// 0 is as many as fit.
  int columns = 0;
  /// Aligns a row that is not full on its own, instead of keeping its cells in their columns.
  bool alignLastRow = false;

  FIELDS_WITH(LayoutGroup, Within(cellSize, 1, 100000), Within(spacing, -100, 1000), Within(columns, 0, 20),
              alignLastRow)
};

}  // namespace engine
