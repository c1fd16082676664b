/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into game input, and paints
 * and shows frames. PumpEvents offers an event to the overlay first and then to HandleEvent, which
 * translates window positions into screen points and feeds Input or Application. Draw paints the
 * built frame and the overlay into the back buffer, and Present swaps it to the display. Events
 * and drawn frames both go to the stillness watch, from which the frame pacer learns when it may
 * slow down.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/GlPainter.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Set only once a window has opened completely, and cleared before it is taken down, so Current()
// never gives a half-made one.
Window* current = nullptr;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

Vec2i SizeThatFitsDesktop() {
  // These values stay in force when SDL can't tell the usable bounds.
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // The unit of a 9:16 window that takes at most nine tenths of the height and all of the width. A
  // desktop of 1920 by 1080 gives min(60, 213) = 60, so a window of 540 by 960.
  const int ninth = std::min(desktop.h * 9 / 10 / 16, desktop.w / 9);
  return {ninth * 9, ninth * 16};
}

/// From fractions of the window, measured from its upper left corner.
Vec2 WindowFractionToScreen(float x, float y) { return Vec2(x, 1 - y) * Screen::WindowSize() - Screen::Viewport().min; }

/// Whether SDL made the event up from one of the other kind. A finger reaches the game as a finger only, and the
/// mouse as the mouse, whatever the hints in the environment say.
bool IsEcho(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEWHEEL: return event.wheel.which == SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
    default: return false;
  }
}

/// A touchpad moves the mouse already; only a finger on the screen itself is a touch.
bool IsOnTheScreen(const SDL_TouchFingerEvent& finger) {
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(finger.touchId);
  // A device whose kind SDL does not know counts as a screen, so its touches still get through.
  return type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE && type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

void FeedFinger(const SDL_TouchFingerEvent& finger) {
  const Vec2 position = WindowFractionToScreen(finger.x, finger.y);
  // The low 24 bits plus one always fit an int and are never 0: finger 0 becomes pointer 1. The
  // mouse is fed without a pointer number.
  const int pointer = 1 + static_cast<int>(finger.fingerId & 0xffffff);
  if (finger.type == SDL_FINGERDOWN) {
    Input::FeedPointerDown(position, pointer);
  } else if (finger.type == SDL_FINGERUP) {
    Input::FeedPointerUp(position, pointer);
  } else {
    Input::FeedPointerMove(position, pointer);
  }
}

}  // namespace

Window::Window(const Options& options) {
  try {
    Open(options);
  } catch (...) {
    // The destructor does not run after a throwing constructor, so whatever Open had made by then
    // is released here.
    Close();
    throw;
  }
  current = this;
}

Window::~Window() {
  current = nullptr;
  Close();
}

Window* Window::Current() { return current; }

void Window::Open(const Options& options) {
  // SDL_SetHint gives way to an environment variable of the same name, which is why IsEcho still
  // filters the events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Through GLX, a system without a working driver ends the process in the X library before SDL can report it.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (options.offscreen) {
    // Override priority makes this win over a driver named in the environment, which a plain
    // SDL_SetHint would not.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL then leaves SIGINT and SIGTERM alone instead of turning them into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Read after the offscreen hint is set, so that offscreen counts as chosen, and before the
  // fallback list below, which must not.
  const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  // WAYLAND_DISPLAY is a socket name within XDG_RUNTIME_DIR unless it is an absolute path, so
  // without either there is nothing to connect to.
  const bool waylandReachable = SDL_getenv("XDG_RUNTIME_DIR") || (wayland && wayland[0] == '/');
  if (!driverChosen && !waylandReachable) {
    // Asking for Wayland then only prints an error of its own before the player's line.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  const int initialised = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (!driverChosen) {
    // Left in place, the list set above would look like the player's own choice when the next
    // window opens.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  if (initialised != 0) {
    // Only someone who picked a driver is told SDL's own reason as well.
    if (!driverChosen) {
      throw std::runtime_error("There is no display to open a window on");
    }
    Fail("There is no display to open a window on");
  }
  // SDL falls back on these when it finds no display, and the game would run unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !driverChosen) {
    throw std::runtime_error("There is no display to open a window on");
  }

  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0};
  // The width alone decides whether the given size is used; the height is then taken as it is.
  if (options.width > 0) {
    place.w = options.width;
    place.h = options.height;
  } else if (options.fullscreen && SDL_GetDisplayBounds(0, &place) == 0) {
    // Without a window manager, nobody grants the request to fill the screen, so the window is made that big.
  } else {
    const Vec2i fitting = SizeThatFitsDesktop();
    place.w = fitting.x;
    place.h = fitting.y;
  }
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  _window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, flags);
  // A failed window leaves the context null too, so the one check below covers both failures.
  _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
  if (!_context) {
    Fail("The game needs OpenGL ES 3, which this system does not offer");
  }
  if (!options.offscreen) {
    SDL_SetWindowMinimumSize(_window, 180, 320);
    // The interval of 1 makes a swap wait for the display. Where it is refused, and for an
    // offscreen window, the flag stays false and the pacer holds the loop to its own limit.
    _isSynchronized = SDL_GL_SetSwapInterval(1) == 0;
  }
  _painter = std::make_unique<GlPainter>();
  UpdateScreenSize();
}

