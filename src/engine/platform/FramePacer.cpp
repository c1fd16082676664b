#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

#include "engine/core/Application.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

constexpr int UnpacedFrameRate = 60;
/// Behind other windows the game still shows what goes on, at a sixth of the cost of drawing it: software rendering
/// paints the idle map for a core's worth at 60 frames a second. The game's time is unchanged, since a frame counts up
/// to a third of a second in full.
constexpr int BackgroundFrameRate = 10;
/// A screen that has stood nearly still this long, such as the idle map with its rocking boats and drifting clouds,
/// is painted at the lower rate, where each of its moves is still less than a pixel; any event ends the wait at once.
constexpr float StillDelay = 2;
constexpr int StillFrameRate = 30;

bool IsInBackground(const Window& window) { return !Application::HasFocus() || window.IsMinimized(); }

bool IsStill(const Window& window) { return !IsInBackground(window) && window.StillFor() >= StillDelay; }

int FrameRateLimit(const Window& window) {
  // A display that paces frames is slightly slower than this limit, which only tells when it breaks its promise.
  int limit = window.IsSynchronized() ? window.RefreshRate() + 2 : UnpacedFrameRate;
  if (IsInBackground(window)) {
    limit = BackgroundFrameRate;
  } else if (IsStill(window)) {
    limit = std::min(limit, StillFrameRate);
  }
  const int target = Application::GetSettings().targetFrameRate;
  return target > 0 ? std::min(limit, target) : limit;
}

}  // namespace

float FramePacer::WaitForNextFrame(const Window& window) {
  const Clock::duration interval = Clock::duration(std::chrono::seconds(1)) / FrameRateLimit(window);
  _due = std::max(_due + interval, Clock::now());
  if (IsStill(window) && window.WaitForEvent(_due)) {
    _due = Clock::now();
  }
  std::this_thread::sleep_until(_due);

  const Clock::time_point now = Clock::now();
  const std::chrono::duration<float> elapsed = now - _lastFrame;
  _lastFrame = now;
  return elapsed.count();
}

}  // namespace engine
