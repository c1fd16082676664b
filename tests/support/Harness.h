#pragma once

#include <fstream>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "support/Failure.h"

namespace engine {
struct Bitmap;
class Session;
class Window;
}  // namespace engine

namespace playtest {

using namespace engine;

/// Rules that every frame keeps, added from any file of tests/support/: each throws `Failure` when its rule is broken.
/// `Harness::Step` runs them all after each frame, so that every script and every test that plays keeps them.
///
///     RUN_AT_START(playtest::FrameChecks::Add(&CheckThatOneWindowShows));
namespace FrameChecks {
void Add(void (*check)());
}

/// The real game on simulated time, played as a player would: through pointers and keys. It draws only for a
/// screenshot. Objects are named as Inspection.h describes, points are screen pixels, and whatever does not go as asked
/// throws `Failure`. The services are static, so a process boots the game once.
///
///     Harness game;
///     game.Boot({.seed = 3});
///     game.Until("Play");
///     game.Tap("Play");
class Harness final : public Object {
 public:
  struct Options {
    std::filesystem::path dataFolder;  ///< When empty, nothing is saved.
    int width = 540;
    int height = 960;
    std::uint64_t seed = 1;
    DateTime date{2026, 1, 5, 12};
    std::string scene;                           ///< In place of the game's first scene; "Empty" has nothing.
    std::vector<std::filesystem::path> content;  ///< Laid over the game's content.
    std::filesystem::path trace;                 ///< Every event's name is appended to this file.
    bool cheats = false;
    bool checksContent = true;  ///< Off for the SDK alone, whose stand-in scenes hold none of the game's parts.
  };

  static constexpr float DefaultPatience = 10.f;

  Harness();
  ~Harness() override;

  /// Loads the first scene and runs one frame.
  void Boot(const Options& options);
  void Boot() { Boot(Options{}); }
  /// Ends the game as closing its window does. The destructor does it too.
  void Quit();
  bool IsBooted() const { return _session != nullptr; }

  void Step();
  void Wait(float seconds);
  /// Lets frames pass until the condition holds; false if it still doesn't after that long.
  [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, float seconds = DefaultPatience);
  GameObject& Until(std::string_view name, float seconds = DefaultPatience);
  void UntilGone(std::string_view name, float seconds = DefaultPatience);

  /// Presses the object's centre, and fails if, after `patience` seconds, something else would still take the press.
  void Tap(std::string_view name, float patience = 0.f);
  void Tap(const GameObject& object, float patience = 0.f);
  void TapAt(Vec2 point);
  void Press(Vec2 point);
  /// Moves the pointer evenly, over at least one frame.
  void MoveTo(Vec2 point, float seconds = 0.f);
  void Release();
  void Drag(Vec2 from, Vec2 to, float seconds);
  /// Drags the lists round an object until it is in view.
  void ScrollTo(std::string_view name);
  void ScrollTo(const GameObject& object);
  void HoldKey(Key key, float seconds = 0.f);
  void SetFocus(bool hasFocus);

  void Resize(int width, int height);
  /// Writes the screen as a PNG, making the folder if need be.
  void Shot(const std::filesystem::path& file);
  /// Draws the frame to its end, in a window that needs no display.
  void Draw();
  /// Draws the frame, and gives its pixels.
  Bitmap Capture();

  /// What a frame's work took, drawing aside: seconds on the clock, and seconds that the main thread ran, which a busy
  /// machine leaves alone.
  struct FrameCost {
    double seconds = 0.;
    double threadSeconds = 0.;
  };

  /// Hears after every frame what its work took; an empty one stops.
  void SetFrameObserver(std::function<void(FrameCost)> observer) { _frameObserver = std::move(observer); }

  /// The names of the events raised since the boot or the last ForgetEvents, oldest first.
  const std::vector<std::string>& Events() const { return _events; }
  long EventCount(std::string_view name) const { return std::ranges::count(_events, name); }
  void ForgetEvents() { _events.clear(); }
  /// Waits for an event that is not yet forgotten, then forgets it and all before it.
  void UntilEvent(std::string_view name, float seconds = DefaultPatience);

  /// What the game would have opened in a browser.
  const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

  /// For a player's whims. It follows the seed, and leaves the game's own random numbers alone.
  RandomSource& Whim() { return _whim; }

 private:
  void NoteEvent(const std::string& name);
  Window& OpenWindow();

  std::unique_ptr<Window> _window;
  std::function<void(FrameCost)> _frameObserver;
  std::unique_ptr<Session> _session;
  std::vector<std::string> _events;
  std::vector<std::string> _openedUrls;
  std::ofstream _trace;
  RandomSource _whim{0};
  Vec2 _pointer{0.f};
};

}  // namespace playtest
