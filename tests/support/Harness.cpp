/*
 * Plays the game one simulated frame at a time. The waits and the pointer and key gestures come
 * down to Harness::Step, which advances the loop by test::FrameSeconds, runs the registered
 * checks, reports the cost and turns a failing exit code into a Failure. Gestures feed their input
 * first and step afterwards, so the coming frame sees it. Boot prepares content, seeds, clock and
 * screen size before it creates the session, and has to come before play. A window exists only
 * from the first picture asked for until the next Resize or Quit.
 */
#include "support/Harness.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <ctime>

#include "engine/platform/Desktop.h"
#include "engine/platform/Session.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/ui/Pointer.h"
#include "sdk/events/EventBus.h"
#include "support/Inspection.h"
#include "support/Testing.h"

namespace playtest {
namespace {

// Processor time of the calling thread, which stands still while other work holds the core. Just
// the difference between two calls means anything.
double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Rounds to the nearest whole frame, so a time shorter than half a frame gives none.
int FramesIn(float seconds) { return RoundToInt(seconds / test::FrameSeconds); }

// Passes over visible namesakes that something covers, so one blocked match doesn't hide a usable
// one.
const GameObject* FindPressable(std::string_view name) {
  for (const GameObject* object : FindAll(name)) {
    if (IsVisible(*object) && TakesPress(*object)) return object;
  }
  return nullptr;
}

// Built on first use, so a check may be added while another file's statics are still being set up,
// whatever their order.
std::vector<void (*)()>& AllFrameChecks() {
  static std::vector<void (*)()> checks;
  return checks;
}

}  // namespace

void FrameChecks::Add(void (*check)()) { AllFrameChecks().push_back(check); }

Harness::Harness() = default;

// Ends the session while _events and _trace still exist. Left to the members' reverse order of
// destruction, they would go before it, and an event raised on the way out could reach them.
Harness::~Harness() { Quit(); }

void Harness::Boot(const Options& options) {
  for (const std::filesystem::path& folder : options.content) Assets::Mount(folder);
  Assets::Define("scenes/empty", R"({"name": "Empty", "children": {}})");
  Random::Seed(options.seed);
  // The complement gives this source another seed than the game's: 1 becomes 0xFFFFFFFFFFFFFFFE.
  _whim = RandomSource(~options.seed);
  Clock::Simulate(options.date);
  Resize(options.width, options.height);

  if (!options.trace.empty()) {
    _trace.open(options.trace, std::ios::app);
    if (!_trace) throw Failure("can't write {}", options.trace.string());
  }
  // Listens before the session exists, so events raised while it loads are noted too.
  sdk::UntypedEventBus::Raising().Add({this, &Harness::NoteEvent});
  // The opener can outlive this harness, so it tests its Ref before recording. It returns true
  // either way, and no browser opens.
  Desktop::SetUrlOpener([self = Ref(this)](const std::string& url) {
    if (self) self->_openedUrls.push_back(url);
    return true;
  });

  _session = std::make_unique<Session>(Session::Options{.dataFolder = options.dataFolder,
                                                        .cheats = options.cheats,
                                                        .firstScene = options.scene,
                                                        .checksContent = options.checksContent});
  Step();
}

void Harness::Quit() {
  _session.reset();
  _window.reset();
}

// The measured time takes in the frame checks as well as the loop. The observer hears of a frame
// before its exit code is judged, but not of one whose check throws.
void Harness::Step() {
  const auto start = std::chrono::steady_clock::now();
  const double threadStart = ThreadSeconds();
  Loop::Step(test::FrameSeconds);
  for (void (*check)() : AllFrameChecks()) check();
  if (_frameObserver) {
    _frameObserver({std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                    ThreadSeconds() - threadStart});
  }
  if (const int code = Application::RequestedExitCode().value_or(0); code != 0) {
    throw Failure("the game gave up with exit code {}", code);
  }
}

void Harness::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

// Tests before the first frame and again after the last: two frames give three tests, and zero
// seconds give one test and no frame.
bool Harness::WaitFor(const std::function<bool()>& condition, float seconds) {
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

GameObject& Harness::Until(std::string_view name, float seconds) {
  if (!WaitFor([&] { return FindVisible(name) != nullptr; }, seconds)) {
    throw Failure("after {} s, {}", seconds, ExplainAbsence(name));
  }
  // No frame has passed since the condition held, so this second search finds the object again.
  return *FindVisible(name);
}

void Harness::UntilGone(std::string_view name, float seconds) {
  if (!WaitFor([&] { return FindVisible(name) == nullptr; }, seconds)) {
    throw Failure("after {} s, {} is still visible", seconds, FindVisible(name)->Path());
  }
}

void Harness::Tap(std::string_view name, float patience) {
  if (WaitFor([&] { return FindPressable(name) != nullptr; }, patience)) {
    return TapAt(ScreenBounds(*FindPressable(name)).Center());
  }
  // Nothing took the press in time. This throws either because no match is visible or, from the
  // other overload, with the name of what lies in the way.
  Tap(GetVisible(name));
}

void Harness::Tap(const GameObject& object, float patience) {
  // The frames of the wait may destroy the object, so it is held by a Ref that is tested before
  // each use.
  const Ref<const GameObject> target(&object);
  const auto isPressable = [&] { return target && IsVisible(*target) && TakesPress(*target); };
  if (WaitFor(isPressable, patience)) return TapAt(ScreenBounds(*target).Center());
  if (!target) throw Failure("the object to tap is gone");
  const GameObject* hit = Pointer::HitTest(ScreenBounds(*target).Center());
  throw Failure("{} doesn't take a press on its centre, which hits {}", target->Path(), hit ? hit->Path() : "nothing");
}

// Down and up fall in separate frames, so the game sees the press before the release.
void Harness::TapAt(Vec2 point) {
  Press(point);
  Release();
}

void Harness::Press(Vec2 point) {
  _pointer = point;
  Input::FeedPointerDown(point);
  Step();
}

void Harness::MoveTo(Vec2 point, float seconds) {
  const Vec2 start = _pointer;
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    // Starts from the last pointer position. Four frames from 0 to 100 give 25, 50, 75 and 100, so
    // the last lands on the point itself.
    _pointer = glm::mix(start, point, static_cast<float>(frame) / static_cast<float>(frames));
    Input::FeedPointerMove(_pointer);
    Step();
  }
}

void Harness::Release() {
  Input::FeedPointerUp(_pointer);
  Step();
}

void Harness::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Release();
}

