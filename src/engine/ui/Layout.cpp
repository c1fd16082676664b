/*
 * Sizes and places rectangles by their content and by the rows, columns and grids they lie in. In
 * the layout phase, canvases are fitted to the screen first; then the live controllers run from
 * the top of the tree down, once for widths and once more for heights. A group measures its
 * children through their slots, which keep each child's own size apart from the size the group
 * last wrote, and then gives each a span through Place. RebuildLayout does the same at once for
 * one subtree.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Loop.h"
#include "engine/scene/TreeLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

/// What a rectangle measures when its author gave it no size.
constexpr float UnsetSize = 100.f;

// Holds enabled controllers only: OnEnable adds them and OnDisable takes them out.
std::vector<LayoutController*> liveControllers;

/// Parents come before their children, and an object gets its own size before it places its children.
int RankOf(const LayoutController& controller) {
  // Each ancestor adds 2, which leaves room for both kinds at each depth: 0 and 1 at the top, 2
  // and 3 for their children.
  int rank = dynamic_cast<const ContentFitter*>(&controller) ? 0 : 1;
  for (const Transform* node = controller.GetTransform().Parent(); node; node = node->Parent()) rank += 2;
  return rank;
}

void ArrangeAll(const std::vector<LayoutController*>& controllers) {
  std::vector<std::pair<int, Ref<LayoutController>>> ranked;
  for (LayoutController* controller : controllers) ranked.emplace_back(RankOf(*controller), controller);
  std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
  // All widths are settled before any height, because a height can depend on a width, as a grid's
  // number of rows does.
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    for (const auto& [rank, controller] : ranked) {
      if (controller) controller->Arrange(axis);
    }
  }
}

void LayOutFrame() {
  for (Canvas* canvas : Canvas::Roots()) canvas->FitToScreen();
  ArrangeAll(liveControllers);
}

template <class T>
T* Enabled(const Component& sibling) {
  for (const auto& component : sibling.GetGameObject().Components()) {
    if (auto* typed = dynamic_cast<T*>(component.get()); typed && component->IsEnabled()) return typed;
  }
  return nullptr;
}

bool Stretches(const RectTransform& rect, int index) { return rect.AnchorMin()[index] != rect.AnchorMax()[index]; }

/// Leaves the other axis exactly as it is.
void SetLength(RectTransform& rect, int index, float length) {
  Vec2 delta = rect.SizeDelta();
  // A stretched rectangle's delta comes on top of the span between its anchors, so only the
  // difference is added: at a size of 180 and a delta of -20, a length of 150 needs a delta of
  // -50.
  delta[index] = Stretches(rect, index) ? delta[index] + length - rect.Size()[index] : length;
  rect.SetSizeDelta(delta);
}

SizeWish WithOverrides(const RectTransform& rect, SizeWish wish, Axis axis) {
  const auto* element = Enabled<LayoutElement>(rect);
  return element ? element->Override(wish, axis) : wish;
}

}  // namespace

REGISTER_TYPE(LayoutElement, ContentFitter, RowLayout, ColumnLayout, GridLayout);
RUN_IN_PHASE(Phase::Layout, LayOutFrame);
// Two would each place the same children, a row over a column; the first alone answers for their size.
ONE_ON_AN_OBJECT(LayoutGroup);

void RebuildLayout(const Transform& root) {
  if (Canvas* canvas = Canvas::RootOf(root)) canvas->FitToScreen();
  // Works on a copy, as the list of live controllers must stay whole for the next frame.
  std::vector<LayoutController*> controllers = liveControllers;
  std::erase_if(controllers, [&](const LayoutController* other) { return !other->GetTransform().IsWithin(root); });
  // Without this, Place would skip spans that have not changed, and a child moved since then would
  // stay where it is.
  for (LayoutController* controller : controllers) controller->ForgetPlaces();
  ArrangeAll(controllers);
}

void Codec<Padding>::Read(Padding& value, const Json& json, Reader& reader) {
  if (json.IsArray() && json.AsArray().size() == 4) {
    const Json::Array& sides = json.AsArray();
    // The order is left, top, right, bottom, since a vertical start is measured down from the top
    // edge.
    value = {{sides[0].AsFloat(), sides[1].AsFloat()}, {sides[2].AsFloat(), sides[3].AsFloat()}};
  } else {
    Codec<Vec2>::Read(value.before, json, reader);
    value.after = value.before;
  }
}

SizeWish LayoutElement::Override(SizeWish wish, Axis axis) const {
  const int index = IndexOf(axis);
  // A negative number means unset. An element with only a flexible share gives up its content's
  // size, so that what it gets comes from the spare room, apart from a minimum of its own.
  if (flexible[index] > 0.f && preferred[index] < 0.f) wish = {};
  if (preferred[index] >= 0.f) wish = {.preferred = preferred[index], .flexible = wish.flexible};
  if (flexible[index] >= 0.f) wish.flexible = flexible[index];
  if (min[index] >= 0.f) wish.min = min[index];
  // Keeps the preferred size from falling below the minimum, which ArrangeAlong relies on to
  // shrink from one to the other.
  wish.preferred = std::max(wish.preferred, wish.min);
  return wish;
}

void LayoutController::OnAssembled() { RequireRect(*this); }

void LayoutController::OnEnable() { liveControllers.push_back(this); }

void LayoutController::OnDisable() { std::erase(liveControllers, this); }

void ContentFitter::Arrange(Axis axis) {
  RectTransform& rect = GetRect();
  // A group above decides this object's size, taking the fitter into account in WishOf; if both
  // wrote it, they would overwrite each other.
  const bool isSizedByParent = rect.Parent() && Enabled<LayoutGroup>(*rect.Parent()) && LayoutGroup::Manages(rect);
  auto* content = Enabled<Measurable>(rect);
  if (!Fits(axis) || isSizedByParent || !content) return;
  SetLength(rect, IndexOf(axis), WithOverrides(rect, content->Measure(axis), axis).preferred);
}

void LayoutGroup::ForgetPlaces() {
  for (Slot& slot : knownChildren) std::ranges::fill(slot.places, std::nullopt);
}

bool LayoutGroup::Manages(const RectTransform& child) {
  const auto* element = Enabled<LayoutElement>(child);
  return child.GetGameObject().IsActiveSelf() && !(element && element->IsIgnored());
}

void LayoutGroup::RefreshSlots() {
  std::vector<Slot> former = std::exchange(knownChildren, {});
  for (Transform* child : GetTransform().Children()) {
    RectTransform* rect = child->AsRect();
    if (!rect) continue;
    const auto known = std::ranges::find(former, rect, [](const Slot& slot) { return slot.child.Get(); });
    // A known child keeps its slot, because its present delta may be one this group wrote and not
    // its own size. For a new child the present delta is its own size.
    knownChildren.push_back(known != former.end() ? *known : Slot{rect, rect->SizeDelta(), rect->SizeDelta()});
  }
  ForgetPlaces();
}

std::vector<LayoutGroup::Slot*> LayoutGroup::Slots() {
  if (std::exchange(_areSlotsStale, false)) RefreshSlots();
  std::vector<Slot*> managed;
  for (Slot& slot : knownChildren) {
    if (!slot.child || !Manages(*slot.child)) continue;
    for (int index = 0; index < 2; ++index) {
      const float delta = slot.child->SizeDelta()[index];
      // A delta other than the one last written was set from elsewhere. It becomes the child's own
      // size, and its place is forgotten so that Place writes it again.
      if (std::exchange(slot.writtenDelta[index], delta) == delta) continue;
      slot.ownSize[index] = delta;
      slot.places[index].reset();
    }
    managed.push_back(&slot);
  }
  // These point into `knownChildren`, so they are good only until RefreshSlots next replaces it.
  return managed;
}

void LayoutGroup::Place(Slot& slot, Axis axis, Span span) {
  const int index = IndexOf(axis);
  if (std::exchange(slot.places[index], span) == span) return;
  RectTransform& child = *slot.child;
  SetLength(child, index, span.length);
  // Recorded so that Slots does not take the group's own write for a new size of the child's.
  slot.writtenDelta[index] = child.SizeDelta()[index];

  const Rect area = GetRect().LocalRect();
  // Spans start at the left or at the top, while y grows upwards: with a top at 100, a start of 10
  // and a length of 30, the low edge is at 60.
  const float lowEdge = axis == Axis::Horizontal ? area.min.x + span.start : area.max.y - span.start - span.length;
  Vec2 position = child.LocalPosition();
  position[index] = lowEdge + span.length * child.Pivot()[index];
  child.SetLocalPosition(position);
}

float LayoutGroup::RoomAlong(Axis axis) const { return GetRect().Size()[IndexOf(axis)] - PaddingAlong(axis); }

float LayoutGroup::AlignedStart(Axis axis, float length) const {
  // Turned over for the vertical axis, where a start counts from the top. With a room of 300, a
  // length of 100 and a share of 0.5, the start is 100 past the padding.
  const float share = axis == Axis::Horizontal ? FractionsOf(align).x : 1.f - FractionsOf(align).y;
  return padding.before[IndexOf(axis)] + (RoomAlong(axis) - length) * share;
}

SizeWish LineLayout::WishOf(const Slot& slot, Axis axis) {
  const RectTransform& child = *slot.child;
  const int index = IndexOf(axis);
  const auto isUnset = [&](int which) { return Stretches(child, which) || slot.ownSize[which] == UnsetSize; };
  const auto* fitter = Enabled<ContentFitter>(child);
  // An unset size counts only if both axes have it: content in a 100 x 100 rectangle is measured,
  // but one of 100 x 40 keeps its width of 100.
  const bool followsContent = Stretches(child, index) || slot.ownSize[index] == 0.f || (isUnset(0) && isUnset(1)) ||
                              (fitter && fitter->Fits(axis));

  SizeWish wish;
  if (auto* content = followsContent ? Enabled<Measurable>(child) : nullptr) {
    wish = content->Measure(axis);
  } else if (!Stretches(child, index)) {
    wish = {slot.ownSize[index], slot.ownSize[index]};
  }
  // Replaces whatever flexible share the content measured; only stretched anchors or a
  // LayoutElement make a child flexible.
  wish.flexible = Stretches(child, index) ? 1.f : 0.f;
  return WithOverrides(child, wish, axis);
}

SizeWish LineLayout::Measure(Axis axis) {
  const std::vector<Slot*> slots = Slots();
  SizeWish total;
  for (const Slot* slot : slots) {
    const SizeWish wish = WishOf(*slot, axis);
    if (axis == _direction) {
      const float gap = slot == slots.front() ? 0.f : spacing;
      // Along the line sizes add up: children of 100 and 50 with a spacing of 10 and 20 of padding
      // in all make 180. Across it the largest child counts.
      total = {total.min + gap + wish.min, total.preferred + gap + wish.preferred, total.flexible + wish.flexible};
    } else {
      total = {std::max(total.min, wish.min), std::max(total.preferred, wish.preferred)};
    }
  }
  return {total.min + PaddingAlong(axis), total.preferred + PaddingAlong(axis), total.flexible};
}

void LineLayout::Arrange(Axis axis) { axis == _direction ? ArrangeAlong() : ArrangeAcross(axis); }

void LineLayout::ArrangeAlong() {
  const SizeWish total = Measure(_direction);
  const float size = GetRect().Size()[IndexOf(_direction)];

  // Short of room, all give way in step towards their minimum; what is to spare goes to the flexible ones.
  const float granted = size >= total.preferred ? 1.f : InverseLerp(total.min, total.preferred, size);
  // For a minimum of 100 and a preferred size of 200, a size of 150 grants 0.5 and spares nothing;
  // a size of 260 grants 1 and spares 60 if a child is flexible.
  const float spare = total.flexible > 0.f ? std::max(size - total.preferred, 0.f) : 0.f;
  // The measured total includes the padding, but AlignedStart wants the length without it.
  float start = AlignedStart(_direction, Lerp(total.min, total.preferred, granted) + spare - PaddingAlong(_direction));
  for (Slot* slot : Slots()) {
    const SizeWish wish = WishOf(*slot, _direction);
    // A spare 80 between shares of 1 and 3 is given out as 20 and 60.
    const float length =
        Lerp(wish.min, wish.preferred, granted) + (spare > 0.f ? spare * wish.flexible / total.flexible : 0.f);
    Place(*slot, _direction, {start, length});
    start += length + spacing;
  }
}

void LineLayout::ArrangeAcross(Axis axis) {
  const float room = RoomAlong(axis);
  for (Slot* slot : Slots()) {
    const SizeWish wish = WishOf(*slot, axis);
    // A flexible child fills the room and others are capped by it, but the minimum wins over both,
    // so a child may stick out.
    const float length = std::max(wish.flexible > 0.f ? room : std::min(wish.preferred, room), wish.min);
    Place(*slot, axis, {AlignedStart(axis, length), length});
  }
}

Vec2i GridLayout::Shape(int cellCount) const {
  // The last cell has no gap after it, so one is added to the room: 320 with cells of 100 and gaps
  // of 10 gives 330 / 110 = 3. The 0.01 keeps a rounding error from losing a column.
  const int fitting = FloorToInt((RoomAlong(Axis::Horizontal) + spacing.x + 0.01f) / (cellSize.x + spacing.x));
  const int across = columns > 0 ? columns : std::clamp(fitting, 1, 1000);
  // Rows are rounded up: 7 cells, 3 across, take 3 rows.
  return {across, (cellCount + across - 1) / across};
}

float GridLayout::LengthOf(int cells, Axis axis) const {
  const int index = IndexOf(axis);
  return cells > 0 ? static_cast<float>(cells) * (cellSize[index] + spacing[index]) - spacing[index] : 0.f;
}

std::optional<int> GridLayout::Holds() const {
  // A grid with an enabled fitter has no fixed capacity to report.
  if (Enabled<ContentFitter>(*this)) return std::nullopt;
  const auto fitting = [&](Axis axis) {
    const int index = IndexOf(axis);
    return std::max(FloorToInt((RoomAlong(axis) + spacing[index] + 0.01f) / (cellSize[index] + spacing[index])), 0);
  };
  const int across = Shape(1).x;
  // Unlike Shape, this can be 0, when not even one cell fits.
  return fitting(Axis::Vertical) * std::min(across, fitting(Axis::Horizontal));
}

SizeWish GridLayout::Measure(Axis axis) {
  const int count = static_cast<int>(Slots().size());
  if (axis == Axis::Horizontal && columns <= 0) {
    // With free columns it can do with one column but would like all its cells in one row.
    return {LengthOf(1, axis) + PaddingAlong(axis), LengthOf(std::max(count, 1), axis) + PaddingAlong(axis)};
  }
  const float length = LengthOf(Shape(count)[IndexOf(axis)], axis) + PaddingAlong(axis);
  return {length, length};
}

void GridLayout::Arrange(Axis axis) {
  const int index = IndexOf(axis);
  const std::vector<Slot*> slots = Slots();
  const int count = static_cast<int>(slots.size());
  const Vec2i shape = Shape(count);
  for (int number = 0; number < count; ++number) {
    const Vec2i cell(number % shape.x, number / shape.x);
    // With `alignLastRow` a short last row is aligned by its own length: of 7 cells, 3 across, the
    // last is a block of 1. Otherwise it lines up with the full rows.
    const Vec2i block(alignLastRow ? std::min(shape.x, count - cell.y * shape.x) : shape.x, shape.y);
    const float offset = static_cast<float>(cell[index]) * (cellSize[index] + spacing[index]);
    Place(*slots[number], axis, {AlignedStart(axis, LengthOf(block[index], axis)) + offset, cellSize[index]});
  }
}

}  // namespace engine
