/*
 * Turns the frame's pointer inputs into calls on the handlers of scene objects. A down opens a
 * Press, moves update it, and an up or a cancel closes it, while the wheel is sent on without one.
 * Open presses share one map, keyed by pointer, so fingers are tracked apart. A hit test gives the
 * object to start from, and NearestWith climbs from it to the first with a live handler that
 * accepts. Press and drag have separate receivers.
 */
#include "engine/ui/Pointer.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Loop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItems.h"

namespace engine {
namespace {

/// How far a touch moves before it is a drag, as a share of the screen's width.
constexpr float DragThreshold = 0.02f;

/// A pointer that is down, and who has it.
struct Press {
  PointerEvent event;
  Ref<GameObject> pressed;
  Ref<GameObject> dragged;
};

std::map<int, Press> presses;

// Returns Refs rather than raw pointers, since a hook may destroy other handlers of the same
// object before Send gets to them.
template <class Handler>
std::vector<Ref<Handler>> LiveHandlers(const GameObject* object) {
  std::vector<Ref<Handler>> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsLive()) handlers.emplace_back(handler);
  }
  return handlers;
}

template <class Handler>
void Send(const GameObject* object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  for (const Ref<Handler>& handler : LiveHandlers<Handler>(object)) {
    if (handler) Log::Guard("a pointer handler", [&] { (handler.Get()->*hook)(event); });
  }
}

template <class Handler, class Accepts>
GameObject* NearestWith(GameObject* object, Accepts accepts) {
  for (Transform* node = object ? &object->GetTransform() : nullptr; node; node = node->Parent()) {
    if (std::ranges::any_of(LiveHandlers<Handler>(&node->GetGameObject()), accepts)) return &node->GetGameObject();
  }
  return nullptr;
}

template <class Handler>
GameObject* NearestWith(GameObject* object) {
  return NearestWith<Handler>(object, [](const Handler*) { return true; });
}

GameObject* NearestDragging(GameObject* object, Vec2 direction) {
  // An even diagonal counts as vertical: (5, 5) is vertical, (-8, 3) is horizontal.
  const Axis axis = std::abs(direction.x) > std::abs(direction.y) ? Axis::Horizontal : Axis::Vertical;
  return NearestWith<DragHandler>(object, [axis](const DragHandler* handler) { return handler->DragsAlong(axis); });
}

void BeginPress(const PointerInput& input) {
  Press& press = presses[input.pointer];
  press.event = {.pointer = input.pointer,
                 .position = input.position,
                 .pressPosition = input.position,
                 .hitObject = Pointer::HitTest(input.position)};
  // May be null; the press is kept all the same, because a drag can still start from the hit
  // object.
  press.pressed = NearestWith<PointerHandler>(press.event.hitObject);
  Send(press.pressed, &PointerHandler::OnPointerDown, press.event);
}

void TryBeginDrag(Press& press) {
  const Vec2 travel = press.event.position - press.event.pressPosition;
  // Measured straight from where it went down, not along the path: on a screen 1000 wide it must
  // be 20 away.
  if (Length(travel) < DragThreshold * Screen::Width()) return;
  press.dragged = NearestDragging(press.event.hitObject, travel);
  // The next move tries again, perhaps along the other axis.
  if (!press.dragged) return;

  press.event.isDragging = true;
  // An object that takes both keeps its press; another one loses it here, so that later moves, the
  // up and the click no longer reach it.
  if (press.pressed.Get() != press.dragged.Get()) {
    Send(std::exchange(press.pressed, nullptr), &PointerHandler::OnPointerUp, press.event);
  }
  Send(press.dragged, &DragHandler::OnBeginDrag, press.event);
}

void Move(Press& press, Vec2 position) {
  press.event.delta = position - std::exchange(press.event.position, position);
  if (press.event.delta == Vec2(0.f)) return;
  Send(press.pressed, &PointerHandler::OnPointerMove, press.event);
  if (!press.event.isDragging) TryBeginDrag(press);
  // A drag that began just now gets this last delta at once, not the whole travel before it.
  Send(press.dragged, &DragHandler::OnDrag, press.event);
}

void EndPress(const Press& press, bool mayClick) {
  // Decided before the up is sent, as that hook may move or hide things.
  const bool isClick = mayClick && Pointer::PressTarget(press.event.position) == press.pressed.Get();
  Send(press.pressed, &PointerHandler::OnPointerUp, press.event);
  if (isClick) Send(press.pressed, &PointerHandler::OnPointerClick, press.event);
  Send(press.dragged, &DragHandler::OnEndDrag, press.event);
}

/// Most mice have only an upright wheel, so it turns a sideways list too when there is no other.
void TurnWheel(const PointerInput& input) {
  const PointerEvent event{
      .position = input.position, .wheel = input.wheel, .hitObject = Pointer::HitTest(input.position)};
  // A list further up that drags along the wheel's axis wins over a nearer one that does not.
  GameObject* target = NearestDragging(event.hitObject, input.wheel);
  Send(target ? target : NearestWith<DragHandler>(event.hitObject), &DragHandler::OnWheel, event);
}

void Dispatch(const PointerInput& input) {
  using Kind = PointerInput::Kind;
  if (input.kind == Kind::Down) return BeginPress(input);
  if (input.kind == Kind::Wheel) return TurnWheel(input);

  const auto press = presses.find(input.pointer);
  if (press == presses.end()) return;
  // An up moves first, so its last stretch is delivered; a cancel's position is ignored.
  if (input.kind != Kind::Cancel) Move(press->second, input.position);
  if (input.kind != Kind::Move) EndPress(presses.extract(press).mapped(), input.kind == Kind::Up);
}

void DispatchAll() {
  for (const PointerInput& input : Input::PointerInputs()) Dispatch(input);
}

std::vector<CanvasItems::Hit> HitsAt(Vec2 screenPoint, bool inWorld) {
  CanvasItems items;
  for (Canvas* canvas : Canvas::Roots()) {
    if ((canvas->Mode() == CanvasMode::World) == inWorld) items.Collect(*canvas, canvas->WorldToScreen());
  }
  return items.HitsAt(screenPoint);
}

}  // namespace

RUN_IN_PHASE(Phase::Input, DispatchAll, 10);

GameObject* Pointer::HitTest(Vec2 screenPoint) {
  const std::vector<CanvasItems::Hit> onScreen = HitsAt(screenPoint, false);
  // A screen hit of order 0 or more wins outright. Below that the world is asked first, and the
  // screen hit is the fallback.
  if (onScreen.empty() || onScreen.front().order < 0) {
    for (const CanvasItems::Hit& hit : HitsAt(screenPoint, true)) {
      if (NearestWith<PointerHandler>(hit.object) || NearestWith<DragHandler>(hit.object)) return hit.object;
    }
  }
  return onScreen.empty() ? nullptr : onScreen.front().object;
}

GameObject* Pointer::PressTarget(Vec2 screenPoint) { return NearestWith<PointerHandler>(HitTest(screenPoint)); }

}  // namespace engine