void Harness::ScrollTo(std::string_view name) {
  const std::vector<GameObject*> found = FindAll(name);
  if (found.empty()) throw Failure("{}", ExplainAbsence(name));
  ScrollTo(*found.front());
}

void Harness::ScrollTo(const GameObject& target) {
  constexpr int MostStrokes = 200;
  const Ref<const GameObject> object(&target);
  // Kept now, because the failure below may have to name an object that is gone by then.
  const std::string path = target.Path();
  for (int strokes = 0; object && strokes < MostStrokes; ++strokes) {
    const std::optional<ListView> view = ViewThatHides(*object);
    if (!view) return;

    // Along the list's own axis, towards the middle of its view, where no bar at its edge lies over the object. A
    // stroke too short to be a drag moves nothing, and one of half the view moves it only that far.
    const Vec2 before = ScreenBounds(*object).Center();
    const int along = view->list->ScrollAxis() == Axis::Horizontal ? 0 : 1;
    const float gap = view->rect.Center()[along] - before[along];
    const float shortest = 0.05f * Screen::Width();
    Vec2 stroke(0.f);
    // The stroke keeps the sign of the gap. On a screen 540 wide and a view 600 tall, a gap of
    // 1000 becomes 240 and one of -10 becomes -27.
    stroke[along] = std::copysign(std::clamp(std::abs(gap), shortest, view->rect.Size()[along] * 0.4f), gap);
    Press(view->rect.Center());
    MoveTo(view->rect.Center() + stroke, 0.2f);
    Wait(0.3f);  // A finger that rests before it lifts doesn't fling the list.
    Release();
    Wait(0.3f);
    // Any movement earns another stroke, and an object that is gone ends the loop and fails.
    if (!object || ScreenBounds(*object).Center() != before) continue;

    // The list is at its end, which will do if the object's centre is in view and no bar lies over it.
    const GameObject* hit = Pointer::HitTest(before);
    const bool isCovered = hit && !hit->GetTransform().IsWithin(view->list->GetTransform());
    if (view->rect.Contains(before) && !isCovered) return;
    if (isCovered) throw Failure("dragging doesn't bring {} out from under {}", path, hit->Path());
    break;
  }
  throw Failure("dragging doesn't bring {} into view", path);
}

void Harness::HoldKey(Key key, float seconds) {
  Input::FeedKey(key, true);
  // Holds for at least one frame, or the game would never see the key down.
  Wait(std::max(seconds, test::FrameSeconds));
  Input::FeedKey(key, false);
  Step();
}

void Harness::SetFocus(bool hasFocus) {
  if (!hasFocus) Input::FeedReleaseAll();
  Application::SetFocus(hasFocus);
  Step();
}

void Harness::Resize(int width, int height) {
  // A window keeps the size it was made with, so OpenWindow has to make a new one.
  _window.reset();
  Screen::SetWindowSize(width, height);
}

void Harness::Shot(const std::filesystem::path& file) {
  Window& window = OpenWindow();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  window.SaveScreenshot(file);
}

Bitmap Harness::Capture() { return OpenWindow().Capture(); }

void Harness::Draw() {
  OpenWindow().Draw();
  // Waits for the graphics commands to complete, so a caller's timing covers them.
  glFinish();
}

Window& Harness::OpenWindow() {
  if (!_window) {
    const glm::ivec2 size = Screen::WindowSize();
    _window = std::make_unique<Window>(Window::Options{.width = size.x, .height = size.y, .offscreen = true});
  }
  return *_window;
}

void Harness::UntilEvent(std::string_view name, float seconds) {
  // Kept between tests, so each name is compared once. Waiting for b in a, b, c stops at 2 and
  // leaves c; a wait that fails forgets nothing.
  std::size_t next = 0;
  const auto hasCome = [&] {
    while (next < _events.size()) {
      if (_events[next++] == name) return true;
    }
    return false;
  };
  if (!WaitFor(hasCome, seconds)) throw Failure("no {} was raised", name);
  _events.erase(_events.begin(), _events.begin() + static_cast<std::ptrdiff_t>(next));
}

void Harness::NoteEvent(const std::string& name) {
  _events.push_back(name);
  // std::endl flushes, so the file holds the latest event even if the process dies.
  if (_trace.is_open()) _trace << name << std::endl;
}

}  // namespace playtest
