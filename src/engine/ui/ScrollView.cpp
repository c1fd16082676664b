/*
 * Scrolls by shifting the content's local position; the offset is not stored but read back from
 * where the content lies. Drag events move it directly, and OnLateUpdate does the rest: it
 * measures the speed during a drag, otherwise closes in on a target, otherwise glides on the speed
 * that is left. HeadFor drops that speed and sets or clears the target, and MoveTo keeps the
 * result within the ends. Offsets and pages are measured from rectangles, so the layout must be up
 * to date first.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr float WheelStep = 160.f;

/// Speeds, in reference pixels a second: below the first a glide ends, above the second a flick turns the page.
constexpr float RestingSpeed = 10.f;
constexpr float FlickSpeed = 400.f;

/// Rates a second: at which the measured speed follows the finger, and at which an animated scroll closes in.
constexpr float SpeedFollowRate = 20.f;
constexpr float ApproachRate = 14.f;

// Independent of the frame rate: two steps of half the time close the same gap as one. A rate of
// 14 over 1/60 s gives about 0.21.
float ShareAfter(float rate, float seconds) { return 1.f - std::exp(-rate * seconds); }

/// Whether a finger came down in the view in this frame, even if a button or an inner view took the press.
bool WasTouched(const Transform& view) {
  return std::ranges::any_of(Input::PointerInputs(), [&](const PointerInput& input) {
    const GameObject* hit = input.kind == PointerInput::Kind::Down ? Pointer::HitTest(input.position) : nullptr;
    return hit && hit->GetTransform().IsWithin(view);
  });
}

}  // namespace

REGISTER_TYPE(ScrollView);

RectTransform& ScrollView::Content() const {
  if (content) return *content;
  if (GetTransform().Children().empty()) throw ContentError("a scroll view needs a child to scroll");
  return GetTransform().Children().front()->GetRect();
}

Rect ScrollView::BoundsOf(const RectTransform& item) const {
  // Not through the world, where a window that is opening has no size yet.
  Affine placement;
  // Adds up local positions alone, so scales and rotations on the way are ignored. An item at (10,
  // -20) in content at (0, 50) has its origin at (10, 30).
  for (const Transform* node = &item; node && node != &GetTransform(); node = node->Parent()) {
    placement = Affine{.origin = node->LocalPosition()} * placement;
  }
  return placement.Bounds(item.LocalRect());
}

float ScrollView::Offset() const {
  const Rect view = GetRect().LocalRect();
  const Rect bounds = BoundsOf(Content());
  // With the view's top at 300 and the content's at 450, a vertical view is at 150.
  return Forwards({bounds.min.x - view.min.x, bounds.max.y - view.max.y});
}

// Content of 1000 in a view of 600 gives 400; smaller content gives 0, which pins it to the start.
float ScrollView::MaxOffset() const { return std::max((Content().Size() - GetRect().Size())[IndexOf(axis)], 0.f); }

void ScrollView::ScrollTo(float offset, bool animated) {
  RebuildLayout(GetTransform());
  HeadFor(offset, animated);
}

void ScrollView::ScrollToShow(const RectTransform& item, bool animated) {
  RebuildLayout(GetTransform());
  HeadFor(OffsetShowing(item), animated);
}

void ScrollView::Reveal(const Transform& item) {
  if (const RectTransform* rect = item.AsRect()) ScrollToShow(*rect, /*animated=*/true);
}

void ScrollView::ScrollToPage(int page, bool animated) {
  RebuildLayout(GetTransform());
  HeadForPage(page, animated);
}

int ScrollView::PageCount() const { return static_cast<int>(PageOffsets().size()); }

std::optional<Rect> ScrollView::HitRect() const { return GetRect().LocalRect(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // When refused, the pointer is not recorded, so the drag's later events are ignored too.
  if (!CanvasGroup::AllowInteraction(GetTransform())) return;
  _draggingPointer = event.pointer;
  // Read before the target is cleared: it is the page the view was heading for, if any.
  _pageBeforeDrag = CurrentPage();
  _velocity = 0.f;
  _target.reset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_draggingPointer != event.pointer) return;
  const Vec2 from = ScreenToLocalPoint(GetTransform(), event.position - event.delta);
  const float step = Forwards(ScreenToLocalPoint(GetTransform(), event.position) - from);
  _draggedThisFrame += step;
  MoveTo(Offset() + step);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_draggingPointer != event.pointer) return;
  _draggingPointer.reset();
  _draggedThisFrame = 0.f;
  if (!snapToPages) return;

  int page = CurrentPage();
  // A flick counts only if the drag itself has not changed the page: from page 2, still the
  // nearest, a speed of 500 goes to 3 and -500 to 1.
  if (page == _pageBeforeDrag && std::abs(_velocity) > FlickSpeed) page += _velocity > 0.f ? 1 : -1;
  HeadForPage(page, true);
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!CanvasGroup::AllowInteraction(GetTransform())) return;
  const float notches = event.wheel.x - event.wheel.y;
  if (snapToPages) {
    HeadForPage(CurrentPage() + RoundToInt(glm::sign(notches)), true);
  } else {
    // Counts from the target, so quick notches add up: at 100 and heading for 260, one more makes
    // it 420, as far as the content reaches.
    HeadFor(_target.value_or(Offset()) + notches * WheelStep, true);
  }
}

