// What the frames of real play cost: their work, their drawing and the crowd they had to move.

#include <algorithm>
#include <numeric>

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "ingame/units/UnitService.h"
#include "ingame/waves/WaveService.h"
#include "support/Command.h"

namespace playtest {
namespace {

using namespace ingame;

// The time one frame has at 60 a second, about 16.7 ms.
constexpr double DisplaySeconds = 1. / 60;
constexpr double LeastSpikeSeconds = 0.004;
constexpr double SpikeFactor = 3.;
constexpr std::size_t ShownLongest = 5;

struct Frame {
  double work = 0.;
  double threadWork = 0.;  ///< What the main thread ran of it.
  double drawing = 0.;
  int drawCalls = 0;
  double cover = 0.;  ///< How many times over the quads would paint the screen.
  int monsters = 0;
  int wave = 0;
};

// Filled by the frame observer and read by the report. A frame's index here is the frame number
// that gets printed.
std::vector<Frame> recorded;

double Milliseconds(double seconds) { return seconds * 1000.; }

// Takes a copy, because `nth_element` reorders it. An even count yields the upper of the two
// middle values: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
  if (values.empty()) return 0.;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::ranges::nth_element(values, middle);
  return *middle;
}

// Converts to double, so that counts such as draw calls can go through the same statistics as
// times.
template <class Member>
std::vector<double> Each(Member member) {
  std::vector<double> values;
  for (const Frame& frame : recorded) values.push_back(static_cast<double>(frame.*member));
  return values;
}

/// Counts the living monsters and the wave while a level runs.
void NoteLevel(Frame& frame) {
  const app::InGameServiceField<UnitService> units;
  const app::InGameServiceField<WaveService> waves;
  // Outside a level the frame keeps its zeros for wave and monsters.
  if (!units.IsInitialized() || !waves.IsInitialized()) return;
  UnitList monsters;
  units->GetAliveUnitsWithFaction(Faction::Monsters, monsters);
  frame.monsters = static_cast<int>(monsters.size());
  frame.wave = waves->CurrentWaveNr();
}

/// The quads' area on the screen, in screens. Software rendering pays for every pixel of it.
double Cover(const DrawList& list) {
  const Vec2 screen = Screen::WindowSize();
  double area = 0.;
  const std::span<const DrawList::Vertex> vertices = list.Vertices();
  // Four vertices in a row make a quad, and an incomplete group at the end is ignored. Each quad
  // counts as its upright bounding box, so a rotated one counts for more than it paints.
  for (std::size_t quad = 0; quad + 3 < vertices.size(); quad += 4) {
    Rect bounds{vertices[quad].position, vertices[quad].position};
    for (std::size_t corner = 1; corner < 4; ++corner) {
      bounds.min = glm::min(bounds.min, vertices[quad + corner].position);
      bounds.max = glm::max(bounds.max, vertices[quad + corner].position);
    }
    // Clips the box to the screen. The outer `max` is needed for quads wholly outside, where two
    // negative sides would otherwise multiply into a positive area. On a 100 by 200 screen, a box
    // from (-50, 0) to (50, 100) keeps 50 by 100, a cover of 0.25.
    const Vec2 size = glm::max(glm::min(bounds.max, screen) - glm::max(bounds.min, Vec2(0.f)), Vec2(0.f));
    area += static_cast<double>(size.x) * size.y;
  }
  return area / (static_cast<double>(screen.x) * screen.y);
}

void Record(Harness& game, bool draws) {
  recorded.clear();
  // The observer outlives this call, so it copies `draws` and refers only to the game and the
  // global list.
  game.SetFrameObserver([&game, draws](Harness::FrameCost cost) {
    Frame& frame = recorded.emplace_back(Frame{.work = cost.seconds, .threadWork = cost.threadSeconds});
    NoteLevel(frame);
    // Without drawing, the draw call count stays 0, which is how the report knows to leave out the
    // drawing figures.
    if (!draws) return;
    const auto start = std::chrono::steady_clock::now();
    game.Draw();
    frame.drawing = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frame.drawCalls = Graphics::DrawCallCount();
    // Comes after the clock has been read, so that measuring the cover doesn't count as drawing.
    frame.cover = Cover(Graphics::BuildFrame());
  });
}

/// The frames whose work took longer than thrice the median, and at least 4 ms.
template <class Member>
void ReportSpikes(std::string_view what, Member member) {
  const double median = Median(Each(member));
  // With a median of 1 ms the floor applies and the limit is 4 ms; with 2 ms it is 6 ms. The floor
  // keeps tiny jitter in cheap frames from counting as spikes.
  const double limit = std::max(SpikeFactor * median, LeastSpikeSeconds);
  const auto over = std::ranges::count_if(recorded, [&](const Frame& frame) { return frame.*member > limit; });
  fmt::print("{}: median {:.2f} ms, longest {:.2f} ms, {} over {:.2f} ms\n", what, Milliseconds(median),
             Milliseconds(std::ranges::max(Each(member))), over, Milliseconds(limit));
}

void Report() {
  // The maxima below need at least one frame, so an empty recording has to stop here.
  if (recorded.empty()) throw Failure("no frame was recorded");
  fmt::print("frames {}\n", recorded.size());
  ReportSpikes("work", &Frame::work);
  ReportSpikes("work on the main thread", &Frame::threadWork);

  // Sorts indices instead of frames, which leaves the recording in order and keeps each frame's
  // number for the printout.
  std::vector<std::size_t> longest(recorded.size());
  std::iota(longest.begin(), longest.end(), std::size_t{0});
  const auto byWork = [](std::size_t first, std::size_t second) {
    return recorded[first].work > recorded[second].work;
  };
  const std::size_t shown = std::min(ShownLongest, longest.size());
  std::ranges::partial_sort(longest, longest.begin() + static_cast<std::ptrdiff_t>(shown), byWork);
  for (const std::size_t index : std::span(longest).first(shown)) {
    const Frame& frame = recorded[index];
    fmt::print("  frame {}: {:.2f} ms, {:.2f} ms on the main thread, wave {}, {} monsters\n", index,
               Milliseconds(frame.work), Milliseconds(frame.threadWork), frame.wave, frame.monsters);
  }

  // `max_element` returns the earliest of equal maxima, hence "first in frame".
  if (const auto most = std::ranges::max_element(recorded, {}, &Frame::monsters); most != recorded.end()) {
    fmt::print("monsters alive at most {}, first in frame {}, wave {}\n", most->monsters, most - recorded.begin(),
               most->wave);
  }
  if (std::ranges::any_of(recorded, [](const Frame& frame) { return frame.drawCalls > 0; })) {
    // Work and drawing share one frame's time: 10 ms and 8 ms each fit into 16.7 ms, but together
    // they miss it.
    const auto slow =
        std::ranges::count_if(recorded, [](const Frame& frame) { return frame.work + frame.drawing > DisplaySeconds; });
    const auto slowest = std::ranges::max_element(recorded, {}, &Frame::drawing);
    fmt::print(
        "drawing median {:.2f} ms, longest {:.2f} ms in frame {}, draw calls at most {}, screens covered at most "
        "{:.1f}; "
        "{} frames miss 60 a second\n",
        Milliseconds(Median(Each(&Frame::drawing))), Milliseconds(slowest->drawing), slowest - recorded.begin(),
        std::ranges::max(Each(&Frame::drawCalls)), std::ranges::max(Each(&Frame::cover)), slow);
  }
}

}  // namespace

PLAY_COMMAND("frames on|draw|off",
             "records what each frame's work takes, with draw also drawing it to its end; off prints the figures") {
  const std::string mode = arguments.Word();
  if (mode == "on" || mode == "draw") {
    Record(game, mode == "draw");
  } else if (mode == "off") {
    // The observer is taken off before the report, so recording has ended even if the report
    // throws for want of frames.
    game.SetFrameObserver({});
    Report();
    recorded.clear();
  } else {
    throw Failure("frames takes on, draw or off, not \"{}\"", mode);
  }
}

}  // namespace playtest
