/*
 * Turns events that arrive at any moment into a picture of the input that holds still for a frame.
 * The feed functions append to queues and track what is down, which lets them drop repeats and
 * stray releases. In the input phase BeginFrame takes the queues and brings touches, keys and the
 * pointer position up to date, and the queries read only that result.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "engine/scene/Loop.h"

namespace engine {
namespace {

using Kind = PointerInput::Kind;

/// A key that went down or up during the frame.
struct KeyInput {
  Key key;
  bool down;
};

std::vector<PointerInput> fedPointerInputs;
std::vector<KeyInput> fedKeys;
/// What is down once all that was fed has been applied.
std::set<int> fedPointersDown;
std::set<Key> fedKeysDown;

std::vector<PointerInput> pointerInputs;
std::vector<Touch> touches;
Vec2 pointerPosition{0.f};
std::set<Key> heldKeys;
std::set<Key> pressedKeys;
std::set<Key> releasedKeys;

bool HasLifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

void Apply(const PointerInput& input) {
  if (input.kind == Kind::Down) {
    touches.push_back({input.pointer, TouchPhase::Began, input.position});
    return;
  }
  // A lifted touch stays listed for the rest of its frame, so it is skipped here in case the same
  // pointer has gone down again. A mouse that moves with no button held finds no touch and ends
  // here.
  const auto touch = std::ranges::find_if(
      touches, [&](const Touch& candidate) { return candidate.pointer == input.pointer && !HasLifted(candidate); });
  if (touch == touches.end() || input.kind == Kind::Wheel) return;
  if (input.kind == Kind::Cancel) {
    touch->phase = TouchPhase::Canceled;
    return;
  }

  // Several moves in one frame add up: from x 10 to 12 and then to 15 gives a delta of 5.
  touch->delta += input.position - std::exchange(touch->position, input.position);
  if (input.kind == Kind::Up) {
    touch->phase = TouchPhase::Ended;
  } else if (touch->phase != TouchPhase::Began) {
    // A touch that lands and moves within one frame stays Began, so its start is not lost. A lift
    // does replace Began.
    touch->phase = TouchPhase::Moved;
  }
}

void BeginFrame() {
  std::erase_if(touches, HasLifted);
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0.f);
  }
  pointerInputs = std::exchange(fedPointerInputs, {});
  for (const PointerInput& input : pointerInputs) {
    // A Cancel is queued without a position, so taking it over would make the pointer jump.
    if (input.kind != Kind::Cancel) pointerPosition = input.position;
    Apply(input);
  }

  pressedKeys.clear();
  releasedKeys.clear();
  // A key tapped within one frame lands in both sets, yet is not held, because `heldKeys` copies
  // the state after the last event.
  for (const KeyInput& input : std::exchange(fedKeys, {})) (input.down ? pressedKeys : releasedKeys).insert(input.key);
  heldKeys = fedKeysDown;
}

float EitherHeld(Key first, Key second) { return Input::IsHeld(first) || Input::IsHeld(second) ? 1.f : 0.f; }

}  // namespace

RUN_IN_PHASE(Phase::Input, BeginFrame);

void Input::FeedPointerDown(Vec2 position, int pointer) {
  // A second press without a release between them cancels the first touch, so a pointer has at
  // most one touch that is still down.
  const bool wasAlreadyDown = !fedPointersDown.insert(pointer).second;
  if (wasAlreadyDown) fedPointerInputs.push_back({Kind::Cancel, pointer});
  fedPointerInputs.push_back({Kind::Down, pointer, position});
}

void Input::FeedPointerMove(Vec2 position, int pointer) { fedPointerInputs.push_back({Kind::Move, pointer, position}); }

void Input::FeedPointerUp(Vec2 position, int pointer) {
  if (fedPointersDown.erase(pointer) > 0) fedPointerInputs.push_back({Kind::Up, pointer, position});
}

void Input::FeedWheel(Vec2 position, Vec2 notches) { fedPointerInputs.push_back({Kind::Wheel, 0, position, notches}); }

void Input::FeedKey(Key key, bool down) {
  // Keyboard auto-repeat feeds the same key down again; the insert then fails and nothing is
  // queued.
  const bool isChange = down ? fedKeysDown.insert(key).second : fedKeysDown.erase(key) > 0;
  if (isChange) fedKeys.push_back({key, down});
}

void Input::FeedReleaseAll() {
  // Emptying the sets also means that a release arriving later for one of these queues nothing.
  for (const int pointer : std::exchange(fedPointersDown, {})) fedPointerInputs.push_back({Kind::Cancel, pointer});
  for (const Key key : std::exchange(fedKeysDown, {})) fedKeys.push_back({key, false});
}

bool Input::IsHeld(Key key) { return heldKeys.contains(key); }

bool Input::WasPressed(Key key) { return pressedKeys.contains(key); }

bool Input::WasReleased(Key key) { return releasedKeys.contains(key); }

Vec2 Input::Axes() {
  return {EitherHeld(Key::Right, Key::D) - EitherHeld(Key::Left, Key::A),
          EitherHeld(Key::Up, Key::W) - EitherHeld(Key::Down, Key::S)};
}

std::span<const Touch> Input::Touches() { return touches; }

Vec2 Input::PointerPosition() { return pointerPosition; }

bool Input::WasPointerPressed() { return std::ranges::count(pointerInputs, Kind::Down, &PointerInput::kind) > 0; }

std::span<const PointerInput> Input::PointerInputs() { return pointerInputs; }

}  // namespace engine
