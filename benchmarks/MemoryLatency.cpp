// How long the machine takes to fetch a line from a working set of a given size: a chase of pointers through lines in a
// random order, each read waiting for the one before, on huge pages where the kernel grants them. It explains the
// battles: a crowd's frame reads a few kilobytes of each monster, and once that outgrows the caches, each read that
// misses costs what the largest set here costs.

#include <sys/mman.h>

#include <numeric>
#include <random>

namespace {

struct alignas(64) Line {
  Line* next;
};

void MemoryLatency(benchmark::State& state) {
  constexpr std::size_t HugePage = std::size_t{2} << 20;
  const auto lineCount = static_cast<std::size_t>(state.range()) * 1024 / sizeof(Line);
  const std::size_t bytes = (lineCount * sizeof(Line) + HugePage - 1) / HugePage * HugePage;
  auto* lines = static_cast<Line*>(std::aligned_alloc(HugePage, bytes));
  madvise(lines, bytes, MADV_HUGEPAGE);

  std::vector<std::size_t> order(lineCount);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::shuffle(order.begin(), order.end(), std::mt19937(1));
  for (std::size_t i = 0; i < lineCount; ++i) lines[order[i]].next = &lines[order[(i + 1) % lineCount]];

  constexpr int Reads = 1 << 20;
  const Line* line = &lines[order[0]];
  for (std::size_t i = 0; i < 2 * lineCount; ++i) line = line->next;
  for (auto _ : state) {
    for (int i = 0; i < Reads; ++i) line = line->next;
    benchmark::DoNotOptimize(line);
  }
  state.counters["ns per read"] = benchmark::Counter(
      static_cast<double>(Reads), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  std::free(lines);
}
// In KiB: up to and past the sizes of the caches, which `build/benchmarks` prints first.
BENCHMARK(MemoryLatency)
    ->RangeMultiplier(2)
    ->Range(256, 64 * 1024)
    ->Arg(1536)
    ->Arg(3072)
    ->Unit(benchmark::kMillisecond);

}  // namespace
