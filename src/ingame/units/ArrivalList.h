#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ingame {

/// Entries in the order they came, each under a number that is larger than those of all the entries before it. One
/// is taken out by its number without moving the rest: it leaves a hole, and the next read closes all the holes at
/// once, so that a read costs what it did without them, and a crowd that loses many costs one pass, not one a loss.
template <class Entry>
class ArrivalList {
 public:
  void Add(std::uint64_t number, Entry entry) {
    _numbers.push_back(number);
    _entries.push_back(std::move(entry));
  }

  void Remove(std::uint64_t number) {
    const auto found = std::ranges::lower_bound(_numbers, number, {}, [](std::uint64_t held) { return held & ~Hole; });
    if (found == _numbers.end() || *found != number) return;
    *found |= Hole;
    ++_holes;
  }

  /// Reading one that has holes closes them, which moves the entries: an earlier read's span is then stale.
  const std::vector<Entry>& Entries() const {
    if (_holes > 0) CloseHoles();
    return _entries;
  }

 private:
  static constexpr std::uint64_t Hole = std::uint64_t{1} << 63;

  void CloseHoles() const {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _numbers.size(); ++i) {
      if (_numbers[i] & Hole) continue;
      _numbers[kept] = _numbers[i];
      _entries[kept] = std::move(_entries[i]);
      ++kept;
    }
    _numbers.erase(_numbers.begin() + static_cast<std::ptrdiff_t>(kept), _numbers.end());
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(kept), _entries.end());
    _holes = 0;
  }

  mutable std::vector<std::uint64_t> _numbers;
  mutable std::vector<Entry> _entries;
  mutable std::size_t _holes = 0;
};

}  // namespace ingame
