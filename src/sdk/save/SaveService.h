#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// A record is a struct with FIELDS that derives from one of the two markers; the marker decides how it is stored.
struct IBaseSaveData {};
/// A record stored as plain JSON.
struct ISaveData : IBaseSaveData {};
/// A record stored enciphered.
struct IEncryptedSaveData : IBaseSaveData {};

/// A moment inside a record.
struct DateTimeSaveData {
  DateTimeSaveData() = default;
  explicit DateTimeSaveData(DateTime dateTime) : dateTimeString(dateTime.ToString()) {}

  /// The earliest date when the text is empty or damaged.
  DateTime ParsedDateTime() const;

  std::string dateTimeString;

  FIELDS(dateTimeString)
};

/// A list as a record's field or as the body of one.
template <class T>
struct SerializableList {
  void Add(T item) { list.push_back(std::move(item)); }
  void Clear() { list.clear(); }

  void Remove(const T& item) {
    if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
  }

  std::vector<T> list;

  // FIELDS cannot name a field "list", which is its own parameter.
  void ListFields(FieldList& fields) { fields.Add("list", list); }
};

/// The one persistence layer: records as JSON in the engine's store, under context + "_" + key. All that is saved in
/// one frame reaches the disk together. A damaged record is logged and counts as absent.
namespace SaveService {

std::string CreateContextKey(std::string_view context, std::string_view key);

/// The text that stands for a record in the store.
std::string ConvertToJson(const Json& record, bool encrypt);

/// Stores a text as it is under a full key.
void Save(const std::string& fullKey, const std::string& value);

template <std::derived_from<IBaseSaveData> T>
void Save(std::string_view context, std::string_view key, const T& record) {
  Save(CreateContextKey(context, key), ConvertToJson(ToJson(record), std::derived_from<T, IEncryptedSaveData>));
}

/// Reads a stored record into `record`; false when it is absent, or damaged in any way.
bool TryRead(std::string_view context, std::string_view key, bool isEncrypted, const ErasedCodec& codec, void* record);

template <std::derived_from<IBaseSaveData> T>
std::optional<T> TryLoad(std::string_view context, std::string_view key) {
  T record{};
  if (!TryRead(context, key, std::derived_from<T, IEncryptedSaveData>, CodecOf<T>, &record)) return std::nullopt;
  return record;
}

template <class T>
T LoadOrUse(T fallback, std::string_view context, std::string_view key) {
  return TryLoad<T>(context, key).value_or(std::move(fallback));
}

template <class T>
T LoadOrCreate(std::string_view context, std::string_view key) {
  return LoadOrUse(T{}, context, key);
}

std::optional<std::string> TryLoadRawJson(std::string_view context, std::string_view key);
bool DoesKeyExist(std::string_view context, std::string_view key);
void Delete(std::string_view context, std::string_view key);

/// The index of every full key that was written. It lists itself.
std::vector<std::string> GetKeys();

}  // namespace SaveService
}  // namespace sdk
