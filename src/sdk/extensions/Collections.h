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

/// Refuses two assets that give one id, naming the id and both assets. Entries written in place in the list `field`
/// are named by their place in it.
template <class Assets>
void RefuseSharedIds(const Assets& assets, auto id, std::string_view what, std::string_view field = {}) {
  using Entry = std::ranges::range_value_t<Assets>;
  using Id = std::decay_t<std::invoke_result_t<decltype(id), const Entry&>>;
  const auto name = [&](const Entry& entry, std::size_t index) {
    if constexpr (requires { entry->Path(); }) {
      return std::string(entry->Path());
    } else {
      return fmt::format("{}.{}", field, index);
    }
  };
  std::map<Id, std::string> first;
  std::size_t index = 0;
  for (const Entry& entry : assets) {
    const auto [found, isNew] = first.emplace(std::invoke(id, entry), name(entry, index));
    if (!isNew)
      throw ContentError(
          fmt::format("{} and {} have one {}, \"{}\"", found->second, name(entry, index), what, found->first));
    ++index;
  }
}

/// Two assets that give one id. The one to blame is the one whose name says the id less ("diamonds", giving "Coins"
/// beside "coins"), or else the later one; `field` is the field that wrote its id, or null.
struct SharedId {
  const Asset* culprit = nullptr;
  const void* field = nullptr;
  const Asset* other = nullptr;
  const void* otherField = nullptr;
  std::string id;
};

SharedId BlameOneOf(const Asset& first, const void* firstField, const Asset& second, const void* secondField,
                    std::string id);

/// The first two assets that give one id; `writer` gives the address of the field that wrote an asset's id, or null.
template <class Assets>
std::optional<SharedId> FindSharedId(const Assets& assets, auto id, auto writer) {
  std::map<std::string, const Asset*, std::less<>> first;
  for (const auto* asset : assets) {
    const auto [found, isNew] = first.emplace(std::invoke(id, asset), asset);
    if (isNew) continue;
    const auto* earlier = static_cast<decltype(asset)>(found->second);
    return BlameOneOf(*earlier, std::invoke(writer, earlier), *asset, std::invoke(writer, asset), found->first);
  }
  return std::nullopt;
}

/// Refuses the id where the culprit's field wrote it.
[[noreturn]] void RefuseSharedId(const SharedId& shared, std::string_view what);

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