// Releases things in the reverse order of their making: overlay and painter while the context
// still exists, then the context, then its window. It must cope with a window that opened only
// partly. Either the destructor or the failed constructor calls it, never both, so the pointers
// are not cleared.
void Window::Close() {
  _overlay.reset();
  _painter.reset();
  if (_context) {
    SDL_GL_DeleteContext(_context);
  }
  if (_window) {
    SDL_DestroyWindow(_window);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::UpdateScreenSize() {
  int width = 0;
  int height = 0;
  // The drawable size is in pixels, which on a high-density display are more than the window's own
  // units.
  SDL_GL_GetDrawableSize(_window, &width, &height);
  Screen::SetWindowSize(width, height);
}

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Even an event that the overlay takes counts, since it may change what is on the screen.
    _stillness.Stir();
    const bool isTaken = _overlay && _overlay->HandleEvent(event);
    // A release always reaches the game, or what was pressed before the overlay opened would stay held.
    const bool isForGameAnyway = event.type == SDL_QUIT || event.type == SDL_WINDOWEVENT || event.type == SDL_KEYUP ||
                                 event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP;
    if (!isTaken || isForGameAnyway) {
      HandleEvent(event);
    }
  }
}

void Window::HandleEvent(const SDL_Event& event) {
  if (IsEcho(event)) return;
  switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_MOUSEBUTTONDOWN:
      // Other mouse buttons are dropped, on release as well as on press.
      if (event.button.button == SDL_BUTTON_LEFT) {
        Input::FeedPointerDown(MouseToScreen(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        Input::FeedPointerUp(MouseToScreen(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION: Input::FeedPointerMove(MouseToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL:
      Input::FeedWheel(MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
                       {event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (IsOnTheScreen(event.tfinger)) {
        FeedFinger(event.tfinger);
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key reaches the game as one press; the system's repeats are left out.
      if (!event.key.repeat) {
        // The cast holds only as long as the numbers of Key are SDL's scancodes.
        Input::FeedKey(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
      }
      break;
    default: break;
  }
}

void Window::HandleWindowEvent(int event) {
  // SDL sends this for every change of size, whether the player or the program made it.
  if (event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    UpdateScreenSize();
  } else if (event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    Application::SetFocus(true);
  } else if (event == SDL_WINDOWEVENT_FOCUS_LOST) {
    // Whatever is released while another window has the focus is not reported here, so keys and
    // pointers would otherwise stay held.
    Input::FeedReleaseAll();
    Application::SetFocus(false);
  }
}

// Goes through fractions because the mouse is given in window units and the screen in pixels. The
// half aims at the middle of the unit: x = 100 in a window 400 units wide and 800 pixels across is
// 100.5 / 400, so pixel 201, less the viewport's left edge.
Vec2 Window::MouseToScreen(int x, int y) const {
  Vec2i size{1};
  SDL_GetWindowSize(_window, &size.x, &size.y);
  const Vec2 fraction = (Vec2(x, y) + 0.5f) / Vec2(size);
  return WindowFractionToScreen(fraction.x, fraction.y);
}

bool Window::WaitForEvent(std::chrono::steady_clock::time_point until) const {
  // Rounded up, so that the last part of a millisecond is still waited for: 0.4 ms becomes 1, not
  // 0. A time already past returns false without waiting.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
  // With a null event, SDL leaves what arrived in its queue.
  return left.count() > 0 && SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count())) == 1;
}

void Window::Draw() {
  const DrawList& frame = Graphics::BuildFrame();
  // Unscaled time keeps the count in real seconds, whatever speed the game runs at.
  _stillness.Watch(frame, Time::UnscaledDelta());
  _painter->PaintFrame(frame, Graphics::BackgroundColor(), Graphics::BuildSides());
  if (_overlay) {
    _overlay->Draw();
  }
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

Bitmap Window::Capture() {
  Draw();
  // The pixels are read before any swap, after which the back buffer's content is undefined.
  return _painter->ReadPixels();
}

void Window::SaveScreenshot(const std::filesystem::path& file) {
  // The surface below borrows these pixels without copying them, so the picture must outlive it.
  Bitmap picture = Capture();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                            picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool isSaved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!isSaved) {
    Fail(fmt::format("Could not write {}", file.string()));
  }
}

bool Window::IsOffscreen() const { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }

bool Window::IsMinimized() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0; }

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
  // SDL gives 0 for an unknown rate, and the zeroed mode does the same when the query fails.
  return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

}  // namespace engine
