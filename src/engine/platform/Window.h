#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/Stillness.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class GlPainter;

/// Something painted over the game that sees input before the game does: the developer console.
class WindowOverlay {
 public:
  virtual ~WindowOverlay() = default;

  /// True when the overlay took the event for itself.
  virtual bool HandleEvent(const SDL_Event& event) = 0;
  virtual void Draw() = 0;
};

/// The game's window and its GL context. It keeps `Screen` up to date, and passes on input, focus and the wish to quit.
class Window {
 public:
  struct Options {
    std::string title;
    int width = 0;  ///< With 0, the window is the largest portrait one that fits the desktop well.
    int height = 0;
    bool fullscreen = false;
    bool offscreen = false;  ///< Needs no display: for screenshots and benchmarks.
  };

  /// Throws `std::runtime_error`, with one line for the player, when there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();

  /// The open window, or null.
  static Window* Current();

  void PumpEvents();
  /// Sleeps until an event comes or the time is up, and tells whether one came. The event waits for PumpEvents.
  bool WaitForEvent(std::chrono::steady_clock::time_point until) const;
  /// Draws the loaded scenes and the overlay.
  void Draw();
  void Present();
  /// Draws, and returns the picture.
  Bitmap Capture();
  /// Draws, and writes the picture as a PNG. Throws `std::runtime_error` when the file can't be written.
  void SaveScreenshot(const std::filesystem::path& file);

  bool IsOffscreen() const;
  bool IsMinimized() const;
  /// Frames a second that the display shows.
  int RefreshRate() const;
  /// Whether Present() was promised to wait for the display.
  bool IsSynchronized() const { return _isSynchronized; }
  /// Seconds for which what the window drew has stood nearly still, with no event (`Stillness`).
  float StillFor() const { return _stillness.StillFor(); }

  void SetOverlay(std::unique_ptr<WindowOverlay> overlay) { _overlay = std::move(overlay); }
  SDL_Window* Handle() const { return _window; }
  void* GlContext() const { return _context; }

 private:
  void Open(const Options& options);
  void Close();
  void UpdateScreenSize();
  void HandleEvent(const SDL_Event& event);
  void HandleWindowEvent(int event);
  Vec2 MouseToScreen(int x, int y) const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _isSynchronized = false;
  Stillness _stillness;
  std::unique_ptr<GlPainter> _painter;
  std::unique_ptr<WindowOverlay> _overlay;
};

}  // namespace engine
