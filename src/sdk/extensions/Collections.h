#pragma once

#include "sdk/Prelude.h"

// What the standard ranges leave wordy.
namespace sdk {

/// -1 when there is no equal element.
int IndexOf(const auto& range, const auto& value) {
  int index = 0;
  for (const auto& element : range) {
    if (element == value) return index;
    ++index;
  }
  return -1;
}

bool Contains(const auto& range, const auto& value) { return IndexOf(range, value) >= 0; }

/// The first of a list of pointers whose `key` equals `value`, or null.
template <class T>
T* FindBy(const std::vector<T*>& list, auto key, const auto& value) {
  const auto found = std::ranges::find_if(list, [&](T* element) { return std::invoke(key, element) == value; });
  return found != list.end() ? *found : nullptr;
}

/// False when there was no equal element.
template <class T>
bool RemoveFirst(std::vector<T>& list, const auto& value) {
  const int index = IndexOf(list, value);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

/// The element at an index, or null outside the list.
auto* TryGet(auto& list, int index) { return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr; }

/// The first element, or a default one for an empty list.
template <class T>
T First(const std::vector<T>& list) {
  return list.empty() ? T{} : list.front();
}

template <class T>
std::vector<T> Append(std::vector<T> list, std::type_identity_t<T> item) {
  list.push_back(std::move(item));
  return list;
}

template <class T>
void CopyTo(const std::vector<T>& from, std::vector<T>& to, bool clearTargetList) {
  if (clearTargetList) to.clear();
  to.insert(to.end(), from.begin(), from.end());
}

auto WhereNotNull(const auto& range) {
  return range | std::views::filter([](const auto& element) { return static_cast<bool>(element); });
}

/// Whole numbers wrap round.
int MultiplyAll(std::span<const int> factors);
float MultiplyAll(std::span<const float> factors);

bool IsAllUnique(std::span<const std::string> items);

/// Refuses two assets that give one id, naming the id and both assets.
template <class Assets>
void RefuseSharedIds(const Assets& assets, auto id, std::string_view what) {
  using Pointer = std::ranges::range_value_t<Assets>;
  std::map<std::decay_t<std::invoke_result_t<decltype(id), Pointer>>, Pointer> first;
  for (const Pointer asset : assets) {
    const auto [found, isNew] = first.emplace(std::invoke(id, asset), asset);
    if (!isNew) {
      throw ContentError(
          fmt::format("{} and {} have one {}, \"{}\"", found->second->Path(), asset->Path(), what, found->first));
    }
  }
}

/// These two give a default element for an empty list.
template <class T>
T SelectRandom(const std::vector<T>& list) {
  return list.empty() ? T{} : list[Random::Range(0, static_cast<int>(list.size()))];
}

template <class T>
T RandomPop(std::vector<T>& list) {
  T drawn = SelectRandom(list);
  RemoveFirst(list, drawn);
  return drawn;
}

template <class T>
void Shuffle(std::vector<T>& list) {
  for (auto count = static_cast<int>(list.size()); count > 1; --count) {
    std::swap(list[count - 1], list[Random::Range(0, count)]);
  }
}

/// A copy of a value's listed fields that shares none of its inline objects.
template <class T>
T DeepCopy(const T& original) {
  T copy{};
  CopyValue(copy, original, {});
  return copy;
}

}  // namespace sdk
