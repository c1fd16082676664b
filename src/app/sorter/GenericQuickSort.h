#pragma once

#include <iterator>
#include <utility>

/// An in-place, unstable sort by a key. Unlike std::sort it leaves equal keys in the same order on every platform.
namespace app::GenericQuickSort {

/// Moves the last element of low..high to its place, with the smaller keys before it, and gives that place.
template <class List, class KeySelector>
int Partition(List& list, int low, int high, const KeySelector& keySelector) {
  const auto pivotKey = keySelector(list[high]);
  int firstNotSmaller = low;
  for (int i = low; i < high; ++i) {
    if (keySelector(list[i]) < pivotKey) std::swap(list[firstNotSmaller++], list[i]);
  }
  std::swap(list[firstNotSmaller], list[high]);
  return firstNotSmaller;
}

template <class List, class KeySelector>
void QuickSort(List& list, int low, int high, const KeySelector& keySelector) {
  while (low < high) {
    const int pivot = Partition(list, low, high, keySelector);
    QuickSort(list, low, pivot - 1, keySelector);
    low = pivot + 1;
  }
}

template <class List, class KeySelector>
void QuickSort(List& list, const KeySelector& keySelector) {
  QuickSort(list, 0, static_cast<int>(std::size(list)) - 1, keySelector);
}

}  // namespace app::GenericQuickSort
