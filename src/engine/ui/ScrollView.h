#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine {

/// For a component that scrolls what lies below it in the tree, so that one of those objects can be brought back.
class Scroller {
 public:
  /// Glides until the item is as near the middle of the view as it can come.
  virtual void Reveal(const Transform& item) = 0;

 protected:
  ~Scroller() = default;
};

/// A window onto a larger child, which is dragged or wheeled along one axis, glides on when let go and stops at its
/// ends. With `snapToPages` it comes to rest with one of the content's children in the middle. It runs on real time.
class ScrollView final : public RectClip, public PointerHandler, public DragHandler, public Scroller {
 public:
  RectTransform& Content() const;

  /// How far it is scrolled from the top or the left, in reference pixels, and how far it can be.
  float Offset() const;
  float MaxOffset() const;
  Axis ScrollAxis() const { return axis; }

  /// These lay the content out first, so they may be called right after filling it.
  void ScrollTo(float offset, bool animated = false);
  void ScrollToStart(bool animated = false) { ScrollTo(0.f, animated); }
  void ScrollToEnd(bool animated = false) { ScrollTo(Infinity, animated); }
  /// Brings any object of the content as near the middle as it can come.
  void ScrollToShow(const RectTransform& item, bool animated = false);
  void ScrollToPage(int page, bool animated = true);
  void Reveal(const Transform& item) override;

  /// The pages are the content's active children.
  int PageCount() const;
  int CurrentPage() const { return NearestPage(_target.value_or(Offset())); }

  std::optional<Rect> HitRect() const override;
  void OnPointerDown(const PointerEvent&) override { _velocity = 0.f; }
  bool DragsAlong(Axis along) const override { return along == axis; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 private:
  void OnAssembled() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  /// A step in the view's coordinates as a change of the offset.
  float Forwards(Vec2 step) const { return axis == Axis::Horizontal ? -step.x : step.y; }
  Rect BoundsOf(const RectTransform& item) const;
  float Clamped(float offset) const { return std::clamp(offset, 0.f, MaxOffset()); }
  void MoveTo(float offset);
  void HeadFor(float offset, bool animated);
  float OffsetShowing(const RectTransform& item) const;
  std::vector<float> PageOffsets() const;
  int NearestPage(float offset) const;
  void HeadForPage(int page, bool animated);

  /// By default the first child.
  Ref<RectTransform> content;
  Axis axis = Axis::Vertical;
  bool snapToPages = false;
  /// The share of its speed that a glide keeps after one second.
  float glide = 0.1f;

  std::optional<int> _draggingPointer;
  int _pageBeforeDrag = 0;
  float _draggedThisFrame = 0.f;
  float _velocity = 0.f;
  std::optional<float> _target;

  FIELDS(content, axis, snapToPages, Within(glide, 0, 1))
};

}  // namespace engine