void ScrollView::OnAssembled() {
  RectClip::OnAssembled();
  RequireRect(Content());
  // Content laid out in a line across the axis grows away from it: what lies past the view's edge never comes in.
  const GameObject& laidOut = Content().GetGameObject();
  const bool isVertical = axis == Axis::Vertical;
  const bool isAcross =
      isVertical ? laidOut.GetComponent<RowLayout>() != nullptr : laidOut.GetComponent<ColumnLayout>() != nullptr;
  if (isAcross) {
    Assets::RefuseValue(&axis, "axis",
                        fmt::format("{}, but its content \"{}\" has a {}, which lays its children out {}; scroll it {}",
                                    EnumName(axis), laidOut.Name(), isVertical ? "RowLayout" : "ColumnLayout",
                                    isVertical ? "left to right" : "top to bottom",
                                    EnumName(isVertical ? Axis::Horizontal : Axis::Vertical)));
  }
}

// The target is kept, so an unfinished animated scroll carries on once the view updates again.
void ScrollView::OnDisable() {
  _draggingPointer.reset();
  _velocity = 0.f;
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0.f) return;
  if (_draggingPointer) {
    // A finger that rests adds 0, so the speed dies down before it lifts. A step of 10 in 1/60 s
    // is a speed of 600, of which a still view picks up about 170.
    _velocity = Lerp(_velocity, std::exchange(_draggedThisFrame, 0.f) / seconds, ShareAfter(SpeedFollowRate, seconds));
  } else if (_target) {
    // Clamped anew, as the content may have changed size since.
    const float goal = Clamped(*_target);
    const bool arrives = std::abs(goal - Offset()) < 1.f;
    MoveTo(arrives ? goal : Lerp(Offset(), goal, ShareAfter(ApproachRate, seconds)));
    if (arrives) _target.reset();
  } else {
    if (_velocity != 0.f && WasTouched(GetTransform())) _velocity = 0.f;

    // Also brings back content that has shrunk.
    const float next = Offset() + _velocity * seconds;
    MoveTo(next);
    // With a glide of 0.1, a speed of 1000 is 100 after one second and ends after two.
    _velocity *= std::pow(glide, seconds);
    if (std::abs(_velocity) < RestingSpeed || next != Clamped(next)) _velocity = 0.f;
  }
}

void ScrollView::MoveTo(float offset) {
  const float change = Clamped(offset) - Offset();
  if (std::abs(change) < 0.001f) return;
  // The reverse of Forwards: a larger offset moves the content left or up.
  const Vec2 step = axis == Axis::Horizontal ? Vec2(-change, 0.f) : Vec2(0.f, change);
  Content().SetLocalPosition(Content().LocalPosition() + step);
}

void ScrollView::HeadFor(float offset, bool animated) {
  _velocity = 0.f;
  // Clamping also turns ScrollToEnd's Infinity into the largest offset.
  _target = animated ? std::optional(Clamped(offset)) : std::nullopt;
  if (!animated) MoveTo(offset);
}

float ScrollView::OffsetShowing(const RectTransform& item) const {
  // At offset 100, an item centred 250 below the middle of the view gives 350, or 300 if that is
  // the maximum.
  return Clamped(Offset() + Forwards(GetRect().LocalRect().Center() - BoundsOf(item).Center()));
}

std::vector<float> ScrollView::PageOffsets() const {
  std::vector<float> offsets;
  for (const Transform* child : Content().Children()) {
    if (child->AsRect() && LayoutGroup::Manages(*child->AsRect())) offsets.push_back(OffsetShowing(*child->AsRect()));
  }
  return offsets;
}

int ScrollView::NearestPage(float offset) const {
  const std::vector<float> offsets = PageOffsets();
  // Pages near an end can share a clamped offset; the first of them wins. Without pages this gives
  // 0.
  const auto nearest = std::ranges::min_element(offsets, {}, [offset](float page) { return std::abs(page - offset); });
  return static_cast<int>(nearest - offsets.begin());
}

void ScrollView::HeadForPage(int page, bool animated) {
  const std::vector<float> offsets = PageOffsets();
  // Of 3 pages, 5 becomes 2 and -1 becomes 0; without pages nothing changes.
  if (!offsets.empty()) HeadFor(offsets[std::clamp(page, 0, static_cast<int>(offsets.size()) - 1)], animated);
}

}  // namespace engine
