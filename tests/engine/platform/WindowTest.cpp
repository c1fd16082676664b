/*
 * Feeds SDL mouse and finger events through a Window and checks that one press gives one click,
 * one Down and one Up, whichever device it came from. PressAndRelease pushes an event, pumps it
 * and runs a frame, then collects the pointer inputs before it goes on to the next event. The
 * button's callback counts the clicks separately.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/ui/Controls.h"
#include "support/Testing.h"

namespace engine {
namespace {

SDL_Event MouseButton(Uint32 type, Uint32 mouse) {
  SDL_Event event{};
  event.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = 22, .y = 119};
  return event;
}

SDL_Event Finger(Uint32 type, SDL_TouchID device) {
  SDL_Event event{};
  // Both helpers mean one spot: 0.25 * 90 is 22.5 and 0.75 * 160 is 120 from the top, beside the
  // mouse's (22, 119). The game counts y from the bottom, hence the 40 expected below.
  event.tfinger = {.type = type, .touchId = device, .fingerId = 3, .x = 0.25f, .y = 0.75f};
  return event;
}

/// A press and a release, each in a frame of its own, and the pointer inputs that the game saw.
std::vector<PointerInput> PressAndRelease(Window& window, SDL_Event down, SDL_Event up) {
  std::vector<PointerInput> seen;
  for (SDL_Event event : {down, up}) {
    SDL_PushEvent(&event);
    window.PumpEvents();
    test::RunFrames(1);
    seen.insert(seen.end(), Input::PointerInputs().begin(), Input::PointerInputs().end());
  }
  return seen;
}

TEST(Window, AFingerOnTheScreenPressesLikeTheMouseAndNeitherEchoesTheOther) {
  Window window({.width = 90, .height = 160, .offscreen = true});
  GameObject& canvas = test::Spawn(R"({"rect": true, "Canvas": {},
      "children": {"Button": {"anchor": "stretch-bottom", "size": [0, 960], "Button": {}}}})");
  test::RunFrames(1);
  int clicks = 0;
  canvas.GetTransform().Find("Button")->GetComponent<Button>()->OnClick().Add(
      Callback<>::Unowned([&clicks] { ++clicks; }));

  // SDL marks a mouse event made from a touch with SDL_TOUCH_MOUSEID, and a touch made from the
  // mouse with SDL_MOUSE_TOUCHID. Taking these as well would count one press twice.
  const struct {
    const char* source;
    SDL_Event down;
    SDL_Event up;
    bool isSeen;
  } cases[] = {
      {"the mouse", MouseButton(SDL_MOUSEBUTTONDOWN, 0), MouseButton(SDL_MOUSEBUTTONUP, 0), true},
      {"a finger", Finger(SDL_FINGERDOWN, 7), Finger(SDL_FINGERUP, 7), true},
      {"a mouse made up from a finger", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID),
       MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID), false},
      {"a finger made up from the mouse", Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID),
       Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID), false},
  };
  for (const auto& [source, down, up, isSeen] : cases) {
    clicks = 0;
    const std::vector<PointerInput> seen = PressAndRelease(window, down, up);
    EXPECT_EQ(clicks, isSeen ? 1 : 0) << source;
    std::vector<PointerInput::Kind> kinds;
    for (const PointerInput& input : seen) {
      kinds.push_back(input.kind);
      // Pointer 0 is the mouse; a finger must get another number and keep it until its release.
      EXPECT_EQ(input.pointer == 0, std::string_view(source) == "the mouse") << source;
      EXPECT_EQ(input.pointer, seen.front().pointer) << source;
      EXPECT_NEAR(input.position.x, 22.5f, 0.5f) << source;
      EXPECT_NEAR(input.position.y, 40.f, 0.5f) << source;
    }
    using enum PointerInput::Kind;
    const std::vector<PointerInput::Kind> expected = isSeen ? std::vector{Down, Up} : std::vector<PointerInput::Kind>{};
    EXPECT_EQ(kinds, expected) << source;
  }
}

}  // namespace
}  // namespace engine
