#pragma once

#include <chrono>

namespace engine {

class Window;

/// Keeps the loop from running faster than is of any use. The display paces frames where it can; elsewhere, and while
/// the window is in the background or its screen stands still, the pacer sleeps.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last call.
  float WaitForNextFrame(const Window& window);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _lastFrame = Clock::now();
  Clock::time_point _due = _lastFrame;
};

}  // namespace engine
